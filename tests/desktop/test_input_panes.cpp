// The input panes: every measure choice and geometry edit reaches the package it belongs to
// through the comparison project, and the result grid shows the recalculated packages.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>

#include "controls/number_text.h"
#include "controls/plix_grid.h"
#include "controls/validate_edit.h"
#include "desktop/modal.h"
#include "desktop/pane_window.h"
#include "desktop/qtest_main.h"
#include "model/envelope.h"
#include "core/format_settings.h"
#include "model/project.h"
#include "project/input_choices.h"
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

}  // namespace

class TestInputPanes : public QObject {
    Q_OBJECT
    std::unique_ptr<TRavelo_MainForm> window;

    TfrmM_Ravelo& Master() const { return *static_cast<TfrmM_Ravelo*>(window->MasterForm(0)); }
    TfrmD_Ravelo& Detail() const { return *Master().Detail(); }
    TRaveloProject& Project() const { return *window->Project(); }

    // The result grid against packages calculated apart from the screen.
    void CompareResultGrid(TRaveloProject& expected) {
        expected.CalculateBoth();
        const TPackageResult reference = PackageResult(expected.Package(kReferencePackage));
        const TPackageResult choice = PackageResult(expected.Package(kChoicePackage));
        const TplixGrid& grid = *window->ResultGrid();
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
        QCOMPARE(data.Cells(0, 3), QString("R<sub>c</sub> gevels"));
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
            if (row.Row == 0) continue;
            for (int p = 0; p < kPackageCount; ++p) {
                const int column = p + 1;
                const int other = 1 - p;
                QVERIFY2(Detail().DataGridCanEditCell(column, row.Row), KeyName(row.Key).data());
                const QStringList options = Detail().DataGridGetEditorProp(column, row.Row);
                QVERIFY(!options.isEmpty());
                const int initial = Project().GetIndexValue(row.Key, p);
                for (int i = 0; i < options.size(); ++i) {
                    const int otherBefore = Project().GetIndexValue(row.Key, other);
                    Detail().DataGridComboChange(column, row.Row, i);
                    std::optional<double> own;
                    if (row.OwnValue && i == kOwnValueOption) own = MiddleOwnValue(OwnValueInfo(*row.OwnValue));
                    ApplyMeasureChoice(expected, row, i, p, own);

                    const QByteArray where = QString("%1 package %2 option %3").arg(Q(std::string(KeyName(row.Key)))).arg(p).arg(i).toUtf8();
                    QVERIFY2(Project().GetIndexValue(row.Key, p) == i, where);
                    QVERIFY2(Project().GetIndexValue(row.Key, other) == otherBefore, where);
                    QVERIFY2(Detail().DataGrid()->Cells(column, row.Row) == Q(ShownText(Project(), row, p)), where);
                    CompareResultGrid(expected);
                }
                // Back to the template's option, so that the rows that depend on this one stay editable.
                Detail().DataGridComboChange(column, row.Row, initial);
                ApplyMeasureChoice(expected, row, initial, p);
            }
        }
        CompareResultGrid(expected);
    }

    // The drop-down of the cell, opened and chosen from as a user does.
    void choosingFromTheDropDown() {
        TplixGrid& grid = *Detail().DataGrid();
        const TMeasureRow& rc = MeasureRowOf(TMeasure::RcDak);
        const QString epcBefore = window->ResultGrid()->Cells(2, 1);
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(rc.Row, 2));
        grid.edit(grid.model()->index(rc.Row, 2));
        auto* combo = grid.findChild<QComboBox*>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 5);
        QCOMPARE(combo->currentText(), grid.Cells(2, rc.Row));
        combo->setCurrentIndex(3);
        emit combo->activated(3);
        QCOMPARE(Project().GetRcDak(kChoicePackage), 3);
        QCOMPARE(Project().GetRcDak(kReferencePackage), 0);
        QCOMPARE(grid.Cells(2, rc.Row), combo->itemText(3));
        // A better roof lowers the choice package's EPC.
        QVERIFY(QLocale().toDouble(window->ResultGrid()->Cells(2, 1)) < QLocale().toDouble(epcBefore));
        QCOMPARE(window->ResultGrid()->Cells(1, 1), epcBefore);
    }

    // The own facade Rc reaches the four facades of that package only; a cancelled dialog takes
    // option 0's value; another option drops the own value.
    void ownValue() {
        const TMeasureRow& row = MeasureRowOf(TMeasure::RcGevel);
        double askedStart = 0;
        Detail().OnAskOwnValue = [&](const TOwnValueInfo&, double start) {
            askedStart = start;
            return 6.0;
        };
        Detail().DataGridComboChange(2, row.Row, kOwnValueOption);
        QCOMPARE(askedStart, 3.5);  // no own value yet: the dialog starts at its minimum
        QCOMPARE(Project().GetFloatIndexValue("RcGevelValue", kChoicePackage), 6.0);
        for (int facade : {kVoorgevel, kAchtergevel, kLinkergevel, kRechtergevel}) {
            QCOMPARE(FacadeRc(Project(), facade, kChoicePackage), 6.0);
            QCOMPARE(FacadeRc(Project(), facade, kReferencePackage), 3.5);
        }
        // "%4.1f" in the kernel's number format.
        const QString shown = QString("Eigen waarde (  6") + QChar(FormatSettings().DecimalSeparator) + "0 )";
        QCOMPARE(Detail().DataGrid()->Cells(2, row.Row), shown);
        QCOMPARE(Detail().DataGridGetEditorProp(2, row.Row).at(kOwnValueOption), shown);
        QCOMPARE(Detail().DataGridGetEditorProp(1, row.Row).at(kOwnValueOption), QString("Eigen waarde"));

        // Asked again, the dialog starts at the stored value; cancelled, option 0's value holds.
        Detail().OnAskOwnValue = [&](const TOwnValueInfo&, double start) {
            askedStart = start;
            return -1.0;
        };
        Detail().DataGridComboChange(2, row.Row, kOwnValueOption);
        QCOMPARE(askedStart, 6.0);
        QCOMPARE(Project().GetFloatIndexValue("RcGevelValue", kChoicePackage), 3.5);
        QCOMPARE(FacadeRc(Project(), kVoorgevel, kChoicePackage), 3.5);

        Detail().DataGridComboChange(2, row.Row, 2);
        QCOMPARE(Project().GetFloatIndexValue("RcGevelValue", kChoicePackage), -1.0);
        QCOMPARE(Detail().DataGrid()->Cells(2, row.Row), QString("4.5"));
    }

    // The dialog itself: typing outside the row's range is refused, so the start value stays;
    // OK returns the value, closing it otherwise returns -1.
    void ownValueDialog_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<double>("result");
        QTest::newRow("Rc inside") << int(TOwnValueList::RcDak) << "7,5" << true << 7.5;
        QTest::newRow("Rc above the maximum") << int(TOwnValueList::RcDak) << "20" << true << 4.0;
        QTest::newRow("U below the minimum") << int(TOwnValueList::Beglazing) << "0,1" << true << 0.8;
        QTest::newRow("efficiency") << int(TOwnValueList::WTWRendement) << "0,85" << true << 0.85;
        QTest::newRow("PV cancelled") << int(TOwnValueList::PV) << "20" << false << -1.0;
    }
    void ownValueDialog() {
        QFETCH(int, list);
        QFETCH(QString, typed);
        QFETCH(bool, confirm);
        QFETCH(double, result);
        const TOwnValueInfo& info = OwnValueInfo(static_cast<TOwnValueList>(list));
        TInputForm dialog(info, info.Minimum + info.Step);
        QCOMPARE(dialog.windowTitle(), QString("Eigen invoer"));
        QCOMPARE(dialog.SpinEdit()->singleStep(), info.Step);
        AnswerNextDialog<TInputForm>([&](TInputForm* shown) {
            shown->SpinEdit()->selectAll();
            QTest::keyClicks(shown->SpinEdit(), typed);
            shown->SpinEdit()->interpretText();
            if (confirm)
                shown->accept();
            else
                shown->reject();
        });
        QCOMPARE(dialog.Execute(), result);
    }

    // A heat pump takes the tap water along and locks its cell; the combination boiler gives it back.
    void heatGenerationFollowUps() {
        const TMeasureRow& heating = MeasureRowOf(TMeasure::Verwarming);
        const TMeasureRow& tap = MeasureRowOf(TMeasure::Tapwater);
        const TMeasureRow& cooling = MeasureRowOf(TMeasure::Koeling);
        Detail().DataGridComboChange(2, heating.Row, 1);
        QVERIFY(!Detail().DataGridCanEditCell(2, tap.Row));
        QVERIFY(Detail().DataGridCanEditCell(1, tap.Row));
        QCOMPARE(Detail().DataGrid()->Cells(2, tap.Row), QString("Warmtepomp (bodem als bron)"));
        QCOMPARE(Detail().DataGridGetEditorProp(2, cooling.Row).size(), 4);
        Detail().DataGridComboChange(2, cooling.Row, 3);
        QCOMPARE(Detail().DataGrid()->Cells(2, cooling.Row), QString("Warmtepomp in zomerbedrijf"));
        Detail().DataGridComboChange(2, heating.Row, 0);
        QVERIFY(Detail().DataGridCanEditCell(2, tap.Row));
        QCOMPARE(Project().GetTapwaterBron(kChoicePackage), 0);
        QCOMPARE(Detail().DataGrid()->Cells(2, cooling.Row), QString("Niet aanwezig"));
    }

    // Heat recovery only with balanced ventilation: natural supply locks the cell and clears it.
    void ventilationFollowUps() {
        const TMeasureRow& system = MeasureRowOf(TMeasure::Ventilatie);
        const TMeasureRow& variant = MeasureRowOf(TMeasure::VentType);
        const TMeasureRow& recovery = MeasureRowOf(TMeasure::WTW);
        Detail().DataGridComboChange(1, recovery.Row, 2);
        Detail().DataGridComboChange(1, system.Row, 0);
        QVERIFY(!Detail().DataGridCanEditCell(1, recovery.Row));
        QCOMPARE(Detail().DataGrid()->Cells(1, recovery.Row), QString("Niet aanwezig"));
        QCOMPARE(Detail().DataGrid()->Cells(1, variant.Row), QString("Natuurlijke toevoer en mechanische afvoer (C.1)"));
        QCOMPARE(Detail().DataGridGetEditorProp(1, variant.Row).size(), 4);
        Detail().DataGridComboChange(1, system.Row, 1);
        QCOMPARE(Detail().DataGrid()->Cells(1, variant.Row), QString("Gebalanceerde ventilatie met bypass (D.2b2)"));
        QCOMPARE(Detail().DataGridGetEditorProp(1, variant.Row).size(), 5);
        QVERIFY(Detail().DataGridCanEditCell(1, recovery.Row));
    }

    // The geometry is locked until "Aanpassen geometrie" is ticked; an edit reaches both packages.
    void geometry() {
        TplixGrid& geo = *Detail().GeoGrid();
        QCOMPARE(geo.Cells(0, 1), QString("Gebruiksoppervlakte"));
        QCOMPARE(geo.Cells(2, 1), QString("Ramen voorgevel"));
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

        // Text that is no number, or lies outside the range, is refused; the model keeps its value.
        geo.WriteEditedText(3, 1, "abc");
        geo.WriteEditedText(3, 1, "100000");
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
        geo.WriteEditedText(3, 7, "1,5");
        QCOMPARE(geo.Cells(3, 7), QString("12"));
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
