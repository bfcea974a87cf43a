#pragma once
// Pictures the panes show: the six dwelling types, drawn from the line drawings among the
// resources ("type1" ... "type6"), and the captions with subscripts.

#include <QLabel>
#include <QPixmap>

namespace ravelo {

// The drawing of dwelling type 0-5 at the given size, keeping its proportions; a null pixmap
// for another type.
QPixmap DwellingPicture(int type, QSize size);

// A label that shows its text with markup such as <sub> as rich text.
QLabel* RichLabel(const QString& html, QWidget* parent);

// The pane's help text beside the logo, in one framed strip.
QWidget* HelpStrip(const QString& text, QWidget* parent);

}  // namespace ravelo
