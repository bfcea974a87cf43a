// Number formatting and validation of the grid and edit controls.

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>
#include <QTimer>
#include <optional>

#include "controls/number_text.h"
#include "controls/plix_grid.h"
#include "controls/validate_edit.h"
#include "controls/visual_settings.h"
#include "desktop/qtest_main.h"
#include "desktop/scoped_settings.h"

using namespace ravelo;

namespace {

// Two default locales with different decimal separators, so the rows can show that output and
// input do not follow the locale.
const QLocale kDutch(QLocale::Dutch, QLocale::Netherlands);
const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);
// The grouping character the expected strings put between groups of three digits, taken from the
// same constant the formatting code uses.
const QString kNbsp = QString(QChar(kThousandsSeparator));

// The editor of the geometry cells: -99999 to 99999, empty 0 shown as "--", two decimals.
TplixGridDoubleEdit GeometryEditor() {
    // Returned by value, so each caller gets fresh settings. The rows below expect a value outside
    // -99999..99999 to show the EmptyString just like the EmptyValue 0 does.
    TplixGridDoubleEdit editor;
    editor.MinValue = -99999;
    editor.MaxValue = 99999;
    editor.EmptyValue = 0;
    editor.EmptyString = "--";
    editor.NumberOfDecimals = 2;
    return editor;
}

// Same bounds and EmptyString as the geometry editor, but for whole numbers. No EmptyValue is set,
// yet the rows still expect empty text to read 0 and show "--".
TplixGridIntegerEdit CountEditor() {
    TplixGridIntegerEdit editor;
    editor.MinValue = -99999;
    editor.MaxValue = 99999;
    editor.EmptyString = "--";
    return editor;
}

}  // namespace

// FormatNumber, unlike the cell editors, groups thousands, and it writes the decimal comma under
// either locale.
class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void formatNumber_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        // 1234567.891 at two decimals rounds to ,89 and is grouped 1 | 234 | 567.
        QTest::newRow("millions grouped") << kDutch << 1234567.891 << 2 << "1" + kNbsp + "234" + kNbsp + "567,89";
        QTest::newRow("negative thousands") << kDutch << -1234.5 << 2 << "-1" + kNbsp + "234,50";
        QTest::newRow("below a thousand") << kDutch << 999.0 << 0 << "999";
        QTest::newRow("exactly a thousand") << kDutch << 1000.0 << 0 << "1" + kNbsp + "000";
        // -0.004 rounds to zero at two decimals and must come out without a minus sign.
        QTest::newRow("no sign on a rounded zero") << kDutch << -0.004 << 2 << "0,00";
        // Whatever the locale: the program writes numbers one way.
        QTest::newRow("comma where the locale has a point") << kEnglish << 12345.678 << 2 << "12" + kNbsp + "345,68";
        QTest::newRow("four decimals") << kDutch << 0.1569 << 4 << "0,1569";
    }
    void formatNumber() {
        QFETCH(QLocale, locale);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        // Held for the whole row so FormatNumber runs with the row's locale as the default.
        const test::TScopedDefaultLocale scopedLocale(locale);
        QCOMPARE(FormatNumber(value, decimals), expected);
    }
};

// The cell editors: conversion between text and numbers, validity, reformatting and the range
// text.
class TestNumberEditors : public QObject {
    Q_OBJECT
private slots:
    // Two decimals, no grouping and always a comma. Both the empty value 0 and a value out of
    // range come out as the EmptyString.
    void doubleToString_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("twelve and a half, comma") << kDutch << 12.5 << "12,50";
        QTest::newRow("twelve and a half, English locale") << kEnglish << 12.5 << "12,50";
        // 100000 is one above MaxValue 99999, so the number is not shown.
        QTest::newRow("outside the range") << kDutch << 100000.0 << "--";
        QTest::newRow("the empty value") << kDutch << 0.0 << "--";
        // The bounds are inclusive: -99999 itself is shown as a number.
        QTest::newRow("lower end") << kDutch << -99999.0 << "-99999,00";
        QTest::newRow("no thousands separator") << kDutch << 1234.5 << "1234,50";
        // 2.345678 rounds to 2,35 at the editor's two decimals.
        QTest::newRow("rounded to two decimals") << kDutch << 2.345678 << "2,35";
    }
    void doubleToString() {
        QFETCH(QLocale, locale);
        QFETCH(double, value);
        QFETCH(QString, expected);
        const test::TScopedDefaultLocale scopedLocale(locale);
        QCOMPARE(GeometryEditor().DoubleToString(value), expected);
    }

    // Each row checks three answers for the same text together: whether it is valid, how it is
    // redisplayed, and which number it reads as.
    void doubleText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("reformatted");
        QTest::addColumn<double>("number");
        QTest::newRow("number") << "12,5" << true << "12,50" << 12.5;
        QTest::newRow("whole number") << "7" << true << "7,00" << 7.0;
        // Empty text, the EmptyString itself and "0" (the EmptyValue) all count as valid and show
        // "--".
        QTest::newRow("empty text") << "" << true << "--" << 0.0;
        QTest::newRow("empty string") << "--" << true << "--" << 0.0;
        QTest::newRow("the empty value") << "0" << true << "--" << 0.0;
        // Out-of-range text is invalid and shows "--", but StringToDouble still returns the parsed
        // number, so a caller must ask IsValid before using it.
        QTest::newRow("above the range") << "100000" << false << "--" << 100000.0;
        QTest::newRow("below the range") << "-100000" << false << "--" << -100000.0;
        QTest::newRow("upper end") << "99999" << true << "99999,00" << 99999.0;
        QTest::newRow("within 1e-10 of the end") << "99999,00000000001" << true << "--" << 99999.00000000001;
        // Text that is no number reads 0, the empty value here.
        QTest::newRow("no number") << "abc" << false << "--" << 0.0;
        // The program takes no thousands: either separator is the decimal one.
        QTest::newRow("decimal point of another locale") << "12.5" << true << "12,50" << 12.5;
        // A point is only ever a decimal separator, so "1.000" reads as 1, never as 1000.
        QTest::newRow("a point is never grouping") << "1.000" << true << "1,00" << 1.0;
        // A point and a comma together make the text invalid, and it reads as 0.
        QTest::newRow("two separators") << "1.000,5" << false << "--" << 0.0;
    }
    void doubleText() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, reformatted);
        QFETCH(double, number);
        // The rows carry no locale column, so every row runs with the Dutch default.
        const test::TScopedDefaultLocale scopedLocale(kDutch);
        const TplixGridDoubleEdit editor = GeometryEditor();
        QCOMPARE(editor.IsValid(text), valid);
        QCOMPARE(editor.ReformatString(text), reformatted);
        QCOMPARE(editor.StringToDouble(text), number);
    }

    // A number is never read ten times too large, whichever separator the locale has.
    void eitherSeparatorInEitherLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("shown");
        // Every combination of separator and locale, so that neither separator is ever taken for
        // grouping.
        QTest::newRow("comma, point locale") << kEnglish << "25,5" << 25.5 << "25,50";
        QTest::newRow("point, point locale") << kEnglish << "25.5" << 25.5 << "25,50";
        QTest::newRow("point, comma locale") << kDutch << "16.5" << 16.5 << "16,50";
        QTest::newRow("comma, comma locale") << kDutch << "16,5" << 16.5 << "16,50";
    }
    void eitherSeparatorInEitherLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(double, number);
        QFETCH(QString, shown);
        const test::TScopedDefaultLocale scopedLocale(locale);
        const TplixGridDoubleEdit editor = GeometryEditor();
        QCOMPARE(editor.StringToDouble(text), number);
        QCOMPARE(editor.ReformatString(text), shown);
        // The same text is then typed key by key into a live edit, which must read the same
        // number.
        TPlixDoubleEdit edit;
        // The edit takes the grid editor's settings, so it has the geometry bounds and "--" as
        // EmptyString.
        edit.Settings = editor;
        QTest::keyClicks(&edit, text);
        QCOMPARE(edit.Value(), number);
        // Typing does not reformat: each point or comma typed lands as a comma, so "25.5" shows
        // "25,5" and not "25,50".
        QCOMPARE(edit.text(), QString(text).replace(QRegularExpression("[.,]"), ","));
    }

    void integerText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("reformatted");
        QTest::addColumn<int>("number");
        QTest::newRow("number") << "12" << true << "12" << 12;
        QTest::newRow("negative") << "-3" << true << "-3" << -3;
        // A decimal separator makes integer text invalid, and it reads as 0.
        QTest::newRow("not whole") << "12,5" << false << "--" << 0;
        QTest::newRow("empty") << "" << true << "--" << 0;
        // As with the double editor, text out of range is invalid yet still reads as its number,
        // here 100000.
        QTest::newRow("above") << "100000" << false << "--" << 100000;
        QTest::newRow("letters") << "x1" << false << "--" << 0;
    }
    void integerText() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, reformatted);
        QFETCH(int, number);
        const test::TScopedDefaultLocale scopedLocale(kDutch);
        const TplixGridIntegerEdit editor = CountEditor();
        QCOMPARE(editor.IsValid(text), valid);
        QCOMPARE(editor.ReformatString(text), reformatted);
        QCOMPARE(editor.StringToInteger(text), number);
    }

    void rangeText() {
        const test::TScopedDefaultLocale scopedLocale(kDutch);
        // RangeText writes both bounds with the editor's own number of decimals around the fixed
        // label, so the integer editor shows none.
        QCOMPARE(GeometryEditor().RangeText(), QString("-99999,00 <= Waarde <= 99999,00"));
        QCOMPARE(CountEditor().RangeText(), QString("-99999 <= Waarde <= 99999"));
    }
};

class TestValidateEdit : public QObject {
    Q_OBJECT
    std::optional<test::TScopedDefaultLocale> dutch;

private slots:
    // Runs before each test function, so every one of them runs with the Dutch default. cleanup
    // destroys the guard again afterwards.
    void init() { dutch.emplace(kDutch); }
    void cleanup() { dutch.reset(); }

    // Each row names the edit kind, its EmptyString, the starting text, the keys typed and the
    // text expected after them.
    void typing_data() {
        QTest::addColumn<bool>("integerKind");
        QTest::addColumn<QString>("emptyString");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        // A lone minus is accepted, as the start of a negative number.
        QTest::newRow("minus into an empty edit") << false << "" << "" << "-" << "-";
        QTest::newRow("a letter is swallowed") << false << "" << "" << "a" << "";
        // With "--" as EmptyString a second minus is taken so the empty text can be typed. Without
        // it, the second minus is refused.
        QTest::newRow("minus twice with -- as empty text") << false << "--" << "" << "--" << "--";
        QTest::newRow("minus twice without empty text") << false << "" << "" << "--" << "-";
        QTest::newRow("decimals") << false << "" << "" << "12,75" << "12,75";
        // Only the second separator is refused; the digits after it are still taken, so "1,2,3"
        // becomes "1,23".
        QTest::newRow("second separator refused") << false << "" << "" << "1,2,3" << "1,23";
        QTest::newRow("a point types the comma") << false << "" << "" << "1.5" << "1,5";
        QTest::newRow("a point after a comma is refused") << false << "" << "" << "1,2.3" << "1,23";
        // An integer edit swallows the separator and keeps the digits, so "1,5" becomes "15".
        QTest::newRow("integer refuses a separator") << true << "" << "" << "1,5" << "15";
        QTest::newRow("integer takes a minus") << true << "" << "" << "-4" << "-4";
    }
    void typing() {
        QFETCH(bool, integerKind);
        QFETCH(QString, emptyString);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        // Either kind is owned through the base pointer. Deleting through it works because
        // QWidget's destructor is virtual.
        std::unique_ptr<TValidateEdit> edit;
        if (integerKind) {
            auto* integerEdit = new TPlixIntegerEdit();
            integerEdit->Settings.EmptyString = emptyString;
            edit.reset(integerEdit);
        } else {
            auto* doubleEdit = new TPlixDoubleEdit();
            doubleEdit->Settings.EmptyString = emptyString;
            edit.reset(doubleEdit);
        }
        edit->setText(start);
        // Starts unmodified. The last comparison then requires the flag to be set exactly when a
        // key was taken, so a swallowed letter leaves it false.
        edit->setModified(false);
        QTest::keyClicks(edit.get(), keys);
        QCOMPARE(edit->text(), expected);
        QCOMPARE(edit->isModified(), !expected.isEmpty());
    }

    // A letter typed into a number is refused, and the edit says why; a digit after it is taken.
    void aRefusedKeySaysWhy() {
        TPlixDoubleEdit edit;
        QTest::keyClicks(&edit, "12");
        // Refusal is empty until a key is refused, holds the reason after that, and is cleared
        // again by the next key that is taken.
        QVERIFY(edit.Refusal().isEmpty());
        QTest::keyClicks(&edit, "a");
        QCOMPARE(edit.text(), QString("12"));
        // Only the start of the message is checked; on failure the actual refusal is printed.
        QVERIFY2(edit.Refusal().startsWith("\"a\" past niet in een getal"), qPrintable(edit.Refusal()));
        QTest::keyClicks(&edit, "3");
        QCOMPARE(edit.text(), QString("123"));
        QVERIFY(edit.Refusal().isEmpty());
    }

    void keypadDecimalTypesTheSeparator() {
        TPlixDoubleEdit edit;
        QTest::keyClicks(&edit, "3");
        // The keypad decimal key, sent with KeypadModifier, types the comma just as a point does.
        QTest::keyClick(&edit, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClicks(&edit, "5");
        QCOMPARE(edit.text(), QString("3,5"));
    }

    // The edits below set only MaxValue 10. The "below" rows expect a smallest value of 0, so they
    // rely on the default lower bound being 0.
    void check_data() {
        QTest::addColumn<bool>("integerKind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // Range 0 to 10, two decimals: the value counts as it is shown.
        QTest::newRow("rounds to the upper end") << false << "10,004" << "";
        // 10,006 shows as 10,01 at two decimals, which is above 10,00; 10,004 shows as 10,00 and
        // passes.
        QTest::newRow("rounds a hundredth above it") << false << "10,006" << "De grootste waarde is 10,00";
        QTest::newRow("below") << false << "-1" << "De kleinste waarde is 0,00";
        QTest::newRow("rounds to the lower end") << false << "-0,004" << "";
        QTest::newRow("no number") << false << "1x" << "Geen geldige waarde";
        // An empty edit passes the check.
        QTest::newRow("empty") << false << "" << "";
        QTest::newRow("integer above") << true << "11" << "De grootste waarde is 10";
        QTest::newRow("integer below") << true << "-2" << "De kleinste waarde is 0";
        QTest::newRow("integer not whole") << true << "2,5" << "Geen geldige waarde";
    }
    void check() {
        QFETCH(bool, integerKind);
        QFETCH(QString, text);
        QFETCH(QString, error);
        std::unique_ptr<TValidateEdit> edit;
        if (integerKind) {
            auto* integerEdit = new TPlixIntegerEdit();
            integerEdit->Settings.MaxValue = 10;
            edit.reset(integerEdit);
        } else {
            auto* doubleEdit = new TPlixDoubleEdit();
            doubleEdit->Settings.MaxValue = 10;
            edit.reset(doubleEdit);
        }
        // The text is set directly, without keys, so the check sees text that typing might have
        // refused.
        edit->setText(text);
        QString actual;
        // IsValid fills the out parameter with the message and leaves it empty when the text
        // passes.
        QCOMPARE(edit->IsValid(actual), error.isEmpty());
        QCOMPARE(actual, error);
        // Once read-only, the edit counts as valid whatever its text, for example 11 in the
        // integer edit.
        edit->SetReadOnly(true);
        QVERIFY(edit->IsValid());
    }

    void leavingShowsErrorOrReformats() {
        QWidget window;
        auto* edit = new TPlixDoubleEdit(&window);
        edit->Settings.MaxValue = 10;
        edit->SetNormalHint("Lengte");
        auto* other = new QLineEdit(&window);
        // Moved down so the two widgets, which have no layout, do not overlap.
        other->move(0, 40);
        window.show();
        // Focus only moves reliably inside an active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        edit->setFocus();
        edit->setText("3");
        // Leaving the edit with a valid value pads it to two decimals and puts the normal hint
        // back as tooltip.
        other->setFocus();
        QCOMPARE(edit->text(), QString("3,00"));
        QCOMPARE(edit->toolTip(), QString("Lengte"));

        edit->setFocus();
        edit->setText("12");
        other->setFocus();
        // Leaving with 12, above MaxValue 10, colours the edit as an error, shows the message as
        // tooltip and takes the focus back. QTRY waits because the focus returns later.
        QCOMPARE(edit->palette().color(QPalette::Base), ComponentVisualizer().ErrorColor);
        QCOMPARE(edit->toolTip(), QString("De grootste waarde is 10,00"));
        QTRY_VERIFY(edit->hasFocus());

        // While focusFree lives, ErrorKeepsFocus is false, so this time the invalid edit must let
        // the focus go.
        const test::TScopedValue focusFree(ComponentValidator().ErrorKeepsFocus, false);
        other->setFocus();
        // What the edit queued on losing the focus has run once a call queued after it has.
        bool settled = false;
        QTimer::singleShot(0, [&settled] { settled = true; });
        QTRY_VERIFY(settled);
        // Only after the queued call has run can it be known that the edit did not take the focus
        // back.
        QVERIFY(other->hasFocus());
    }

    void readOnlyLook() {
        TPlixDoubleEdit edit;
        edit.SetReadOnly(true);
        // A read-only edit gets its own base and text colours and takes focus only by a click, so
        // Tab passes it by.
        QCOMPARE(edit.palette().color(QPalette::Base), ComponentVisualizer().ReadOnlyColor);
        QCOMPARE(edit.palette().color(QPalette::Text), ComponentVisualizer().ReadOnlyFontColor);
        QCOMPARE(edit.focusPolicy(), Qt::ClickFocus);
    }

    void validateControlsFocusesTheFirstInvalidEdit() {
        QWidget window;
        auto* valid = new TPlixDoubleEdit(&window);
        valid->Settings.MaxValue = 10;
        valid->setText("5");
        auto* panel = new QWidget(&window);
        // Nested in a panel, so ValidateControls must search grandchildren and not only direct
        // children.
        auto* invalid = new TPlixDoubleEdit(panel);
        invalid->Settings.MaxValue = 10;
        invalid->setText("50");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // False as soon as any edit fails; the first failing edit gets the focus and the error
        // colour.
        QVERIFY(!ValidateControls(&window));
        QVERIFY(invalid->hasFocus());
        QCOMPARE(invalid->palette().color(QPalette::Base), ComponentVisualizer().ErrorColor);
        invalid->setText("5");
        // With the edit corrected to 5 the whole window passes.
        QVERIFY(ValidateControls(&window));
    }
};

// A 3 x 4 grid with one heading row and column; column 1 holds geometry numbers, column 2 a
// required text, row 3 of column 2 a drop-down.
class GridFixture {
public:
    // The lambda captures this and returns pointers to the fixture's own editors, so a GridFixture
    // must not be copied or moved. Row 0 and column 0 get no editor and act as headings.
    GridFixture() {
        grid.SetColCount(3);
        grid.SetRowCount(4);
        // Column 2 needs text, which is why the cells are filled below; the validity test empties
        // one of them to get an error.
        required.TextRequired = true;
        combo.Items = {"Niet aanwezig", "Aanwezig"};
        grid.OnGetEditor = [this](int col, int row) -> TplixCellEditor* {
            if (col == 1) return &number;
            if (col == 2 && row == 3) return &combo;
            if (col == 2) return &required;
            return nullptr;
        };
        // Fills column 2 so every required cell starts valid; row 3, the drop-down, is then set to
        // one of its items.
        for (int row = 1; row < 4; ++row) grid.SetCells(2, row, "tekst");
        grid.SetCells(2, 3, "Aanwezig");
    }
    TplixGrid grid;
    // A copy of the geometry settings, owned by the fixture so the editor pointer stays valid as
    // long as the grid.
    TplixGridDoubleEdit number = GeometryEditor();
    TplixGridTextEdit required;
    TplixGridComboEdit combo;
};

class TestPlixGrid : public QObject {
    Q_OBJECT
    std::optional<test::TScopedDefaultLocale> dutch;

private slots:
    void init() { dutch.emplace(kDutch); }
    void cleanup() { dutch.reset(); }

    // The frozen columns show the grid's spans as they are, a span over several cells and one
    // that goes, with no warning from Qt however often they are laid out again.
    void frozenColumnsFollowTheSpans() {
        // Any Qt warning mentioning setSpan from here on fails the test.
        QTest::failOnWarning(QRegularExpression("setSpan"));
        TplixGrid grid;
        grid.SetColCount(5);
        grid.SetRowCount(6);
        // A 2 x 2 span at the top left, a 1 x 4 span across row 3 and a 1 x 2 span in row 4
        // starting in column 1.
        grid.setSpan(0, 0, 2, 2);
        grid.setSpan(3, 0, 1, 4);
        grid.setSpan(4, 1, 1, 2);
        // Only columns 0 and 1 are frozen, so the frozen view shows each span cut at column 2.
        grid.FreezeLeadingColumns(2);
        grid.resize(400, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // A new column width and a new size lay the views out again; the spans must come through
        // unchanged and without warnings.
        grid.SetColWidth(0, 60);
        grid.resize(420, 220);
        const QTableView& frozen = *grid.FrozenView();
        struct Span {
            int row, col, rows, cols;
        };
        // Cut to two columns: row 3's span of 4 shows 2 wide, and the span from (4,1) shows 1
        // wide. The cell (1,1) lies inside the top-left span and reports its full 2 x 2. Row 5 has
        // no span.
        for (const Span& span : {Span{0, 0, 2, 2}, Span{1, 1, 2, 2}, Span{3, 0, 1, 2}, Span{4, 1, 1, 1}, Span{5, 0, 1, 1}}) {
            QCOMPARE(frozen.rowSpan(span.row, span.col), span.rows);
            QCOMPARE(frozen.columnSpan(span.row, span.col), span.cols);
        }
        // After the spans are cleared and the grid is laid out again, the frozen view must hold
        // none either.
        grid.clearSpans();
        grid.SetColWidth(0, 70);
        QCOMPARE(frozen.rowSpan(0, 0), 1);
        QCOMPARE(frozen.columnSpan(3, 0), 1);
    }

    // Tab walks the cells and past the last one leaves the grid; Shift+Tab before the first too.
    void tabLeavesTheGridAfterItsLastCell() {
        QWidget window;
        auto* before = new QLineEdit(&window);
        auto* grid = new TplixGrid(&window);
        auto* after = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        grid->SetColCount(2);
        grid->SetRowCount(2);
        // Without fixed rows or columns every one of the four cells can be reached by Tab.
        grid->SetFixedRows(0);
        grid->SetFixedCols(0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 0));
        // From (1,0) Tab moves to (1,1) within the grid; from that last cell it moves on to the
        // edit after the grid.
        QTest::keyClick(grid, Qt::Key_Tab);
        QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
        QVERIFY(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(after->hasFocus());
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        // Shift+Tab from the first cell goes back to the edit before the grid.
        QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(before->hasFocus());
    }

    void writingNumbersFollowsTheEditor() {
        GridFixture f;
        // SetFloat writes through the column's editor: 12,50 in full, while 100000, out of range,
        // becomes "--" and reads back as 0.
        f.grid.SetFloat(1, 1, 12.5);
        QCOMPARE(f.grid.Cells(1, 1), QString("12,50"));
        f.grid.SetFloat(1, 2, 100000);
        QCOMPARE(f.grid.Cells(1, 2), QString("--"));
        QCOMPARE(f.grid.Float(1, 2), 0.0);
        // Without a number editor the grid writes the number itself.
        f.grid.SetFloat(0, 1, 2.5);
        QCOMPARE(f.grid.Cells(0, 1), QString("2,5"));
    }

    void writingTextFollowsTheEditor() {
        GridFixture f;
        // SetCells passes text through the editor. Valid text is reformatted, while unreadable or
        // out-of-range text leaves the old "7,50" in place.
        f.grid.SetCells(1, 1, "7,5");
        QCOMPARE(f.grid.Cells(1, 1), QString("7,50"));
        f.grid.SetCells(1, 1, "veel");
        QCOMPARE(f.grid.Cells(1, 1), QString("7,50"));
        f.grid.SetCells(1, 1, "123456");
        QCOMPARE(f.grid.Cells(1, 1), QString("7,50"));
        // Headings take any text.
        f.grid.SetFixedRows(2);
        f.grid.SetCells(1, 1, "Lengte [m]");
        QCOMPARE(f.grid.Cells(1, 1), QString("Lengte [m]"));
    }

    void validity() {
        GridFixture f;
        QVERIFY(f.grid.IsValid());
        // The required column emptied gives the generic message and makes the whole grid invalid.
        f.grid.SetCells(2, 2, "");
        QString error;
        QVERIFY(!f.grid.IsCellValid(2, 2, error));
        QCOMPARE(error, QString("Ongeldige waarde"));
        QVERIFY(!f.grid.IsValid());
        // Stored text that the editor would refuse: a pane can bring it in through the model.
        f.grid.Item(1, 3)->setText("123456");
        QVERIFY(!f.grid.IsCellValid(1, 3, error));
        QCOMPARE(error, QString("-99999,00 <= Waarde <= 99999,00"));
        // A heading is valid whatever it holds.
        f.grid.Item(1, 0)->setText("123456");
        QVERIFY(f.grid.IsCellValid(1, 0, error));
        QVERIFY(error.isEmpty());
    }

    void colours() {
        GridFixture f;
        // Column 2 is made read-only and gets the ReadOnlyColor. Editable cells keep the palette's
        // base colour unless their content is invalid.
        f.grid.OnCanEditCell = [](int col, int) { return col != 2; };
        QCOMPARE(f.grid.BackgroundOf(2, 1), f.grid.ReadOnlyColor);
        QCOMPARE(f.grid.BackgroundOf(1, 1), f.grid.palette().color(QPalette::Base));
        // "x" in the number column is invalid and is drawn in the error colour.
        f.grid.Item(1, 2)->setText("x");
        QCOMPARE(f.grid.BackgroundOf(1, 2), ComponentVisualizer().ErrorColor);
        // OnDrawAsEditable lets row 3 of the read-only column be drawn as editable, while row 1
        // stays read-only.
        f.grid.OnDrawAsEditable = [](int, int row) { return row == 3; };
        QCOMPARE(f.grid.BackgroundOf(2, 3), f.grid.palette().color(QPalette::Base));
        QCOMPARE(f.grid.BackgroundOf(2, 1), f.grid.ReadOnlyColor);
        // With editing disabled, the read-only colour is no longer used at all.
        f.grid.SetEditingEnabled(false);
        QCOMPARE(f.grid.BackgroundOf(2, 1), f.grid.palette().color(QPalette::Base));
    }

    void selectionCannotLeaveAnInvalidCell() {
        GridFixture f;
        f.grid.resize(400, 200);
        f.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
        f.grid.setCurrentIndex(f.grid.model()->index(1, 1));
        // The current cell is made invalid through the item, as a pane could.
        f.grid.Item(1, 1)->setText("x");
        const QPoint other = f.grid.visualRect(f.grid.model()->index(2, 2)).center();
        // The click on another cell is refused: the current cell stays at (1,1), its error shows
        // as tooltip and the selection turns the error colour.
        QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, other);
        QCOMPARE(f.grid.Row(), 1);
        QCOMPARE(f.grid.Col(), 1);
        QCOMPARE(f.grid.toolTip(), QString("-99999,00 <= Waarde <= 99999,00"));
        QCOMPARE(f.grid.SelectionColor(), ComponentVisualizer().ErrorColor);
        // Nor with the keyboard.
        QTest::keyClick(&f.grid, Qt::Key_Down);
        QCOMPARE(f.grid.Row(), 1);
        // Once corrected, the selection moves and the hint goes.
        f.grid.SetCells(1, 1, "3");
        QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, other);
        QCOMPARE(f.grid.Row(), 2);
        QCOMPARE(f.grid.Col(), 2);
        QVERIFY(f.grid.toolTip().isEmpty());
        QVERIFY(f.grid.SelectionColor() != ComponentVisualizer().ErrorColor);
    }

    void editingWritesThroughTheTextRule() {
        GridFixture f;
        int validated = 0;
        // Must be called once, for the edited cell only; the column and row are checked inside the
        // handler.
        f.grid.OnCellValidate = [&](int col, int row) {
            QCOMPARE(col, 1);
            QCOMPARE(row, 2);
            ++validated;
        };
        f.grid.resize(400, 200);
        f.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
        // The model takes the row first, while the grid's own calls such as Cells take the column
        // first: index(2, 1) is Cells(1, 2).
        const QModelIndex cell = f.grid.model()->index(2, 1);
        f.grid.setCurrentIndex(cell);
        f.grid.edit(cell);
        auto* editor = f.grid.findChild<TPlixDoubleEdit*>();
        QVERIFY(editor);
        // The cell editor opened is a TPlixDoubleEdit marked as in a grid and carrying the
        // column's settings.
        QVERIFY(editor->InGrid);
        QCOMPARE(editor->Settings.EmptyString, QString("--"));
        QTest::keyClicks(editor, "4,5");
        QCOMPARE(editor->text(), QString("4,5"));
        // Return commits the text. QTRY waits for the cell to show it reformatted as 4,50.
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(f.grid.Cells(1, 2), QString("4,50"));
        QCOMPARE(validated, 1);
    }

    void choosingFromADropDown() {
        GridFixture f;
        int chosen = -1;
        f.grid.OnComboChange = [&](int, int, int option) { chosen = option; };
        f.grid.resize(400, 200);
        f.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
        const QModelIndex cell = f.grid.model()->index(3, 2);
        f.grid.setCurrentIndex(cell);
        f.grid.edit(cell);
        auto* combo = f.grid.findChild<QComboBox*>();
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), QString("Aanwezig"));
        combo->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the signal a user's choice would send is
        // emitted by hand.
        emit combo->activated(0);
        QCOMPARE(chosen, 0);
        // The chosen item's text is written into the cell, and OnComboChange receives the option
        // index.
        QCOMPARE(f.grid.Cells(2, 3), QString("Niet aanwezig"));
    }

    // Notes travel with the items, the texts stay as they are (the current one is still found),
    // and the open list is wide enough for text, gap and the widest note of each column.
    void dropDownNotes() {
        GridFixture f;
        // One note per item. A tab splits each note's text in two, and each note has a colour and
        // a bold flag.
        f.grid.OnGetComboNotes = [](int, int) {
            return QList<TComboNote>{{"EPC +0,05\t\u2212 \u20AC 654", QColor(185, 0, 0), false},
                                     {"EPC 0,57\t\u20AC 32 546", QColor(), true}};
        };
        f.grid.resize(400, 200);
        f.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
        const QModelIndex cell = f.grid.model()->index(3, 2);
        f.grid.setCurrentIndex(cell);
        f.grid.edit(cell);
        auto* combo = f.grid.findChild<QComboBox*>();
        QVERIFY(combo);
        QCOMPARE(combo->itemText(0), QString("Niet aanwezig"));
        QCOMPARE(combo->currentText(), QString("Aanwezig"));
        // ComboNote reads the note back from the combo's item at the given index.
        QCOMPARE(ComboNote(*combo, 0).Color, QColor(185, 0, 0));
        QVERIFY(ComboNote(*combo, 1).Bold);
        QVERIFY(ComboNote(*combo, 1).Text.startsWith("EPC 0,57\t"));
        // The smallest width the list must exceed: the widest item text, plus the first part of
        // the first note in the normal font, plus the second part of the bold note in a bold font.
        QFont bold = combo->view()->font();
        bold.setBold(true);
        const int notes = QFontMetrics(combo->view()->font()).horizontalAdvance("EPC +0,05") +
                          QFontMetrics(bold).horizontalAdvance(QString::fromUtf8("\u20AC 32 546"));
        const int text = QFontMetrics(combo->view()->font()).horizontalAdvance("Niet aanwezig");
        QVERIFY(combo->view()->minimumWidth() > text + notes);
        // Without notes the list is as it was.
        GridFixture plain;
        plain.grid.show();
        plain.grid.edit(plain.grid.model()->index(3, 2));
        auto* plainCombo = plain.grid.findChild<QComboBox*>();
        QVERIFY(plainCombo);
        QVERIFY(ComboNote(*plainCombo, 0).Text.isEmpty());
        QCOMPARE(plainCombo->view()->minimumWidth(), 0);
    }

    void registeredModifications() {
        GridFixture f;
        // Writes before StartRegisteringModifications are not counted. Afterwards only the cell
        // written since then counts as modified.
        f.grid.SetFloat(1, 1, 1);
        f.grid.StartRegisteringModifications();
        QVERIFY(!f.grid.IsCellModified(1, 1));
        f.grid.SetFloat(1, 1, 2);
        QVERIFY(f.grid.IsCellModified(1, 1));
        QVERIFY(!f.grid.IsCellModified(1, 2));
    }
};

RAVELO_QTEST(TestNumberText)
RAVELO_QTEST(TestNumberEditors)
RAVELO_QTEST(TestValidateEdit)
RAVELO_QTEST(TestPlixGrid)

#include "test_controls.moc"
