/*
 * Number entry fields that refuse any key which would make the text unable to become a valid
 * entry, and that check and reformat their value when the focus leaves. TValidateEdit holds the
 * shared key filtering, colours and focus handling, and asks a subclass for three things: Check
 * for the error of the whole text, MayBecome for a partly typed text, and Reformat for the text's
 * display form. TPlixDoubleEdit and TPlixIntegerEdit answer these from their Settings. An invalid
 * edit gets the error colour and tooltip, and takes the focus back unless it sits in a grid.
 */
#include "controls/validate_edit.h"

#include <QKeyEvent>
#include <QTimer>
#include <QToolTip>
#include <cmath>

#include "controls/number_text.h"
#include "controls/visual_settings.h"

namespace ravelo {

// The palette at construction is kept as the normal look; the error and read-only palettes are
// built from it, so they replace each other instead of stacking.
TValidateEdit::TValidateEdit(QWidget* parent) : QLineEdit(parent), FNormalPalette(palette()) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

bool TValidateEdit::IsValid() const {
    QString error;
    return IsValid(error);
}

bool TValidateEdit::IsValid(QString& error) const {
    // A read-only edit reports no error whatever its text, so Check is never run for it.
    error = isReadOnly() ? QString() : Check();
    return error.isEmpty();
}

void TValidateEdit::SetNormalHint(const QString& hint) {
    FNormalHint = hint;
    setToolTip(hint);
}

void TValidateEdit::ShowError() {
    QString error;
    // A valid edit is left as it is, so calling this unconditionally is harmless.
    if (IsValid(error)) return;
    setToolTip(error);
    QPalette errorPalette = FNormalPalette;
    errorPalette.setColor(QPalette::Base, ComponentVisualizer().ErrorColor);
    setPalette(errorPalette);
    // The tooltip pops up only for a visible edit; a hidden one keeps the error as its hint for
    // later.
    if (isVisible()) QToolTip::showText(mapToGlobal(rect().bottomLeft()), error, this);
}

void TValidateEdit::RestoreNormalLook() {
    setPalette(FNormalPalette);
    setToolTip(FNormalHint);
}

void TValidateEdit::SetReadOnly(bool readOnly) {
    setReadOnly(readOnly);
    if (readOnly) {
        QPalette readOnlyPalette = FNormalPalette;
        readOnlyPalette.setColor(QPalette::Base, ComponentVisualizer().ReadOnlyColor);
        readOnlyPalette.setColor(QPalette::Text, ComponentVisualizer().ReadOnlyFontColor);
        setPalette(readOnlyPalette);
        // Click focus keeps a read-only edit out of the tab order while still letting it be
        // clicked, for example to copy its text.
        setFocusPolicy(Qt::ClickFocus);
    } else {
        setPalette(FNormalPalette);
        setFocusPolicy(Qt::StrongFocus);
    }
}

void TValidateEdit::keyPressEvent(QKeyEvent* event) {
    QString typed = event->text();
    // Either separator key types the locale's one, the keypad's too.
    if (ConvertsKeypadDecimal() && typed.size() == 1 && IsDecimalSeparatorKey(typed.at(0))) typed = DecimalSeparator();
    if (ConvertsKeypadDecimal() && (event->modifiers() & Qt::KeypadModifier) && !(event->modifiers() & Qt::ShiftModifier) &&
        (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma))
        typed = DecimalSeparator();
    // Only a single printable character is filtered; keys with Ctrl or Alt, navigation, deletion
    // and any key in a read-only edit go to the base line edit unchecked.
    const bool printable = typed.size() == 1 && typed.at(0).isPrint();
    if (!printable || isReadOnly() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // A tab character is dropped here instead of being typed into the text.
        if (typed == u"\t") return;
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The candidate is the text as it would be after the key: a selection is replaced by the typed
    // character, otherwise the character goes in at the cursor.
    QString candidate = text();
    if (hasSelectedText())
        candidate.replace(selectionStart(), selectedText().size(), typed);
    else
        candidate.insert(cursorPosition(), typed);
    // A lone "-" and any prefix of the settings' empty string pass, so an entry can be started
    // before it is a number.
    if (!MayBecome(candidate)) {
        // A key that does nothing would leave the adviser guessing.
        FRefusal = QString("\"%1\" past niet in een getal: typ cijfers, een komma en zo nodig een minteken.").arg(typed);
        QToolTip::showText(mapToGlobal(QPoint(0, height())), FRefusal, this);
        return;
    }
    FRefusal.clear();
    // The possibly converted separator is inserted, and not the raw key.
    insert(typed);
    setModified(true);
}

void TValidateEdit::focusInEvent(QFocusEvent* event) {
    // An edit that became valid while it was unfocused loses its error colour when it is entered
    // again.
    if (IsValid() && !isReadOnly()) RestoreNormalLook();
    QLineEdit::focusInEvent(event);
}

void TValidateEdit::focusOutEvent(QFocusEvent* event) {
    // The base handler runs first, so the line edit's own focus-out handling is done before the
    // value is checked.
    QLineEdit::focusOutEvent(event);
    if (isReadOnly()) return;
    if (IsValid()) {
        RestoreNormalLook();
        // Only a valid value is rewritten in its display form; an invalid text is left as typed so
        // that it can be corrected.
        Reformat();
        return;
    }
    ShowError();
    if (ComponentValidator().ErrorKeepsFocus && !InGrid)
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

namespace {

// An empty `whole` never matches, so without an empty string only "-" or a parseable text may
// stand.
bool IsStartOf(const QString& text, const QString& whole) { return !whole.isEmpty() && whole.startsWith(text); }

}  // namespace

// ---------------------------------------------------------------------------------------------

TPlixDoubleEdit::TPlixDoubleEdit(QWidget* parent) : TValidateEdit(parent) {}

double TPlixDoubleEdit::Value() const { return Settings.StringToDouble(text()); }

void TPlixDoubleEdit::SetValue(double value) {
    // The empty value is shown as the empty string when the settings define one; any other value
    // is shown with the set number of decimals.
    setText(value == Settings.EmptyValue && !Settings.EmptyString.isEmpty() ? Settings.EmptyString
                                                                           : FixedText(value, Settings.NumberOfDecimals));
}

QString TPlixDoubleEdit::Check() const {
    double value = Settings.EmptyValue;
    // An empty text and the empty string both count as the empty value, which is always valid.
    if (!text().isEmpty() && text() != Settings.EmptyString && !ParseDouble(text(), value)) return "Geen geldige waarde";
    if (value == Settings.EmptyValue) return {};
    // The value counts as it will be shown.
    ParseDouble(FixedText(value, Settings.NumberOfDecimals), value);
    // A value beyond a bound by less than kRangeTolerance still passes, so rounding noise does not
    // fail an entry at the limit.
    if (value < Settings.MinValue && std::fabs(value - Settings.MinValue) >= kRangeTolerance)
        return QString("De kleinste waarde is %1").arg(FixedText(Settings.MinValue, Settings.NumberOfDecimals));
    if (value > Settings.MaxValue && std::fabs(value - Settings.MaxValue) >= kRangeTolerance)
        return QString("De grootste waarde is %1").arg(FixedText(Settings.MaxValue, Settings.NumberOfDecimals));
    return {};
}

bool TPlixDoubleEdit::MayBecome(const QString& candidate) const {
    double value = 0.0;
    return IsStartOf(candidate, Settings.EmptyString) || candidate == u"-" || ParseDouble(candidate, value);
}

// Parsing the text and writing it back rewrites it in display form, with fixed decimals or the
// empty string.
void TPlixDoubleEdit::Reformat() { SetValue(Value()); }

// ---------------------------------------------------------------------------------------------

TPlixIntegerEdit::TPlixIntegerEdit(QWidget* parent) : TValidateEdit(parent) {}

int TPlixIntegerEdit::Value() const { return Settings.StringToInteger(text()); }

void TPlixIntegerEdit::SetValue(int value) {
    setText(value == Settings.EmptyValue && !Settings.EmptyString.isEmpty() ? Settings.EmptyString : IntegerText(value));
}

QString TPlixIntegerEdit::Check() const {
    int value = Settings.EmptyValue;
    if (!text().isEmpty() && text() != Settings.EmptyString && !ParseInteger(text(), value)) return "Geen geldige waarde";
    if (value == Settings.EmptyValue) return {};
    // Integers are compared with their bounds directly, without a tolerance.
    if (value < Settings.MinValue) return QString("De kleinste waarde is %1").arg(Settings.MinValue);
    if (value > Settings.MaxValue) return QString("De grootste waarde is %1").arg(Settings.MaxValue);
    return {};
}

bool TPlixIntegerEdit::MayBecome(const QString& candidate) const {
    int value = 0;
    return IsStartOf(candidate, Settings.EmptyString) || candidate == u"-" || ParseInteger(candidate, value);
}

void TPlixIntegerEdit::Reformat() { SetValue(Value()); }

}  // namespace ravelo
