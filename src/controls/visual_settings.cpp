/*
 * Shared look and validation helpers. Colours are read once from the application palette into a
 * single visualizer, made on the first call of ComponentVisualizer. ValidateControls walks a
 * widget tree depth first, asking grids and validating edits whether they are valid. It shows the
 * error of every invalid edit and moves the focus to the first invalid control it met.
 */
#include "controls/visual_settings.h"

#include <QApplication>
#include <QDialog>
#include <QPalette>

#include "controls/plix_grid.h"
#include "controls/validate_edit.h"

namespace ravelo {

QColor FromTColor(int packed) {
    // The lowest byte is red, the next green and the next blue; for example, 0x00332211 gives red
    // 0x11, green 0x22 and blue 0x33.
    return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

QColor DefaultReadOnlyColor() {
    const QPalette palette = QApplication::palette();
    const QColor face = palette.color(QPalette::Button);
    const QColor window = palette.color(QPalette::Base);
    // Each value is halved before adding, so for 240 and 255 the result is 120 + 127 = 247.
    auto half = [](int a, int b) { return a / 2 + b / 2; };
    int red = half(face.red(), window.red());
    const int green = half(face.green(), window.green());
    const int blue = half(face.blue(), window.blue());
    // Only red is moved one step: 247 becomes 246, and 0 becomes 1.
    red = red > 0 ? red - 1 : red + 1;
    return QColor(red, green, blue);
}

// Palette-based colours are fixed at construction; a palette changed afterwards is not picked up.
TComponentVisualizer::TComponentVisualizer()
    : ReadOnlyColor(DefaultReadOnlyColor()),
      ReadOnlyFontColor(QApplication::palette().color(QPalette::Text)),
      DifferenceFontColor(QApplication::palette().color(QPalette::Text)),
      DifferenceColor(FromTColor(16776960)),
      ErrorColor(FromTColor(255)),
      PaneTextColor(FromTColor(7485192)),
      SecondSeriesColor(64, 160, 72),
      MutedTextColor(QApplication::palette().color(QPalette::Disabled, QPalette::Text)) {}

QFont BoldFont(QFont font) {
    font.setBold(true);
    return font;
}

TComponentVisualizer& ComponentVisualizer() {
    // Made on the first call and shared by every caller after it.
    static TComponentVisualizer visualizer;
    return visualizer;
}

TComponentValidator& ComponentValidator() {
    static TComponentValidator validator;
    return validator;
}

namespace {

// Grids are asked as a whole and not entered. Edits are checked only when visible, enabled and
// editable. Other widgets are searched recursively. Every invalid edit shows its error, and
// firstInvalid keeps the first one found in child order.
bool ValidateChildren(QWidget* control, QWidget*& firstInvalid) {
    bool valid = true;
    for (QObject* object : control->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child) continue;
        if (auto* grid = qobject_cast<TplixGrid*>(child)) {
            if (!grid->IsValid()) {
                valid = false;
                if (!firstInvalid) firstInvalid = grid;
            }
            continue;
        }
        if (auto* edit = qobject_cast<TValidateEdit*>(child)) {
            if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly() && !edit->IsValid()) {
                edit->ShowError();
                valid = false;
                if (!firstInvalid) firstInvalid = edit;
            }
            continue;
        }
        if (!ValidateChildren(child, firstInvalid)) valid = false;
    }
    return valid;
}

}  // namespace

bool ValidateControls(QWidget* control) {
    QWidget* firstInvalid = nullptr;
    const bool valid = ValidateChildren(control, firstInvalid);
    // The focus goes to one control only, the first invalid one, even when there are several.
    if (firstInvalid) firstInvalid->setFocus();
    return valid;
}

bool ValidateForm(QDialog* form, int closingResult) {
    // A cancelled dialog closes without any check.
    if (closingResult == QDialog::Rejected) return true;
    return ValidateControls(form);
}

}  // namespace ravelo
