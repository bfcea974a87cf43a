#pragma once
// The colours and the focus rule that every control of the library shares.

#include <QColor>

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
};
TComponentVisualizer& ComponentVisualizer();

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
