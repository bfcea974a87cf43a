// The energy panes show what the calculation left in each package's model: primary energy per
// post, energy and CO2 per post and carrier, and the chart of primary energy.

#include <QScrollBar>
#include <QTest>

#include "controls/number_text.h"
#include "controls/plix_grid.h"
#include "desktop/pane_window.h"
#include "desktop/qtest_main.h"
#include "core/format_settings.h"
#include "model/project.h"
#include "project/input_choices.h"
#include "project/results.h"
#include "views/bar_chart.h"
#include "views/energy_panes.h"

using namespace ravelo;

namespace {

// CO2 factor per carrier in TEnergiedrager order, used to recompute the CO2 tables. A zero factor
// makes the carrier's CO2 zero whatever its energy.
constexpr double kCO2[kEnergiedragerCount] = {0.1569, 0.0506, 0.0877, 0.0, 0.0877, 0.0877};

// Energy of a post and carrier at system level, read straight from the model.
double PostEnergy(const TProjectData& p, int post, int e) {
    // Posts 0 to 2 read the carrier's value and add the auxiliary energy only to electricity.
    // Posts 3 to 5 have no carrier split and count wholly as electricity, so every other carrier
    // gives 0.
    const auto carrier = static_cast<TEnergiedrager>(e);
    const bool el = carrier == edElektr_0;
    switch (post) {
        case 0: return p.EH.GetWaarden(carrier)[0] + (el ? p.WHaux[0] : 0);
        case 1: return p.EW.GetWaarden(carrier)[0] + (el ? p.WWaux[0] : 0);
        case 2: return p.EC.GetWaarden(carrier)[0] + (el ? p.WCaux[0] : 0);
        case 3: return el ? p.ESC[0] : 0;
        case 4: return el ? p.EV[0] : 0;
        default: return el ? p.EL[0] : 0;
    }
}

// Formats with no decimals, in the same way the panes fill their cells.
QString Whole(double value) { return FormatNumber(value, 0); }

}  // namespace

class TestEnergyPanes : public QObject {
    Q_OBJECT
    std::unique_ptr<TRavelo_MainForm> window;

    // The energy panes belong to category 1, which init opens. Detail is the master pane's detail
    // pane.
    TfrmM_Energie& Master() const { return *static_cast<TfrmM_Energie*>(window->MasterForm(1)); }
    TfrmD_Energie& Detail() const { return *Master().Detail(); }
    const TRaveloProject& Project() const { return *window->Project(); }

private slots:
    // The choice package: a ground-source heat pump (no gas), balanced ventilation with heat
    // recovery, PV panels and better insulation.
    void init() {
        // Every test gets a fresh window with the same four choices in the choice package, so its
        // results do not depend on the order the tests run in; cleanup closes the window.
        window = ravelo::test::ShowWindowWithPanes();
        QVERIFY(window);
        test::Choose(*window, TMeasure::Verwarming, 1);
        test::Choose(*window, TMeasure::WTW, 2);
        test::Choose(*window, TMeasure::PV, 3);
        test::Choose(*window, TMeasure::RcGevel, 3);
        // Category 1 is opened after the choices so that the panes show results computed from
        // them.
        window->OpenCategory(1);
    }
    void cleanup() { ravelo::test::CloseWindow(window); }

    // Scrolled sideways at the default size, the 14-column tables keep their post names in view;
    // no carrier name is cut off.
    void tablesKeepTheRowNamesInView() {
        // At the first size for a 1280 by 800 screen, the 14 columns do not fit and a horizontal
        // scroll bar appears.
        window->resize(TRavelo_MainForm::FirstSize(QSize(1280, 800)));
        for (TplixGrid* grid : {Detail().EnergyGrid(), Detail().CO2Grid()}) {
            Detail().Pages()->setCurrentWidget(grid);
            // The page is laid out once it is shown.
            QTRY_VERIFY(grid->FrozenView() && grid->FrozenView()->isVisible());
            QTableView* frozen = grid->FrozenView();
            QTRY_COMPARE(frozen->columnWidth(0), grid->columnWidth(0));
            QVERIFY(frozen->isColumnHidden(2));
            QTRY_VERIFY(grid->horizontalScrollBar()->maximum() > 0);
            // Scrolled fully right, the grid's column 0 lies left of the viewport, but the frozen
            // view stays at the frame edge with its rows starting at 0.
            grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
            QVERIFY(grid->columnViewportPosition(0) < 0);
            QCOMPARE(frozen->geometry().left(), grid->frameWidth());
            QCOMPARE(frozen->visualRect(frozen->model()->index(4, 0)).left(), 0);
            // For every data column, the carrier name in row 1, measured with the grid's font,
            // must be narrower than the column.
            for (int col = 2; col < grid->ColCount(); ++col) {
                const QFontMetrics metrics(grid->font());
                QVERIFY2(metrics.horizontalAdvance(grid->Cells(col, 1)) < grid->columnWidth(col), qPrintable(grid->Cells(col, 1)));
            }
        }
    }

    // Column p + 1 holds package p, and rows 1 to 11 are compared with the model rounded to whole
    // numbers. The production row is negated. A positive EPprEPusEl shows the choice package's PV
    // panels produce energy.
    void masterPane() {
        const TplixGrid& grid = *Master().ResultGrid();
        QCOMPARE(grid.Cells(1, 0), QString("Energiegebruik\r\nReferentiepakket [MJ]"));
        QCOMPARE(grid.Cells(0, 11), QString("EP<sub>adm;tot</sub>"));
        for (int p = 0; p < kPackageCount; ++p) {
            const TProjectData& m = Project().Package(p);
            const double expected[] = {m.EHP.GetTotaal()[0] + m.WHauxP[0], m.EWP.GetTotaal()[0] + m.WWauxP[0],
                                       m.ECP.GetTotaal()[0] + m.WCauxP[0], m.ESCP[0], m.EVP[0], m.ELP[0],
                                       m.EPEPus.GetTotaal(), -m.EPprEPusEl, m.EPEPdel.GetTotaal(), m.EPTot, m.EPadmTot};
            for (int row = 1; row <= 11; ++row)
                QVERIFY2(grid.Cells(p + 1, row) == Whole(expected[row - 1]), qPrintable(QString("package %1 row %2").arg(p).arg(row)));
        }
        QVERIFY(Project().Package(kChoicePackage).EPprEPusEl > 0);
    }

    // Both tables, cell by cell, against the model; a post without a carrier split is electricity.
    void tables() {
        // Columns start at 2, with six per package and one per carrier: col = 2 + 6p + e, so
        // package 1 carrier 3 sits in column 11. The CO2 table puts the factor in row 2, so its
        // posts sit one row lower than in the MJ table.
        const TplixGrid& mj = *Detail().EnergyGrid();
        const TplixGrid& co2 = *Detail().CO2Grid();
        QCOMPARE(mj.Cells(2, 0), QString("Energiegebruik (systeemniveau)\r\nReferentiepakket\r\n[MJ]"));
        QCOMPARE(co2.Cells(8, 0), QString("Energiegebruik (systeemniveau)\r\nKeuzepakket\r\n[kg CO2]"));
        QCOMPARE(mj.Cells(5, 1), QString("hout, biomassa"));
        QCOMPARE(mj.Cells(13, 1), QString("externe koude"));
        for (int p = 0; p < kPackageCount; ++p) {
            const TProjectData& m = Project().Package(p);
            for (int e = 0; e < kEnergiedragerCount; ++e) {
                const auto carrier = static_cast<TEnergiedrager>(e);
                const int col = 2 + 6 * p + e;
                const double k = kCO2[e];
                // Only carrier 0 has a production value. For every other carrier the production
                // row must show 0.
                const double production = e == 0 ? -m.EprEPusEl : 0.0;
                const QByteArray where = QString("package %1 carrier %2").arg(p).arg(e).toUtf8();
                for (int post = 0; post < 6; ++post) {
                    QVERIFY2(mj.Cells(col, 2 + post) == Whole(PostEnergy(m, post, e)), where);
                    QVERIFY2(co2.Cells(col, 3 + post) == Whole(PostEnergy(m, post, e) * k), where);
                }
                QVERIFY2(mj.Cells(col, 8) == Whole(m.EEPdel.GetWaarde(carrier)), where);
                QVERIFY2(mj.Cells(col, 9) == Whole(production), where);
                // The factor is shown with four decimals, the other cells as whole numbers.
                QVERIFY2(co2.Cells(col, 2) == FormatNumber(k, 4), where);
                QVERIFY2(co2.Cells(col, 9) == Whole(m.EEPus.GetWaarde(carrier) * k), where);
                QVERIFY2(co2.Cells(col, 10) == Whole(production * k), where);
                QVERIFY2(co2.Cells(col, 11) == Whole(m.EEPdel.GetWaarde(carrier) * k), where);
            }
        }
        // The heat pump package burns no gas; wood has no CO2 factor; PV production is negative.
        for (int row = 2; row <= 9; ++row) QCOMPARE(mj.Cells(2 + 6 + 1, row), QString("0"));
        for (int row = 3; row <= 11; ++row) QCOMPARE(co2.Cells(2 + 6 + 1, row), QString("0"));
        QVERIFY(mj.Cells(2 + 1, 2) != QString("0"));  // the reference boiler does
        for (int row = 3; row <= 11; ++row) QCOMPARE(co2.Cells(2 + 3, row), QString("0"));
        QVERIFY(mj.Cells(8, 9).startsWith('-'));
        QVERIFY(co2.Cells(8, 10).startsWith('-'));
    }

    // The CO2 of the result grid is the sum of the delivered energy's CO2 over the carriers.
    void co2AgreesWithTheResultGrid() {
        // The sum is rounded half to even before formatting and must equal row 2 of package p in
        // the result grid.
        for (int p = 0; p < kPackageCount; ++p) {
            const TProjectData& m = Project().Package(p);
            double sum = 0;
            for (int e = 0; e < kEnergiedragerCount; ++e) sum += m.EEPdel.GetWaarde(static_cast<TEnergiedrager>(e)) * kCO2[e];
            QCOMPARE(window->Results().Grid()->Cells(p + 1, 2), Whole(RoundHalfEven(sum)));
        }
    }

    void chart() {
        // Eight bars per package, in category order. Each bar is its model value rounded to whole
        // hundreds, so it is a multiple of 100 and within 50 of that value. The PV bar is negative
        // for the choice package and 0 for the reference.
        const TPackageBarChart& chart = *Detail().Chart();
        QCOMPARE(chart.Categories(), (QStringList{"Totaal", "Verwarming", "Warm tapwater", "Koeling", "Zomercomfort",
                                                  "Ventilatoren", "Verlichting", "PV-panelen"}));
        QCOMPARE(chart.LegendTitle(), QString("Primair Energiebruik [MJ]"));
        for (int p = 0; p < kPackageCount; ++p) {
            const TProjectData& m = Project().Package(p);
            const double values[] = {m.EPEPdel.GetTotaal(), m.EHP.GetTotaal()[0] + m.WHauxP[0],
                                     m.EWP.GetTotaal()[0] + m.WWauxP[0], m.ECP.GetTotaal()[0] + m.WCauxP[0],
                                     m.ESCP[0], m.EVP[0], m.ELP[0], -m.EPprEPusEl};
            QCOMPARE(chart.BarCount(p), 8);
            for (int bar = 0; bar < 8; ++bar) {
                QCOMPARE(std::fmod(chart.Bar(p, bar), 100.0), 0.0);
                QVERIFY(std::abs(chart.Bar(p, bar) - values[bar]) <= 50.0);
            }
        }
        QVERIFY(chart.Bar(kChoicePackage, 7) < 0);
        QCOMPARE(chart.Bar(kReferencePackage, 7), 0.0);
    }

    // Whole hundreds, halves to the even hundred.
    void barRounding_data() {
        // Traced in hundreds: 1250 is 12.5 and goes to even 12, giving 1200. 1350 is 13.5 and goes
        // to 14, giving 1400. -1250 gives -1200, and 49 gives 0.
        QTest::addColumn<double>("megajoules");
        QTest::addColumn<double>("bar");
        QTest::newRow("below a half") << 1249.9 << 1200.0;
        QTest::newRow("half to even down") << 1250.0 << 1200.0;
        QTest::newRow("half to even up") << 1350.0 << 1400.0;
        QTest::newRow("negative half") << -1250.0 << -1200.0;
        QTest::newRow("small") << 49.0 << 0.0;
    }
    void barRounding() {
        QFETCH(double, megajoules);
        QFETCH(double, bar);
        QCOMPARE(EnergyBarHeight(megajoules), bar);
    }

    // A change on the input pane reaches the open energy panes with the next results.
    void refreshedAfterAChoice() {
        // Option 0 for heating is chosen on the input pane, category 0. Back in category 1, the
        // choice package's heating cell must show the recalculated value, not the one read before.
        const QString before = Master().ResultGrid()->Cells(2, 1);
        window->OpenCategory(0);
        test::Choose(*window, TMeasure::Verwarming, 0);
        window->OpenCategory(1);
        const TProjectData& m = Project().Package(kChoicePackage);
        QCOMPARE(Master().ResultGrid()->Cells(2, 1), Whole(m.EHP.GetTotaal()[0] + m.WHauxP[0]));
        QVERIFY(Master().ResultGrid()->Cells(2, 1) != before);
    }
};

RAVELO_QTEST(TestEnergyPanes)
#include "test_energy_panes.moc"
