/*
 * Builds the cost category's two panes. The detail pane's constructor lays out a tab widget with a
 * 24-row cost table, an own-value note, an area note and a bar chart, then configures the table in
 * set mode; only the extra-cost and subsidy cells of the two package columns are editable.
 * FillForm reads the host's comparison, writes each cost line into three columns, with "--" when
 * prices are incomplete, and redraws the bars and the own-value note. Entering an amount goes
 * through the host's Edit on the open comparison, and a refused edit refills the pane. The master
 * pane shows the overview lines of both packages in a read-only grid of fixed height.
 */
#include "views/cost_panes.h"

#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/number_text.h"
#include "controls/plix_grid.h"
#include "controls/visual_settings.h"
#include "costs/cost_comparison.h"
#include "project/comparison.h"
#include "project/open_comparison.h"
#include "project/presentation.h"
#include "project/ravelo_project.h"
#include "views/bar_chart.h"
#include "views/pane_host.h"
#include "views/pictures.h"

namespace ravelo {

namespace {

constexpr int kTableRows = 24;
constexpr int kExtraKostenRow = 16;
constexpr int kSubsidieRow = 22;
// Rows 7 and 17 are spanned across all columns as section headings; row 1 is not, since it also
// carries column headings.
constexpr int kHeadingRows[] = {1, 7, 17};

const char* const kCostHelp =
    "Op deze pagina vind u de kostenindicatie van het referentiepakket en het keuzepakket, zodat u de kosten met "
    "elkaar kunt vergelijken. De kosten zijn per maatregel weergegeven en geven zo meer inzicht in de opbouw van de "
    "kosten per pakket. U kunt zelf eventuele extra kosten voor de gebruikers of subsidies invoeren.";

// Only the reference and choice columns of the extra-cost and subsidy rows hold user amounts; the
// difference column is derived.
bool IsUserAmount(int column, int row) { return (column == 1 || column == 2) && (row == kExtraKostenRow || row == kSubsidieRow); }

// Decoded as UTF-8 so that the euro sign in the literals survives.
QString Euro(const char* text) { return QString::fromUtf8(text); }

const char* const kCostAreaNote =
    "De bouwkundige bedragen gelden voor de oppervlakten van de woning: wordt de geometrie aangepast, dan schalen "
    "vloer, gevel, dak, beglazing en zonwering mee met hun oppervlakte. Installaties zijn per woning geprijsd.";

}  // namespace

// ---------------------------------------------------------------------------------------------

TfrmD_Kosten::TfrmD_Kosten(TfrmM_Kosten* owner, IPaneHost* host) : TDetailForm(owner), FHost(host) {
    setObjectName("TfrmD_Kosten");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FPages = new QTabWidget(this);
    FCostGrid = new TplixGrid();
    FCostGrid->setObjectName("grdCostGrid");
    FChart = NewCostChart();
    // The table with a word on what its building amounts stand for.
    auto* table = new QWidget();
    auto* tableLayout = new QVBoxLayout(table);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(FCostGrid, 1);
    FOwnValueNote = new QLabel(table);
    FOwnValueNote->setObjectName("ownValueNote");
    FOwnValueNote->setWordWrap(true);
    FOwnValueNote->setContentsMargins(4, 2, 4, 2);
    FOwnValueNote->hide();
    tableLayout->addWidget(FOwnValueNote);
    auto* note = new QLabel(kCostAreaNote, table);
    note->setObjectName("costAreaNote");
    note->setWordWrap(true);
    note->setContentsMargins(4, 2, 4, 2);
    tableLayout->addWidget(note);
    FPages->addTab(table, "Tabel");
    FPages->addTab(FChart, "Grafiek");
    layout->addWidget(FPages, 1);
    layout->addWidget(HelpStrip(kCostHelp, this));

    // The bounds of a price of the cost table, as reading a project holds them: the grid refuses
    // an amount beyond them with its range.
    FAmountEditor.MinValue = -kMaxUserAmount;
    FAmountEditor.MaxValue = kMaxUserAmount;
    FAmountEditor.EmptyValue = 0;
    FAmountEditor.EmptyString = "--";
    FAmountEditor.NumberOfDecimals = 2;
    // FinishCreate runs before the table is shaped, so its empty-grid row count is then replaced
    // by kTableRows; the setup below runs in set mode, so its writes raise no change.
    FinishCreate();

    TSetScope writing(*this);
    TplixGrid& grid = *FCostGrid;
    grid.SetColCount(4);
    grid.SetRowCount(kTableRows);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    // Every row gets the cost row height, then the heading row is raised to 36.
    grid.SetUniformRowHeight(ComponentVisualizer().CostRowHeight);
    grid.SetRowHeight(0, 36);
    grid.SetColWidth(0, 228);
    for (int col = 1; col < 4; ++col) grid.horizontalHeader()->setSectionResizeMode(col, QHeaderView::Stretch);
    // SetCells takes column before row, so these set the headings of columns 1 to 3.
    grid.SetCells(1, 0, "Referentiepakket");
    grid.SetCells(2, 0, "Keuzepakket");
    grid.SetCells(3, 0, "Vergelijking");
    for (int row : kHeadingRows) grid.SetHeadingRow(row);
    grid.SetCells(0, 1, "Bouwkundig");
    grid.SetCells(1, 1, Euro("Kosten [€]"));
    grid.SetCells(2, 1, Euro("Kosten [€]"));
    grid.SetCells(3, 1, Euro("Verschil [€]"));
    grid.SetCells(0, 7, "Installaties");
    grid.setSpan(7, 0, 1, 4);
    grid.setSpan(17, 0, 1, 4);
    for (const TKostenRegel& line : kKostenTabel) grid.SetCells(0, line.Rij, line.Tekst);
    for (int row = 0; row < kTableRows; ++row)
        for (int col = 0; col < 4; ++col)
            grid.SetCellAlignment(col, row, row == 0 ? Qt::AlignCenter : col == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                                                   : Qt::AlignRight | Qt::AlignVCenter);
    for (int row : {1, 7}) grid.Item(0, row)->setFont(BoldFont(grid.font()));
    // Only user-amount cells get an editor; all other cells have none.
    grid.OnGetEditor = [this](int col, int row) -> TplixCellEditor* {
        return IsUserAmount(col, row) ? &FAmountEditor : nullptr;
    };
    grid.OnCanEditCell = [this](int col, int row) { return grdCostGridCanEditCell(col, row); };
    grid.OnCellValidate = [this](int col, int row) { grdCostGridCellValidate(col, row); };
    // An amount beyond the bounds of a price would give totals that are no number.
    grid.OnRefusedText = [this](int col, int row, const QString& text) {
        if (!FHost || !IsUserAmount(col, row)) return;
        FHost->ReportError(QString("%1: \"%2\" ligt niet binnen %3.")
                               .arg(row == kExtraKostenRow ? "Extra kosten" : "Subsidie", text,
                                    QString::fromStdString(UserAmountRangeText()))
                               .toStdString());
    };
}

bool TfrmD_Kosten::grdCostGridCanEditCell(int column, int row) const { return IsUserAmount(column, row); }

void TfrmD_Kosten::FillForm(const TRaveloProject* project) {
    FProject = project;
    if (!FProject || !FHost) return;
    TSetScope writing(*this);
    const TKostenVergelijking& costs = FHost->Comparison().Kosten;
    const bool prices = FHost->Comparison().PrijzenVolledig;
    const TPakketKosten* columns[] = {&costs.Referentie, &costs.Keuze, &costs.Verschil};
    for (const TKostenRegel& line : kKostenTabel) {
        for (int col = 1; col <= 3; ++col) {
            // The line's member pointer picks the same amount from each column's package costs:
            // column 1 reference, 2 choice, 3 difference.
            const double amount = columns[col - 1]->*line.Bedrag;
            // User cells are written as numbers, so the amount editor reads them back as values.
            if (IsUserAmount(col, line.Rij))
                FCostGrid->SetFloat(col, line.Rij, amount);
            else
                // Amounts without a whole cost table are no prices.
                FCostGrid->SetCells(col, line.Rij, prices ? FormatNumber(amount, 2) : QString("--"));
        }
    }
    ShowCostBars(*FChart, costs);
    QStringList priced;
    // Each package's own-value prices are prefixed with the package name; the note is hidden when
    // there are none.
    for (int p = 0; p < kPackageCount; ++p)
        for (const std::string& line : OwnValuePrices(*FProject, p))
            priced << QString::fromStdString(std::string(PackageName(p)) + ", " + line);
    FOwnValueNote->setText(priced.join("\n"));
    FOwnValueNote->setVisible(!priced.isEmpty());
}

TPackageBarChart* NewCostChart(QWidget* parent) { return new TPackageBarChart("Kosten in euro's ", "Kosten [euro's]", parent); }

void ShowCostBars(TPackageBarChart& chart, const TKostenVergelijking& costs) {
    QStringList bars;
    for (const char* bar : kKostenStaven) bars << bar;
    // The value axis uses the comparison's AsStap as its tick step.
    chart.SetBars(bars, {costs.StavenReferentie.begin(), costs.StavenReferentie.end()},
                  {costs.StavenKeuze.begin(), costs.StavenKeuze.end()}, costs.AsStap);
}

void TfrmD_Kosten::grdCostGridCellValidate(int column, int row) {
    if (!FProject || !FHost || !IsUserAmount(column, row)) return;
    const bool extra = row == kExtraKostenRow;
    // Column 1 gives package index 0 (reference) and column 2 index 1 (choice).
    const int Idx = column - 1;
    const double amount = FCostGrid->Float(column, row);
    // The new amount shows once the comparison has priced it; a refused one is shown as it was.
    const bool changed = FHost->Edit(std::string(extra ? "Extra kosten " : "Subsidies ") + PackageWord(Idx),
                                     [&](TOpenComparison& document) {
                                         return extra ? document.SetExtraCosts(Idx, amount) : document.SetSubsidies(Idx, amount);
                                     });
    // When the edit is refused, refilling puts the previous amount back in the cell.
    if (!changed) FillForm(FProject);
}

// ---------------------------------------------------------------------------------------------

TfrmM_Kosten::TfrmM_Kosten(IPaneHost* host, QWidget* parent) : TMasterForm(parent), FHost(host) {
    setObjectName("TfrmM_Kosten");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(new QLabel("Kosten in euro's", this));
    FGrid = new TplixGrid(this);
    FGrid->setObjectName("grdKosten");
    layout->addWidget(FGrid);
    layout->addStretch(1);
    FinishCreate();
    TSetScope writing(*this);
    // The detail pane is created within this pane's set scope and opens its own scope on itself.
    SetDetailForm(new TfrmD_Kosten(this, host));
    TplixGrid& grid = *FGrid;
    grid.SetColCount(3);
    grid.SetRowCount(7);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetEditingEnabled(false);
    const int rowHeight = ComponentVisualizer().RowHeight;
    grid.SetUniformRowHeight(rowHeight);
    grid.SetRowHeight(0, 52);
    grid.SetColWidth(0, 110);
    grid.SetColWidth(1, 110);
    grid.horizontalHeader()->setStretchLastSection(true);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A 52-pixel heading plus six data rows plus the frame fits all seven rows exactly, so both
    // scroll bars stay off.
    grid.setFixedHeight(52 + 6 * rowHeight + 2 * grid.frameWidth());
    grid.SetCells(1, 0, Euro("Kosten\r\nReferentiepakket\r\n[€]"));
    grid.SetCells(2, 0, Euro("Kosten\r\nKeuzepakket\r\n[€]"));
    for (int col = 1; col < 3; ++col) grid.SetCellAlignment(col, 0, Qt::AlignCenter);
    for (const TKostenRegel& line : kKostenOverzicht) {
        grid.SetCells(0, line.Rij, line.Tekst);
        for (int col = 1; col < 3; ++col) grid.SetCellAlignment(col, line.Rij, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TfrmM_Kosten::FillControls() {
    if (!Project() || !FHost) return;
    const TKostenVergelijking& costs = FHost->Comparison().Kosten;
    const bool prices = FHost->Comparison().PrijzenVolledig;
    for (const TKostenRegel& line : kKostenOverzicht) {
        // Without a complete cost table, both packages show "--" instead of amounts.
        FGrid->SetCells(1, line.Rij, prices ? FormatNumber(costs.Referentie.*line.Bedrag, 2) : QString("--"));
        FGrid->SetCells(2, line.Rij, prices ? FormatNumber(costs.Keuze.*line.Bedrag, 2) : QString("--"));
    }
}

}  // namespace ravelo
