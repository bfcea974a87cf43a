// The input panes: every measure choice and geometry edit reaches the package it belongs to
// through the comparison project, and the result grid shows the recalculated packages.

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "controls/number_text.h"
#include "controls/plix_grid.h"
#include "controls/validate_edit.h"
#include "controls/visual_settings.h"
#include "desktop/modal.h"
#include "desktop/pane_window.h"
#include "desktop/qtest_main.h"
#include "desktop/scoped_settings.h"
#include "model/envelope.h"
#include "core/format_settings.h"
#include "model/project.h"
#include "project/input_choices.h"
#include "project/presentation.h"
#include "project/results.h"
#include "views/input_panes.h"

using namespace ravelo;
using ravelo::test::AnswerNextDialog;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// An own value inside the dialog's range, on its step.
double MiddleOwnValue(const TOwnValueInfo& info) {
    const double steps = std::floor((info.Maximum - info.Minimum) / info.Step / 2);
    return info.Minimum + steps * info.Step;
}

double FacadeRc(const TRaveloProject& project, int facade, int Idx) {
    return project.Partition(facade, Idx).DichteDelen->Item(0)->Rc;
}

using ravelo::test::AnswerMessage;

// Opens the cell's editor with F2 as a user does, types `text` over its value and presses Enter.
void TypeIntoCell(TplixGrid& grid, int col, int row, const QString& text) {
    grid.setFocus();
    const QModelIndex index = grid.model()->index(row, col);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* editor = grid.findChild<QLineEdit*>();
    QVERIFY2(editor, "no cell editor");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The grid commits and closes the editor from its event loop.
    QTRY_COMPARE(grid.findChild<QLineEdit*>(), nullptr);
}

const TGeometryCell& Cell(std::string_view name) { return *FindGeometryCell(name); }

// The shown option as every reader sees it.
QString ShownInGrid(const TRaveloProject& project, const TMeasureRow& row, int Idx) {
    return Q(ShownOptionText(project, row, Idx));
}

}  // namespace

class TestInputPanes : public QObject {
    Q_OBJECT
    std::unique_ptr<TRavelo_MainForm> window;

    TfrmM_Ravelo& Master() const { return *static_cast<TfrmM_Ravelo*>(window->MasterForm(0)); }
    TfrmD_Ravelo& Detail() const { return *Master().Detail(); }
    const TRaveloProject& Project() const { return *window->Project(); }

    // The result grid against packages calculated apart from the screen.
    void CompareResultGrid(TRaveloProject& expected) {
        expected.CalculateBoth();
        const TPackageResult reference = PackageResult(expected.Package(kReferencePackage));
        const TPackageResult choice = PackageResult(expected.Package(kChoicePackage));
        const TplixGrid& grid = *window->Results().Grid();
        QCOMPARE(grid.Cells(1, 1), FormatNumber(reference.EPC, 2));
        QCOMPARE(grid.Cells(2, 1), FormatNumber(choice.EPC, 2));
        QCOMPARE(grid.Cells(1, 2), FormatNumber(RoundHalfEven(reference.CO2), 0));
        QCOMPARE(grid.Cells(2, 2), FormatNumber(RoundHalfEven(choice.CO2), 0));
    }

private slots:
    void init() {
        window = ravelo::test::ShowWindowWithPanes();
        QVERIFY(window);
        // Own values are answered without a dialog; the dialog itself has its own test.
        Detail().OnAskOwnValue = [](const TOwnValueInfo& info, double) { return MiddleOwnValue(info); };
    }
    void cleanup() { ravelo::test::CloseWindow(window); }

    void layout() {
        const TplixGrid& data = *Detail().DataGrid();
        QCOMPARE(data.Cells(1, 0), QString("Referentiepakket"));
        QCOMPARE(data.Cells(2, 0), QString("Keuzepakket"));
        QCOMPARE(data.Cells(0, 3), QString::fromUtf8("R<sub>c</sub> gevels [m²·K/W]"));
        for (int heading : {0, 1, 10, 20})
            for (int col : {1, 2}) QVERIFY(!data.CanEditCell(col, heading));
        QCOMPARE(data.Cells(0, 20), QString("Zonne-energie"));
        QCOMPARE(Master().TypeBox()->count(), 6);
        QCOMPARE(Master().TypeBox()->maxVisibleItems(), 6);
        QCOMPARE(Master().PictureType(), 0);
        QVERIFY(!Master().Picture()->pixmap().isNull());
        // Ag/Av of the calculated template, to two decimals.
        QCOMPARE(Master().AgAvField()->text(), FixedText(std::round(Project().GetAgAvRatio(0) * 100) / 100, 2));
        QVERIFY(Master().AgAvField()->Value() > 0.5);
    }

    // Every option of every measure row, in either package: the choice is stored for that package
    // only, the cell shows it, and the result grid shows both packages calculated again.
    void everyOptionOfEveryMeasureRow() {
        TRaveloProject expected;
        expected.Initialize();
        for (const TMeasureRow& row : MeasureRows()) {
            if (GridRow(row) == 0) continue;
            for (int p = 0; p < kPackageCount; ++p) {
                const int column = p + 1;
                const int other = 1 - p;
                QVERIFY2(Detail().DataGridCanEditCell(column, GridRow(row)), KeyName(row.Key).data());
                const QStringList options = Detail().DataGridGetEditorProp(column, GridRow(row));
                QVERIFY(!options.isEmpty());
                const int initial = Project().GetIndexValue(row.Key, p);
                for (int i = 0; i < options.size(); ++i) {
                    const int otherBefore = Project().GetIndexValue(row.Key, other);
                    Detail().DataGridComboChange(column, GridRow(row), i);
                    std::optional<double> own;
                    if (row.OwnValue && i == kOwnValueOption) own = MiddleOwnValue(OwnValueInfo(*row.OwnValue));
                    ApplyMeasureChoice(expected, row, i, p, own);

                    const QByteArray where = QString("%1 package %2 option %3").arg(Q(std::string(KeyName(row.Key)))).arg(p).arg(i).toUtf8();
                    QVERIFY2(Project().GetIndexValue(row.Key, p) == i, where);
                    QVERIFY2(Project().GetIndexValue(row.Key, other) == otherBefore, where);
                    QVERIFY2(Detail().DataGrid()->Cells(column, GridRow(row)) == ShownInGrid(Project(), row, p), where);
                    CompareResultGrid(expected);
                }
                // Back to the template's option, so that the rows that depend on this one stay editable.
                Detail().DataGridComboChange(column, GridRow(row), initial);
                ApplyMeasureChoice(expected, row, initial, p);
            }
        }
        CompareResultGrid(expected);
    }

    // The drop-down of the cell, opened and chosen from as a user does.
    void choosingFromTheDropDown() {
        TplixGrid& grid = *Detail().DataGrid();
        const TMeasureRow& rc = MeasureRowOf(TMeasure::RcDak);
        const QString epcBefore = window->Results().Grid()->Cells(2, 1);
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(GridRow(rc), 2));
        grid.edit(grid.model()->index(GridRow(rc), 2));
        auto* combo = grid.findChild<QComboBox*>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 5);
        QCOMPARE(combo->currentText(), grid.Cells(2, GridRow(rc)));
        combo->setCurrentIndex(3);
        emit combo->activated(3);
        QCOMPARE(Project().GetRcDak(kChoicePackage), 3);
        QCOMPARE(Project().GetRcDak(kReferencePackage), 0);
        QCOMPARE(grid.Cells(2, GridRow(rc)), combo->itemText(3));
        // A better roof lowers the choice package's EPC.
        QVERIFY(QLocale().toDouble(window->Results().Grid()->Cells(2, 1)) < QLocale().toDouble(epcBefore));
        QCOMPARE(window->Results().Grid()->Cells(1, 1), epcBefore);
    }

    // One click on a measure cell opens its list.
    void oneClickOpensTheList() {
        TplixGrid& grid = *Detail().DataGrid();
        const TMeasureRow& shading = MeasureRowOf(TMeasure::Zonwering);
        const QModelIndex cell = grid.model()->index(GridRow(shading), 1);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
        auto* combo = grid.findChild<QComboBox*>();
        QVERIFY(combo);
        QTRY_VERIFY(combo->view()->isVisible());
        QCOMPARE(combo->currentText(), grid.Cells(1, GridRow(shading)));
        combo->hidePopup();
    }

    // The own facade Rc reaches the four facades of that package only; another option keeps the
    // own value without using it; a cancelled dialog keeps what the row had.
    void ownValue() {
        const TMeasureRow& row = MeasureRowOf(TMeasure::RcGevel);
        double askedStart = 0;
        Detail().OnAskOwnValue = [&](const TOwnValueInfo&, double start) {
            askedStart = start;
            return 6.0;
        };
        Detail().DataGridComboChange(2, GridRow(row), kOwnValueOption);
        QCOMPARE(askedStart, 3.5);  // no own value yet: the dialog starts at its minimum
        QCOMPARE(Project().GetFloatIndexValue("RcGevelValue", kChoicePackage), 6.0);
        for (int facade : {kVoorgevel, kAchtergevel, kLinkergevel, kRechtergevel}) {
            QCOMPARE(FacadeRc(Project(), facade, kChoicePackage), 6.0);
            QCOMPARE(FacadeRc(Project(), facade, kReferencePackage), 3.5);
        }
        // With the decimal comma, whatever the machine's locale.
        const QString shown = QString("Eigen waarde (6,0)");
        QCOMPARE(Detail().DataGrid()->Cells(2, GridRow(row)), shown);
        QCOMPARE(Detail().DataGridGetEditorProp(2, GridRow(row)).at(kOwnValueOption), shown);
        QCOMPARE(Detail().DataGridGetEditorProp(1, GridRow(row)).at(kOwnValueOption), QString("Eigen waarde"));

        // Asked again, the dialog starts at the stored value; cancelled, the own value stays.
        Detail().OnAskOwnValue = [&](const TOwnValueInfo&, double start) -> std::optional<double> {
            askedStart = start;
            return std::nullopt;
        };
        Detail().DataGridComboChange(2, GridRow(row), kOwnValueOption);
        QCOMPARE(askedStart, 6.0);
        QCOMPARE(Project().GetFloatIndexValue("RcGevelValue", kChoicePackage), 6.0);
        QCOMPARE(FacadeRc(Project(), kVoorgevel, kChoicePackage), 6.0);
        QCOMPARE(Detail().DataGrid()->Cells(2, GridRow(row)), shown);

        // Another option: the own value is kept, not used.
        Detail().DataGridComboChange(2, GridRow(row), 2);
        QCOMPARE(Project().GetFloatIndexValue("RcGevelValue", kChoicePackage), 6.0);
        QCOMPARE(FacadeRc(Project(), kVoorgevel, kChoicePackage), 4.5);
        QCOMPARE(Detail().DataGrid()->Cells(2, GridRow(row)), QString("4,5"));
        QCOMPARE(Detail().DataGridGetEditorProp(2, GridRow(row)).at(kOwnValueOption), shown);
        // Back to "Eigen waarde", cancelled: the row keeps the option it had, and nothing is a step.
        const int steps = window->UndoStack()->count();
        Detail().DataGridComboChange(2, GridRow(row), kOwnValueOption);
        QCOMPARE(askedStart, 6.0);
        QCOMPARE(Project().GetIndexValue("RcGevelIdx", kChoicePackage), 2);
        QCOMPARE(FacadeRc(Project(), kVoorgevel, kChoicePackage), 4.5);
        QCOMPARE(window->UndoStack()->count(), steps);
        QCOMPARE(Detail().DataGrid()->Cells(2, GridRow(row)), QString("4,5"));
    }

    // Escape in the real dialog, reached from the grid: the stored own value and the results stay.
    void escapeInTheOwnValueDialogKeepsTheValue() {
        const TMeasureRow& row = MeasureRowOf(TMeasure::RcDak);
        Detail().DataGridComboChange(2, GridRow(row), kOwnValueOption);
        QCOMPARE(Project().GetFloatIndexValue("RcDakValue", kChoicePackage), MiddleOwnValue(OwnValueInfo(TOwnValueList::RcDak)));
        const double own = Project().GetFloatIndexValue("RcDakValue", kChoicePackage);
        const QString epc = window->Results().Grid()->Cells(2, 1);
        Detail().OnAskOwnValue = [this](const TOwnValueInfo& info, double start) {
            return TInputForm(info, start, &Detail()).Execute();
        };
        QString start;
        AnswerNextDialog<TInputForm>([&](TInputForm* dialog) {
            start = dialog->ValueEdit()->text();
            QTest::keyClick(dialog->ValueEdit(), Qt::Key_Escape);
        });
        Detail().DataGridComboChange(2, GridRow(row), kOwnValueOption);
        QCOMPARE(start, FixedText(own, 1));
        QCOMPARE(Project().GetFloatIndexValue("RcDakValue", kChoicePackage), own);
        QCOMPARE(window->Results().Grid()->Cells(2, 1), epc);
    }

    // The dialog itself, typed into and answered with its buttons: OK returns the value (either
    // separator is the decimal one); a value outside the range is named and keeps the dialog
    // open; "Annuleren" returns nothing.
    void ownValueDialog_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("result");  // -1: nothing returned
        QTest::addColumn<QString>("problem");
        QTest::newRow("Rc inside") << int(TOwnValueList::RcDak) << "7,5" << "OK" << 7.5 << "";
        QTest::newRow("Rc with a point") << int(TOwnValueList::RcDak) << "6.5" << "OK" << 6.5 << "";
        QTest::newRow("Rc above the maximum") << int(TOwnValueList::RcDak) << "20" << "OK" << -1.0
                                              << "20 ligt buiten 3,5 tot en met 12,0.";
        QTest::newRow("U below the minimum") << int(TOwnValueList::Beglazing) << "0,1" << "OK" << -1.0
                                             << "0,1 ligt buiten 0,6 tot en met 2,2.";
        QTest::newRow("efficiency") << int(TOwnValueList::WTWRendement) << "0,85" << "OK" << 0.85 << "";
        QTest::newRow("PV cancelled") << int(TOwnValueList::PV) << "20" << "Annuleren" << -1.0 << "";
    }
    void ownValueDialog() {
        QFETCH(int, list);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(double, result);
        QFETCH(QString, problem);
        const TOwnValueInfo& info = OwnValueInfo(static_cast<TOwnValueList>(list));
        TInputForm dialog(info, info.Minimum + info.Step);
        QCOMPARE(dialog.windowTitle(), QString("Eigen invoer"));
        QVERIFY(dialog.RangeLabel()->text().startsWith("Toegestaan: "));
        QVERIFY(dialog.RangeLabel()->text().endsWith(QString::fromUtf8(info.Unit.data(), qsizetype(info.Unit.size()))));
        QString shownProblem;
        bool stayedOpen = false;
        AnswerNextDialog<TInputForm>([&](TInputForm* shown) {
            shown->ValueEdit()->selectAll();
            QTest::keyClicks(shown->ValueEdit(), typed);
            for (QPushButton* pushed : shown->findChildren<QPushButton*>())
                if (pushed->text() == button) pushed->click();
            stayedOpen = shown->isVisible();
            shownProblem = shown->Problem()->isVisible() ? shown->Problem()->text() : QString();
            if (stayedOpen) shown->reject();
        });
        const std::optional<double> entered = dialog.Execute();
        QCOMPARE(entered.value_or(-1.0), result);
        QCOMPARE(shownProblem, problem);
        QCOMPARE(stayedOpen, !problem.isEmpty());
    }

    // A heat pump takes the tap water along and locks its cell; the combination boiler gives it back.
    void heatGenerationFollowUps() {
        const TMeasureRow& heating = MeasureRowOf(TMeasure::Verwarming);
        const TMeasureRow& tap = MeasureRowOf(TMeasure::Tapwater);
        const TMeasureRow& cooling = MeasureRowOf(TMeasure::Koeling);
        Detail().DataGridComboChange(2, GridRow(heating), 1);
        QVERIFY(!Detail().DataGridCanEditCell(2, GridRow(tap)));
        QVERIFY(Detail().DataGridCanEditCell(1, GridRow(tap)));
        QCOMPARE(Detail().DataGrid()->Cells(2, GridRow(tap)), QString("Warmtepomp (bodem als bron)"));
        QCOMPARE(Detail().DataGridGetEditorProp(2, GridRow(cooling)).size(), 4);
        Detail().DataGridComboChange(2, GridRow(cooling), 3);
        QCOMPARE(Detail().DataGrid()->Cells(2, GridRow(cooling)), QString("Warmtepomp in zomerbedrijf"));
        Detail().DataGridComboChange(2, GridRow(heating), 0);
        QVERIFY(Detail().DataGridCanEditCell(2, GridRow(tap)));
        QCOMPARE(Project().GetTapwaterBron(kChoicePackage), 0);
        QCOMPARE(Detail().DataGrid()->Cells(2, GridRow(cooling)), QString("Niet aanwezig"));
    }

    // Heat recovery only with balanced ventilation: natural supply locks the cell and clears it.
    void ventilationFollowUps() {
        const TMeasureRow& system = MeasureRowOf(TMeasure::Ventilatie);
        const TMeasureRow& variant = MeasureRowOf(TMeasure::VentType);
        const TMeasureRow& recovery = MeasureRowOf(TMeasure::WTW);
        Detail().DataGridComboChange(1, GridRow(recovery), 2);
        Detail().DataGridComboChange(1, GridRow(system), 0);
        QVERIFY(!Detail().DataGridCanEditCell(1, GridRow(recovery)));
        QCOMPARE(Detail().DataGrid()->Cells(1, GridRow(recovery)), QString("Niet aanwezig"));
        QCOMPARE(Detail().DataGrid()->Cells(1, GridRow(variant)), QString("Natuurlijke toevoer en mechanische afvoer (C.1)"));
        QCOMPARE(Detail().DataGridGetEditorProp(1, GridRow(variant)).size(), 4);
        Detail().DataGridComboChange(1, GridRow(system), 1);
        QCOMPARE(Detail().DataGrid()->Cells(1, GridRow(variant)), QString("Gebalanceerde ventilatie met bypass (D.2b2)"));
        QCOMPARE(Detail().DataGridGetEditorProp(1, GridRow(variant)).size(), 5);
        QVERIFY(Detail().DataGridCanEditCell(1, GridRow(recovery)));
    }

    // The geometry is locked until "Aanpassen geometrie" is ticked; an edit reaches both packages.
    void geometry() {
        TplixGrid& geo = *Detail().GeoGrid();
        QCOMPARE(geo.Cells(0, 1), QString::fromUtf8("Gebruiksoppervlakte [m²]"));
        QCOMPARE(geo.Cells(2, 1), QString::fromUtf8("Ramen voorgevel [m²]"));
        for (int row = 1; row < 8; ++row)
            for (int col : {1, 3}) QVERIFY(!geo.CanEditCell(col, row));
        // A terraced house has no side facades: they show the empty text.
        QCOMPARE(geo.Cells(1, 6), QString("--"));
        window->OpenCategory(0);
        Master().GeometryCheck()->click();
        QVERIFY(Project().GetEditable());
        QVERIFY(geo.CanEditCell(1, 1));
        QVERIFY(geo.CanEditCell(3, 1));
        QVERIFY(!geo.CanEditCell(3, 7));  // a single dwelling: its number stays 1

        const double roofWindows = Project().GetRamenDak(kChoicePackage);
        const QString agAvBefore = Master().AgAvField()->text();
        geo.WriteEditedText(3, 1, "10");
        for (int p = 0; p < kPackageCount; ++p) {
            QCOMPARE(Project().GetRamenVoorGevel(p), 10.0);
            QCOMPARE(Project().GetRamenDak(p), roofWindows);
        }
        QCOMPARE(geo.Cells(3, 1), QString("10,00"));
        geo.WriteEditedText(1, 2, "60");
        QCOMPARE(Project().GetGrondVloerOpp(kChoicePackage), 60.0);
        QVERIFY(Master().AgAvField()->text() != agAvBefore);
        TRaveloProject expected;
        expected.Initialize();
        expected.SetEditable(true);
        ApplyGeometryEdit(expected, TGeometry::RamenVoorGevel, 10);
        ApplyGeometryEdit(expected, TGeometry::GrondVloerOpp, 60);
        CompareResultGrid(expected);

        // Text that is no number, or lies outside the range, is refused with a message; the
        // model keeps its value.
        QString message;
        AnswerMessage(0, &message);
        geo.WriteEditedText(3, 1, "abc");
        QCOMPARE(message, QString("Ramen voorgevel: \"abc\" ligt niet binnen 0 tot en met 99999 m²."));
        AnswerMessage(0, &message);
        geo.WriteEditedText(3, 1, "100000");
        QCOMPARE(message, QString("Ramen voorgevel: \"100000\" ligt niet binnen 0 tot en met 99999 m²."));
        QCOMPARE(geo.Cells(3, 1), QString("10,00"));
        QCOMPARE(Project().GetRamenVoorGevel(kReferencePackage), 10.0);

        Master().GeometryCheck()->click();
        QVERIFY(!Project().GetEditable());
        QVERIFY(!geo.CanEditCell(1, 1));
    }

    void numberOfDwellingsOnlyForAFlat() {
        window->OpenCategory(0);
        Master().GeometryCheck()->click();
        {
            // A single dwelling: the count cannot be edited, yet is drawn plainly; other locked
            // geometry is drawn read-only.
            TplixGrid& geo = *Detail().GeoGrid();
            QVERIFY(!geo.CanEditCell(3, 7));
            QCOMPARE(geo.BackgroundOf(3, 7), geo.palette().color(QPalette::Base));
            Master().GeometryCheck()->click();
            QCOMPARE(geo.BackgroundOf(1, 1), geo.ReadOnlyColor);
            QCOMPARE(geo.BackgroundOf(3, 7), geo.palette().color(QPalette::Base));
            Master().GeometryCheck()->click();
        }
        Master().TypeBox()->setCurrentIndex(kGalerijflat);
        QCOMPARE(Project().GetBuildingType(kChoicePackage), kGalerijflat);
        TplixGrid& geo = *Detail().GeoGrid();
        QVERIFY(geo.CanEditCell(3, 7));
        QCOMPARE(geo.Cells(3, 7), QString("36"));
        geo.WriteEditedText(3, 7, "12");
        QCOMPARE(Project().GetAantalWoningen(kReferencePackage), 12);
        QCOMPARE(Project().GetAantalWoningen(kChoicePackage), 12);
        QString message;
        AnswerMessage(0, &message);
        geo.WriteEditedText(3, 7, "1,5");
        QCOMPARE(geo.Cells(3, 7), QString("12"));
        QCOMPARE(message, QString("Aantal woningen: \"1,5\" ligt niet binnen 0 tot en met 99999."));
    }

    // A negative area typed into a cell is refused with a message naming the field and the
    // range; the cell keeps its value, and the grid takes the next edit.
    void aRefusedAreaLeavesTheGridWorking() {
        window->OpenCategory(0);
        Master().GeometryCheck()->click();
        QVERIFY(Project().GetEditable());
        TplixGrid& geo = *Detail().GeoGrid();
        const TGeometryCell& back = Cell("AchtergevelOpp");
        const double before = GeometryValue(Project(), TGeometry::AchtergevelOpp, kReferencePackage);
        const QString shown = geo.Cells(back.Column, back.Row);
        const QString epc = window->Results().Grid()->Cells(1, 1);
        QString message;
        AnswerMessage(0, &message);
        TypeIntoCell(geo, back.Column, back.Row, "-5");
        QCOMPARE(message, QString("Achtergevel: \"-5\" ligt niet binnen 0 tot en met 99999 m²."));
        QCOMPARE(geo.Cells(back.Column, back.Row), shown);
        QCOMPARE(GeometryValue(Project(), TGeometry::AchtergevelOpp, kReferencePackage), before);
        QCOMPARE(window->Results().Grid()->Cells(1, 1), epc);
        // Unticked and ticked again, and then a valid value: it is taken.
        Master().GeometryCheck()->click();
        Master().GeometryCheck()->click();
        TypeIntoCell(geo, back.Column, back.Row, "20");
        QCOMPARE(GeometryValue(Project(), TGeometry::AchtergevelOpp, kReferencePackage), 20.0);
        QCOMPARE(GeometryValue(Project(), TGeometry::AchtergevelOpp, kChoicePackage), 20.0);
        QCOMPARE(geo.Cells(back.Column, back.Row), QString("20,00"));
        QVERIFY(window->Results().Grid()->Cells(1, 1) != epc);
    }

    // Numbers typed as a user types them are never read ten times too large, and are shown with
    // the decimal comma whatever the machine's locale.
    void eitherDecimalSeparatorInTheGeometry_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma where the point is the separator") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "25,5"
                                                                << "25,50";
        QTest::newRow("point where the point is the separator") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "25.5"
                                                                << "25,50";
        QTest::newRow("point where the comma is the separator") << QLocale(QLocale::Dutch, QLocale::Netherlands) << "16.5"
                                                                << "16,50";
    }
    void eitherDecimalSeparatorInTheGeometry() {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const TGeometryCell& roof = Cell("DakOpp");
        {
            const test::TScopedDefaultLocale typing(locale);
            window->OpenCategory(0);
            Master().GeometryCheck()->click();
            TypeIntoCell(*Detail().GeoGrid(), roof.Column, roof.Row, typed);
        }
        QCOMPARE(GeometryValue(Project(), TGeometry::DakOpp, kChoicePackage), QLocale::c().toDouble(QString(typed).replace(',', '.')));
        QCOMPARE(Detail().GeoGrid()->Cells(roof.Column, roof.Row), shown);
    }

    // A locked cell says why and reads as muted; a heat generation that drops the cooling says so.
    void lockedRowsAndTheCoolingReset() {
        const TMeasureRow& heating = MeasureRowOf(TMeasure::Verwarming);
        const TMeasureRow& tap = MeasureRowOf(TMeasure::Tapwater);
        const TMeasureRow& cooling = MeasureRowOf(TMeasure::Koeling);
        TplixGrid& grid = *Detail().DataGrid();
        QVERIFY(grid.Item(2, GridRow(tap))->toolTip().isEmpty());
        Detail().DataGridComboChange(2, GridRow(heating), 1);
        QCOMPARE(grid.Item(2, GridRow(tap))->toolTip(), QString::fromUtf8(tap.Locked.data(), qsizetype(tap.Locked.size())));
        QVERIFY(!tap.Locked.empty());
        QCOMPARE(grid.Item(2, GridRow(tap))->foreground().color(), ComponentVisualizer().MutedTextColor);
        QVERIFY(grid.Item(1, GridRow(tap))->toolTip().isEmpty());
        Detail().DataGridComboChange(2, GridRow(cooling), 3);
        window->statusBar()->clearMessage();
        Detail().DataGridComboChange(2, GridRow(heating), 0);
        QVERIFY2(window->statusBar()->currentMessage().contains("koeling is teruggezet op \"Niet aanwezig\""),
                 qPrintable(window->statusBar()->currentMessage()));
        QVERIFY(grid.Item(2, GridRow(tap))->toolTip().isEmpty());
        // No cooling to drop: nothing said.
        window->statusBar()->clearMessage();
        Detail().DataGridComboChange(2, GridRow(heating), 1);
        QVERIFY(window->statusBar()->currentMessage().isEmpty());
    }

    // Choices, own values, geometry and the dwelling type undone and redone, with the results
    // following; undoing back to the saved state clears "Gewijzigd".
    void undoAndRedoAcrossASave() {
        QTemporaryDir dir;
        window->Document().SaveAs(dir.filePath("undo.qvl").toStdString());
        QVERIFY(!window->Document().Modified());
        const QString epcSaved = window->Results().Grid()->Cells(2, 1);
        const TMeasureRow& roof = MeasureRowOf(TMeasure::RcDak);
        Detail().DataGridComboChange(2, GridRow(roof), 3);
        const QString epcRoof = window->Results().Grid()->Cells(2, 1);
        QVERIFY(epcRoof != epcSaved);
        QCOMPARE(window->StatusPanel(1)->text(), QString("Gewijzigd"));
        QVERIFY(window->isWindowModified());
        Detail().DataGridComboChange(2, GridRow(MeasureRowOf(TMeasure::RcGevel)), kOwnValueOption);
        window->OpenCategory(0);
        Master().GeometryCheck()->click();
        Detail().GeoGrid()->WriteEditedText(3, 1, "10");
        Master().TypeBox()->setCurrentIndex(kVrijstaandeWoning);
        QCOMPARE(Project().GetBuildingType(kChoicePackage), kVrijstaandeWoning);

        QUndoStack& undo = *window->UndoStack();
        undo.undo();  // the type
        QCOMPARE(Project().GetBuildingType(kChoicePackage), 0);
        QCOMPARE(Master().TypeBox()->currentIndex(), 0);
        QCOMPARE(Project().GetRamenVoorGevel(kChoicePackage), 10.0);
        undo.undo();  // the window area
        QVERIFY(Project().GetRamenVoorGevel(kChoicePackage) != 10.0);
        undo.undo();  // "Aanpassen geometrie"
        QVERIFY(!Project().GetEditable());
        QVERIFY(!Master().GeometryCheck()->isChecked());
        undo.undo();  // the own value
        QCOMPARE(Project().GetRcGevel(kChoicePackage), 0);
        QCOMPARE(window->Results().Grid()->Cells(2, 1), epcRoof);
        QVERIFY(window->Document().Modified());
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);  // the roof
        QCOMPARE(Project().GetRcDak(kChoicePackage), 0);
        QCOMPARE(Detail().DataGrid()->Cells(2, GridRow(roof)), Q(ShownOptionText(Project(), roof, kChoicePackage)));
        QCOMPARE(window->Results().Grid()->Cells(2, 1), epcSaved);
        QVERIFY(!window->Document().Modified());
        QVERIFY(window->StatusPanel(1)->text().isEmpty());
        QVERIFY(!window->isWindowModified());

        QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Project().GetRcDak(kChoicePackage), 3);
        QCOMPARE(window->Results().Grid()->Cells(2, 1), epcRoof);
        QVERIFY(window->Document().Modified());
        for (int i = 0; i < 4; ++i) undo.redo();
        QCOMPARE(Project().GetBuildingType(kChoicePackage), kVrijstaandeWoning);
        // The type brings its own geometry, over the edited window area.
        QCOMPARE(Project().GetRamenVoorGevel(kChoicePackage), DefaultGeometry(kVrijstaandeWoning).RamenVoorGevel);
        TRaveloProject expected;
        expected.Initialize();
        ApplyMeasureChoice(expected, roof, 3, kChoicePackage);
        ApplyMeasureChoice(expected, MeasureRowOf(TMeasure::RcGevel), kOwnValueOption, kChoicePackage,
                           MiddleOwnValue(OwnValueInfo(TOwnValueList::RcGevel)));
        expected.SetEditable(true);
        ApplyGeometryEdit(expected, TGeometry::RamenVoorGevel, 10);
        expected.ApplyDwellingType(kVrijstaandeWoning);
        CompareResultGrid(expected);

        // A save is the new clean state.
        window->Files().Save();
        undo.undo();
        QVERIFY(window->Document().Modified());
        undo.redo();
        QVERIFY(!window->Document().Modified());
    }

    // Units beside the numbers; a flat's results are for the whole building.
    void unitsAndTheBuildingNote() {
        QVERIFY(Detail().DataGrid()->Cells(0, GridRow(MeasureRowOf(TMeasure::RcGevel))).endsWith(QString::fromUtf8("[m²·K/W]")));
        QVERIFY(Detail().DataGrid()->Cells(0, GridRow(MeasureRowOf(TMeasure::Beglazing))).endsWith(QString::fromUtf8("[W/m²·K]")));
        QCOMPARE(Detail().GeoGrid()->Cells(0, 1), QString::fromUtf8("Gebruiksoppervlakte [m²]"));
        QVERIFY(window->Results().BuildingNote()->isHidden());
        Master().TypeBox()->setCurrentIndex(kGalerijflat);
        QVERIFY(!window->Results().BuildingNote()->isHidden());
        QCOMPARE(window->Results().BuildingNote()->text(), QString("CO2 en kosten gelden voor het hele gebouw met 36 woningen."));
    }

    // Another type: its picture, its default geometry in the grid, both packages of that type.
    void dwellingType() {
        window->OpenCategory(0);
        Master().TypeBox()->setCurrentIndex(kVrijstaandeWoning);
        QCOMPARE(Master().PictureType(), kVrijstaandeWoning);
        for (int p = 0; p < kPackageCount; ++p) QCOMPARE(Project().GetBuildingType(p), kVrijstaandeWoning);
        QCOMPARE(Detail().GeoGrid()->Cells(1, 1), FixedText(DefaultGeometry(kVrijstaandeWoning).GebruiksOpp, 2));
        TRaveloProject expected;
        expected.Initialize();
        expected.ApplyDwellingType(kVrijstaandeWoning);
        CompareResultGrid(expected);
    }
};

RAVELO_QTEST(TestInputPanes)
#include "test_input_panes.moc"
