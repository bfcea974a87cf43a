#pragma once
// The colours, fonts, heights and the focus rule that every control and pane shares: the look
// of the program is set here and nowhere else.

#include <QColor>
#include <QFont>

class QDialog;
class QWidget;

namespace ravelo {

// A colour in the packed 0x00BBGGRR form in which colours are configured.
QColor FromTColor(int packed);

struct TComponentVisualizer {
    TComponentVisualizer();
    QColor ReadOnlyColor;
    QColor ReadOnlyFontColor;
    QColor DifferenceFontColor;
    QColor DifferenceColor;
    QColor ErrorColor;
    // The text of every pane (8, 55, 114), and the second colour of a pair of packages.
    QColor PaneTextColor;
    QColor SecondSeriesColor;
    // The text of a row that cannot be chosen now.
    QColor MutedTextColor;
    // Rows of the panes' grids; result and cost tables have their own.
    int RowHeight = 22;
    int ResultRowHeight = 24;
    int CostRowHeight = 20;
    int EditHeight = 21;
    int CheckHeight = 18;
};
TComponentVisualizer& ComponentVisualizer();

// The font, bold: headings of grids and tables.
QFont BoldFont(QFont font);

// Between button face and window, and one step off both so that it can be told apart.
QColor DefaultReadOnlyColor();

struct TComponentValidator {
    bool ErrorKeepsFocus = true;
};
TComponentValidator& ComponentValidator();

// Shows the error of every visible, enabled, editable validating edit inside `control` that is
// invalid (grids are not entered but must be valid themselves) and focuses the first invalid
// edit. True when everything was valid.
bool ValidateControls(QWidget* control);
// For a dialog that is closing with `closingResult`: true at once when it is being cancelled.
bool ValidateForm(QDialog* form, int closingResult);

}  // namespace ravelo
