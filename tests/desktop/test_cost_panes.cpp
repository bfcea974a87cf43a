// The cost panes: prices of the stored choices, the user's extra costs and subsidies per
// package, VAT, the extra cost in the result grid, and the bars of the chart.

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "controls/number_text.h"
#include "controls/plix_grid.h"
#include "app/message_dialog.h"
#include "costs/cost_table.h"
#include "desktop/modal.h"
#include "desktop/pane_window.h"
#include "desktop/qtest_main.h"
#include "project/input_choices.h"
#include "views/bar_chart.h"
#include "views/cost_panes.h"

using namespace ravelo;

namespace {

// Amounts as the panes write them: two decimals, a decimal comma and a no-break space between
// thousands.
QString Amount(const char* text) { return QString::fromUtf8(text).replace(' ', QChar(0x00A0)); }

}  // namespace

class TestCostPanes : public QObject {
    Q_OBJECT
    std::unique_ptr<TRavelo_MainForm> window;
    QTemporaryDir dir;

    TfrmM_Kosten& Master() const { return *static_cast<TfrmM_Kosten*>(window->MasterForm(2)); }
    TfrmD_Kosten& Detail() const { return *Master().Detail(); }
    TplixGrid& Table() const { return *Detail().CostGrid(); }
    const TRaveloProject& Project() const { return *window->Project(); }

    QStringList warnings;  // caption and text of the warning boxes that loading showed

    // A cost table of the given lines, read by the window; a short one is warned about.
    // The lines given, and as many lines without a price after them as a whole table has: the
    // worked amounts are prices. Unpadded, the table is short.
    void UseCostTable(QByteArray lines, bool padded = true) {
        const QString path = dir.filePath("kosten.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        while (padded && lines.count('\n') < kCostTableRows) lines += "0;0;0;0;0;0;geen prijs\n";
        file.write(lines);
        file.close();
        warnings.clear();
        if (lines.count('\n') < kCostTableRows)
            ravelo::test::AnswerNextDialog<TfrmMessageDialog>([this](TfrmMessageDialog* dialog) {
                warnings << dialog->windowTitle() << dialog->lblBody->text();
                dialog->ButtonArray[0]->click();
            });
        window->LoadCostTable(path.toStdString());
        window->ShowDocument();
    }

private slots:
    void init() {
        window = ravelo::test::ShowWindowWithPanes();
        QVERIFY(window);
        window->OpenCategory(2);
    }
    void cleanup() { ravelo::test::CloseWindow(window); }

    // A short table is warned of, and its amounts are shown as what they are: no prices.
    void shortCostTableIsWarnedInABox() {
        UseCostTable("1;2;3;4;5;6;gevel 0\n", false);
        QCOMPARE(warnings, QStringList({"Onvolledig bestand",
                                        dir.filePath("kosten.csv") +
                                            " heeft 1 van de 72 prijsregels; de laatste 71 ontbreken en die "
                                            "maatregelen kosten 0 euro"}));
        QCOMPARE(window->CostTable().getItemCount(), 1);
        QCOMPARE(window->Results().Grid()->Cells(2, 5), QString("--"));
        QCOMPARE(Table().Cells(1, 23), QString("--"));
        QCOMPARE(Master().SummaryGrid()->Cells(2, 6), QString("--"));
    }

    void layout() {
        QCOMPARE(Table().RowCount(), 24);
        QCOMPARE(Table().ColCount(), 4);
        QCOMPARE(Table().Cells(3, 0), QString("Vergelijking"));
        QCOMPARE(Table().Cells(3, 1), QString::fromUtf8("Verschil [€]"));
        QCOMPARE(Table().Cells(0, 23), QString("Kosten netto, incl. subsidie en BTW"));
        QCOMPARE(Master().SummaryGrid()->Cells(1, 0), QString::fromUtf8("Kosten\r\nReferentiepakket\r\n[€]"));
        QCOMPARE(Master().SummaryGrid()->Cells(0, 6), QString("Totaal netto"));
        // Only the user's amounts can be edited.
        for (int row = 0; row < 24; ++row)
            for (int col = 0; col < 4; ++col)
                QCOMPARE(Table().CanEditCell(col, row), (col == 1 || col == 2) && (row == 16 || row == 22));
        QCOMPARE(Detail().Chart()->LegendTitle(), QString("Kosten in euro's "));
    }

    // No prices: an extra cost of 1000 on the choice package costs 1190 with VAT; a
    // subsidy of 500 on the reference package lowers its net cost and raises the difference.
    void userAmountsWithoutPrices() {
        UseCostTable("");
        Table().WriteEditedText(2, 16, "1000");
        QCOMPARE(Project().GetFloatIndexValue("ExtraKosten", kChoicePackage), 1000.0);
        QCOMPARE(Project().GetFloatIndexValue("ExtraKosten", kReferencePackage), 0.0);
        QCOMPARE(Table().Cells(2, 16), QString("1000,00"));  // the amount editor: no thousands separator
        QCOMPARE(Table().Cells(1, 16), QString("--"));
        QCOMPARE(Table().Cells(2, 20), Amount("1 000,00"));
        QCOMPARE(Table().Cells(2, 21), Amount("1 000,00"));
        QCOMPARE(Table().Cells(2, 23), Amount("1 190,00"));
        QCOMPARE(Table().Cells(3, 23), Amount("1 190,00"));
        QCOMPARE(Project().MeerKosten(), 1190.0);
        QCOMPARE(window->Results().Grid()->Cells(2, 5), Amount("1 190,00"));
        QCOMPARE(Master().SummaryGrid()->Cells(2, 3), Amount("1 000,00"));
        QCOMPARE(Master().SummaryGrid()->Cells(2, 6), Amount("1 190,00"));

        Table().WriteEditedText(1, 22, "500");
        QCOMPARE(Project().GetFloatIndexValue("Subsidies", kReferencePackage), 500.0);
        QCOMPARE(Project().GetFloatIndexValue("Subsidies", kChoicePackage), 0.0);
        QCOMPARE(Table().Cells(1, 23), Amount("-500,00"));
        QCOMPARE(Table().Cells(3, 22), Amount("-500,00"));
        QCOMPARE(Table().Cells(3, 23), Amount("1 690,00"));
        QCOMPARE(window->Results().Grid()->Cells(2, 5), Amount("1 690,00"));
        QCOMPARE(Master().SummaryGrid()->Cells(1, 5), Amount("500,00"));

        // Text that is no amount is refused with a message; the stored amount stays.
        QString message;
        ravelo::test::AnswerMessage(0, &message);
        Table().WriteEditedText(2, 16, "veel");
        QCOMPARE(message, QString("Extra kosten: \"veel\" ligt niet binnen -10000000 tot en met 10000000 euro."));
        QCOMPARE(Project().GetFloatIndexValue("ExtraKosten", kChoicePackage), 1000.0);

        // The amounts are undone like any other edit, the prices following.
        window->UndoStack()->undo();
        QCOMPARE(Project().GetFloatIndexValue("Subsidies", kReferencePackage), 0.0);
        QCOMPARE(window->Results().Grid()->Cells(2, 5), Amount("1 190,00"));
        QCOMPARE(Table().Cells(1, 22), QString("--"));
        window->UndoStack()->redo();
        QCOMPARE(window->Results().Grid()->Cells(2, 5), Amount("1 690,00"));
    }

    // Amounts obey the bounds of a price of the cost table: beyond them the grid refuses the text
    // with a message and the stored amount stays; on them the amount is taken.
    void userAmountsWithinThePriceBounds() {
        UseCostTable("");
        Table().WriteEditedText(2, 16, "1000");
        const struct {
            int column, row;
            const char* text;
            const char* key;
            double stored;      // after the edit
            const char* message;  // empty: taken without one
        } cases[] = {
            {2, 16, "10000001", "ExtraKosten", 1000,
             "Extra kosten: \"10000001\" ligt niet binnen -10000000 tot en met 10000000 euro."},
            {2, 16, "1E308", "ExtraKosten", 1000,
             "Extra kosten: \"1E308\" ligt niet binnen -10000000 tot en met 10000000 euro."},
            {1, 22, "-10000000,01", "Subsidies", 0,
             "Subsidie: \"-10000000,01\" ligt niet binnen -10000000 tot en met 10000000 euro."},
            {2, 16, "10000000", "ExtraKosten", 10'000'000, ""},
            {1, 22, "-10000000", "Subsidies", -10'000'000, ""},
        };
        for (const auto& c : cases) {
            QString message;
            if (*c.message) ravelo::test::AnswerMessage(0, &message);
            Table().WriteEditedText(c.column, c.row, c.text);
            QCOMPARE(message, QString::fromUtf8(c.message));
            QCOMPARE(Project().GetFloatIndexValue(c.key, c.column - 1), c.stored);
        }
    }

    // Priced choices: facade option 0 costs 100,00 and option 1 250,50 for a terraced house, the
    // ground floor 40,00; nothing else has a price.
    //   reference: B = 100,00 + 40,00 = 140,00   netto = 140,00 x 1,19 = 166,60
    //   choice:    B = 250,50 + 40,00 = 290,50   netto = 290,50 x 1,19 = 345,695 -> 345,70
    //   FMeerKosten = 345,70 - 166,60 = 179,10
    void pricedChoices() {
        UseCostTable("100,00;0;0;0;0;0;gevel 0\n"
                     "250,50;0;0;0;0;0;gevel 1\n"
                     "0;0;0;0;0;0;gevel 2\n0;0;0;0;0;0;gevel 3\n0;0;0;0;0;0;gevel 4\n"
                     "40,00;0;0;0;0;0;vloer 0\n");
        test::Choose(*window, TMeasure::RcGevel, 1);
        const struct {
            int row;
            const char *reference, *choice, *difference;
        } expected[] = {
            {2, "40,00", "40,00", "0,00"},         {3, "100,00", "250,50", "150,50"},
            {4, "0,00", "0,00", "0,00"},           {8, "0,00", "0,00", "0,00"},
            {18, "140,00", "290,50", "150,50"},    {19, "0,00", "0,00", "0,00"},
            {21, "140,00", "290,50", "150,50"},    {23, "166,60", "345,70", "179,10"},
        };
        for (const auto& line : expected) {
            QCOMPARE(Table().Cells(1, line.row), Amount(line.reference));
            QCOMPARE(Table().Cells(2, line.row), Amount(line.choice));
            QCOMPARE(Table().Cells(3, line.row), Amount(line.difference));
        }
        QCOMPARE(window->Results().Grid()->Cells(2, 5), Amount("179,10"));
        QCOMPARE(Master().SummaryGrid()->Cells(1, 1), Amount("140,00"));
        QCOMPARE(Master().SummaryGrid()->Cells(2, 6), Amount("345,70"));
    }

    // Bars are whole amounts rounded up to a multiple of 50; "Netto" is before the subsidy.
    //   reference: extra 1201 -> 1250; bruto 1201 -> 1250; netto 1201 x 1,19 = 1429,19 -> 1450
    //   choice:    extra 1200 -> 1200; subsidy 80 -> 100; netto 1428 -> 1450
    void bars() {
        UseCostTable("");
        Table().WriteEditedText(1, 16, "1201");
        Table().WriteEditedText(2, 16, "1200");
        Table().WriteEditedText(2, 22, "80");
        const TPackageBarChart& chart = *Detail().Chart();
        QCOMPARE(chart.Categories(), (QStringList{"Bouwkundig", "Installaties", "Extra", "Bruto", "Subsidie", "Netto"}));
        const double reference[] = {0, 0, 1250, 1250, 0, 1450};
        const double choice[] = {0, 0, 1200, 1200, 100, 1450};
        for (int bar = 0; bar < 6; ++bar) {
            QCOMPARE(chart.Bar(0, bar), reference[bar]);
            QCOMPARE(chart.Bar(1, bar), choice[bar]);
        }
    }
};

RAVELO_QTEST(TestCostPanes)
#include "test_cost_panes.moc"
