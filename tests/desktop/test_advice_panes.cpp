// The advice on the input pane: the drop-downs of the measures grid note what each option would
// do, recomputed after every choice, geometry edit and dwelling type; the best single changes.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "project/whatif.h"
#include "controls/number_text.h"
#include "controls/plix_grid.h"
#include "core/numbers.h"
#include "desktop/pane_window.h"
#include "desktop/qtest_main.h"
#include "project/input_choices.h"
#include "views/advice_panes.h"
#include "views/input_panes.h"

using namespace ravelo;

namespace {

void CompareTables(const TWhatIf& shown, const TWhatIf& expected) {
    QCOMPARE(shown.Current.EPC, expected.Current.EPC);
    QCOMPARE(shown.Current.KostenNetto, expected.Current.KostenNetto);
    QCOMPARE(shown.Measures.size(), expected.Measures.size());
    for (size_t m = 0; m < expected.Measures.size(); ++m) {
        QCOMPARE(shown.Measures[m].Row, expected.Measures[m].Row);
        QCOMPARE(shown.Measures[m].Options.size(), expected.Measures[m].Options.size());
        for (size_t o = 0; o < expected.Measures[m].Options.size(); ++o) {
            QCOMPARE(shown.Measures[m].Options[o].Figures.EPC, expected.Measures[m].Options[o].Figures.EPC);
            QCOMPARE(shown.Measures[m].Options[o].Figures.KostenNetto, expected.Measures[m].Options[o].Figures.KostenNetto);
        }
    }
}

}  // namespace

class TestAdvicePanes : public QObject {
    Q_OBJECT
    // Dutch numbers also while the rows of a data-driven check are made, before its window is.
    std::optional<test::TScopedDefaultLocale> dutch;
    std::unique_ptr<TRavelo_MainForm> window;

    TfrmM_Ravelo& Master() const { return *static_cast<TfrmM_Ravelo*>(window->MasterForm(0)); }
    TfrmD_Ravelo& Detail() const { return *Master().Detail(); }
    const TRaveloProject& Project() const { return *window->Project(); }

    // What the pane keeps against both packages tried afresh on the project as it is now.
    void EffectsMatchTheProject() {
        const auto expected = WhatIfBoth(Project(), window->CostTable());
        for (int p = 0; p < kPackageCount; ++p) {
            const TWhatIf* shown = Detail().Effects()->Table(p);
            QVERIFY(shown);
            CompareTables(*shown, expected[size_t(p)]);
        }
    }

    QComboBox* OpenDropDown(const TMeasureRow& row, int column) {
        TplixGrid& grid = *Detail().DataGrid();
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(GridRow(row), column));
        grid.edit(grid.model()->index(GridRow(row), column));
        return grid.findChild<QComboBox*>();
    }

private slots:
    void initTestCase() { dutch.emplace(QLocale(QLocale::Dutch, QLocale::Netherlands)); }
    void cleanupTestCase() { dutch.reset(); }
    void init() {
        window = ravelo::test::ShowWindowWithPanes();
        QVERIFY(window);
        window->OpenCategory(0);
    }
    void cleanup() { ravelo::test::CloseWindow(window); }

    // Each item keeps its text and notes its effect: differences for the other options, the
    // package's own figures for its own; green for a lower EPC, red for a higher one.
    void dropDownNotesTheEffects() {
        const TMeasureRow& row = MeasureRowOf(TMeasure::PV);
        QComboBox* combo = OpenDropDown(row, 2);
        QVERIFY(combo);
        const QStringList texts = Detail().DataGridGetEditorProp(2, GridRow(row));
        QCOMPARE(combo->count(), texts.size());
        const TWhatIf table = WhatIf(Project(), kChoicePackage, window->CostTable());
        const TMeasureEffects* effects = table.Find(TMeasure::PV);
        QVERIFY(effects);
        // No own value is stored: "Eigen waarde" is offered but not tried.
        QCOMPARE(int(effects->Options.size()), texts.size() - 1);
        QVERIFY(ComboNote(*combo, kOwnValueOption).Text.isEmpty());
        for (const TOptionEffect& option : effects->Options) {
            QCOMPARE(combo->itemText(option.Index), texts[option.Index]);
            const TComboNote note = ComboNote(*combo, option.Index);
            QCOMPARE(note.Text, EffectNote(option, table.Current).Text);
            if (option.Current) {
                QVERIFY(note.Text.startsWith("EPC " + FormatNumber(table.Current.EPC, 2) + "\t"));
                QVERIFY(note.Text.endsWith(FormatNumber(table.Current.KostenNetto, 0)));
            } else {
                QVERIFY(note.Text.startsWith("EPC " + FormatNumber(option.Figures.EPC, 2) + " (" +
                                             QString(option.DeltaEPC < 0 ? QChar(0x2212) : QChar('+'))));
                QCOMPARE(note.ColumnColors.value(0), QColor(option.DeltaEPC < 0 ? QColor(0, 120, 0) : QColor(185, 0, 0)));
            }
        }
        // More panels lower the EPC and cost more.
        const TComboNote most = ComboNote(*combo, 3);
        QVERIFY(most.Text.contains(QString("(") + QChar(0x2212)));
        QVERIFY(most.Text.endsWith(")") && most.Text.contains(" (+"));
        QVERIFY(!most.Bold);
    }

    // The figures an option gives, each followed by its difference in brackets, so that no
    // difference reads the other way; the EPC coloured by the EPC, the cost by the cost.
    void noteTexts_data() {
        QTest::addColumn<double>("epc");
        QTest::addColumn<double>("kosten");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("epcColour");
        QTest::addColumn<QColor>("costColour");
        QTest::addColumn<bool>("bold");
        const QColor green(0, 120, 0), red(185, 0, 0), grey(100, 100, 100);
        const QString nbsp(QChar(0x00A0)), minus(QChar(0x2212)), plusMinus(QChar(0x00B1));
        // The package: EPC 0,57, net cost 32 546,26.
        QTest::newRow("better, dearer") << 0.54 << 33383.66 << "EPC 0,54 (" + minus + "0,03)\t€ 33" + nbsp + "384 (+837)" << green << red << false;
        QTest::newRow("better, cheaper") << 0.47 << 31346.26 << "EPC 0,47 (" + minus + "0,10)\t€ 31" + nbsp + "346 (" + minus + "1" + nbsp + "200)"
                                         << green << green << true;
        QTest::newRow("better, free") << 0.56 << 32546.26 << "EPC 0,56 (" + minus + "0,01)\t€ 32" + nbsp + "546 (" + plusMinus + "0)"
                                      << green << grey << true;
        QTest::newRow("worse, cheaper") << 0.72 << 20646.26 << "EPC 0,72 (+0,15)\t€ 20" + nbsp + "646 (" + minus + "11" + nbsp + "900)"
                                        << red << green << false;
        QTest::newRow("same EPC") << 0.57 << 32835.26 << "EPC 0,57 (" + plusMinus + "0,00)\t€ 32" + nbsp + "835 (+289)" << grey << red << false;
    }
    void noteTexts() {
        QFETCH(double, epc);
        QFETCH(double, kosten);
        QFETCH(QString, text);
        QFETCH(QColor, epcColour);
        QFETCH(QColor, costColour);
        QFETCH(bool, bold);
        const TPackageFigures package{0.57, 2000, 32546.26};
        TOptionEffect option;
        option.Figures = {epc, 2000, kosten};
        option.DeltaEPC = AfrondenDecimalen(epc - package.EPC, 2);
        option.DeltaKosten = kosten - package.KostenNetto;
        const TComboNote note = EffectNote(option, package);
        QCOMPARE(note.Text, text);
        QCOMPARE(note.ColumnColors.value(0), epcColour);
        QCOMPARE(note.ColumnColors.value(1), costColour);
        QCOMPARE(note.Bold, bold);
    }

    // After a choice, a geometry edit and a dwelling type the effects are those of the new state;
    // the locked rows are not offered.
    void recomputedAfterEveryChange() {
        EffectsMatchTheProject();
        Detail().DataGridComboChange(2, GridRow(MeasureRowOf(TMeasure::Verwarming)), 1);
        EffectsMatchTheProject();
        QVERIFY(!Detail().Effects()->Table(kChoicePackage)->Find(TMeasure::Tapwater));
        QVERIFY(Detail().Effects()->Table(kReferencePackage)->Find(TMeasure::Tapwater));
        Master().GeometryCheck()->click();
        Detail().GeoGrid()->WriteEditedText(3, 1, "12");
        EffectsMatchTheProject();
        Master().TypeBox()->setCurrentIndex(4);
        EffectsMatchTheProject();
        // The choice package's own figures are the result grid's.
        QCOMPARE(FormatNumber(Detail().Effects()->Table(kChoicePackage)->Current.EPC, 2), window->Results().Grid()->Cells(2, 1));
    }

    void bestChangesWindow() {
        auto* button = Master().findChild<QPushButton*>("btnBestChanges");
        QVERIFY(button);
        button->click();
        auto* shown = Master().findChild<TBestChangesWindow*>();
        QVERIFY(shown && shown->isVisible());
        const TplixGrid& grid = *shown->Panel()->Grid();
        const auto rowOf = [&grid](const QString& text) {
            for (int row = 0; row < grid.RowCount(); ++row)
                if (grid.Cells(0, row) == text) return row;
            return -1;
        };
        const int perEuro = rowOf("Keuzepakket: meeste EPC-winst per euro");
        const int cheaper = rowOf("Keuzepakket: lagere EPC zonder meerkosten");
        QVERIFY(rowOf("Referentiepakket: meeste EPC-winst per euro") > 0);
        QVERIFY(perEuro > 0 && cheaper > perEuro);
        const TBestChanges best = BestChanges(*Detail().Effects()->Table(kChoicePackage), TBestChangesPanel::kShown);
        QVERIFY(!best.PerEuro.empty());
        QCOMPARE(cheaper - perEuro - 1, int(best.PerEuro.size()));
        QCOMPARE(grid.Cells(1, perEuro + 1), QString::fromStdString(best.PerEuro[0].Option.Shown));
        const TMeasureRow& taken = *best.PerEuro[0].Row;
        const QString takenCaption = QString::fromStdString(PlainCaption(taken.Caption));
        QCOMPARE(grid.Cells(0, perEuro + 1), takenCaption);

        // A choice refreshes the list: the best buy taken, it is no longer offered as a change.
        Detail().DataGridComboChange(2, GridRow(taken), best.PerEuro[0].Option.Index);
        const int after = rowOf("Keuzepakket: meeste EPC-winst per euro");
        for (int row = after + 1; row < grid.RowCount() && grid.Cells(0, row) != "Keuzepakket: lagere EPC zonder meerkosten"; ++row)
            QVERIFY(!(grid.Cells(1, row) == QString::fromStdString(best.PerEuro[0].Option.Shown) &&
                      grid.Cells(0, row) == takenCaption));
    }
};

RAVELO_QTEST(TestAdvicePanes)
#include "test_advice_panes.moc"
