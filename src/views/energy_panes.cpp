/*
 * Builds the energy result panes: a master pane with one fixed grid of primary energy per post and
 * the totals for both packages, and a detail pane whose tabs hold a bar chart and two tables of
 * energy and CO2 per post and carrier. The constructors lay out every grid frame once;
 * FillControls and FillForm only write cell texts, taken from PackageResult of each package of the
 * project. Both detail tables share one column scheme: two fixed columns, then the carriers of the
 * reference package, then those of the choice package. ShowEnergyBars computes the bar heights
 * under round-to-nearest and then restores the caller's rounding mode.
 */
#include "views/energy_panes.h"

#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cfenv>

#include "controls/number_text.h"
#include "controls/plix_grid.h"
#include "controls/visual_settings.h"
#include "core/format_settings.h"
#include "project/ravelo_project.h"
#include "project/results.h"
#include "views/bar_chart.h"
#include "views/pictures.h"

namespace ravelo {

namespace {

// Carrier e of package p sits at column 2 + p * kCarrierColumns + e, so the choice package's block
// starts right after the reference package's last carrier.
constexpr int kCarrierColumns = kEnergiedragerCount;
constexpr int kFirstCarrierColumn = 2;
constexpr int kTableColumns = kFirstCarrierColumn + 2 * kCarrierColumns;

const char* const kEnergyHelp =
    "Op deze pagina vind u de resultaten voor het energiegebruik en de CO2 emissie van uw referentiepakket en "
    "keuzepakket. Hiermee kunt u de pakketten met elkaar vergelijken. De resultaten zijn per energiepost weergegeven "
    "zodat u ze in meer detail kunt vergelijken.";

// Uses the view's size rather than a terminator, so a view that is not null-terminated converts
// correctly.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Column of a carrier of a package in the two tables.
int CarrierColumn(int package, int carrier) { return kFirstCarrierColumn + package * kCarrierColumns + carrier; }

void BoldRow(TplixGrid& grid, int row) { grid.SetRowBold(row, true); }

// The common frame of the MJ and the CO2 table: post names, package headings, carrier names.
void LayOutCarrierTable(TplixGrid& grid, int rows, const QString& unit) {
    // SetCells and SetCellAlignment take (column, row), while Qt's setSpan takes (row, column,
    // rowSpan, columnSpan); the calls below mix both orders.
    grid.SetColCount(kTableColumns);
    grid.SetRowCount(rows);
    // Row 0 holds the package headings and row 1 the carrier names, so data rows start at row 2.
    grid.SetFixedRows(2);
    grid.SetFixedCols(2);
    grid.SetEditingEnabled(false);
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.SetUniformRowHeight(ComponentVisualizer().RowHeight);
    // Tall enough for the three-line package heading written below.
    grid.SetRowHeight(0, 54);
    grid.SetRowHeight(1, 38);
    grid.SetColWidth(0, 150);
    // Zero width hides column 1; the span over rows 0–1 and columns 0–1 still covers it, so post
    // names in column 0 are the only visible fixed column.
    grid.SetColWidth(1, 0);
    for (int col = kFirstCarrierColumn; col < kTableColumns; ++col) grid.SetColWidth(col, 74);
    grid.setSpan(0, 0, 2, 2);
    grid.SetCells(0, 0, "Deelpost");
    const char* packages[] = {"Referentiepakket", "Keuzepakket"};
    for (int p = 0; p < 2; ++p) {
        const int first = CarrierColumn(p, 0);
        // Row 0 from the package's first carrier column, spanning every carrier of that package.
        grid.setSpan(0, first, 1, kCarrierColumns);
        grid.SetCells(first, 0, QString("Energiegebruik (systeemniveau)\r\n%1\r\n%2").arg(packages[p], unit));
        grid.SetCellAlignment(first, 0, Qt::AlignCenter);
        for (int e = 0; e < kCarrierColumns; ++e) {
            grid.SetCells(CarrierColumn(p, e), 1, Text(kCarrierNames[size_t(e)]));
            grid.SetCellAlignment(CarrierColumn(p, e), 1, Qt::AlignCenter);
        }
    }
    // Only the data rows are right-aligned; the heading rows keep their centred text.
    for (int row = 2; row < rows; ++row)
        for (int col = kFirstCarrierColumn; col < kTableColumns; ++col) grid.SetCellAlignment(col, row, Qt::AlignRight | Qt::AlignVCenter);
    // No carrier name is cut off, and the post names stay in view.
    for (int col = kFirstCarrierColumn; col < kTableColumns; ++col) grid.FitColumnToTexts(col, 74);
    grid.FreezeLeadingColumns(kFirstCarrierColumn);
}

}  // namespace

// Divides by 100, rounds, and scales back. For example 1250 MJ gives 12.5, rounds to 12 and yields
// 1200, while 1350 gives 13.5, rounds to 14 and yields 1400.
double EnergyBarHeight(double megajoules) { return RoundHalfEven(megajoules / 100.0) * 100.0; }

TPackageBarChart* NewEnergyChart(QWidget* parent) {
    return new TPackageBarChart("Primair Energiebruik [MJ]", "Energiebruik [MJ]", parent);
}

void ShowEnergyBars(TPackageBarChart& chart, const TPackageResult& reference, const TPackageResult& choice) {
    // Whole hundreds, halves to even, whatever rounding mode the process was left in.
    const int roundingMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // bars[0] is the reference package and bars[1] the choice package.
    std::vector<double> bars[2];
    for (int p = 0; p < 2; ++p) {
        const TPackageResult& r = p == 0 ? reference : choice;
        // This order must match the labels passed to SetBars; the first bar, labelled "Totaal",
        // shows Afgenomen.
        for (double value : {r.Afgenomen, r.Verwarming, r.WarmTapwater, r.Koeling, r.Zomercomfort, r.Ventilatoren,
                             r.Verlichting, r.PV})
            bars[p].push_back(EnergyBarHeight(value));
    }
    chart.SetBars({"Totaal", "Verwarming", "Warm tapwater", "Koeling", "Zomercomfort", "Ventilatoren", "Verlichting",
                   "PV-panelen"},
                  bars[0], bars[1]);
    std::fesetround(roundingMode);
}

// ---------------------------------------------------------------------------------------------

TfrmD_Energie::TfrmD_Energie(TfrmM_Energie* owner) : TDetailForm(owner) {
    setObjectName("TfrmD_Energie");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FPages = new QTabWidget(this);
    // Created without a parent; addTab gives the tab widget ownership.
    FChart = NewEnergyChart();
    FEnergyGrid = new TplixGrid();
    FEnergyGrid->setObjectName("grdEnergie");
    FCO2Grid = new TplixGrid();
    FCO2Grid->setObjectName("grdCO2");
    FPages->addTab(FChart, "Grafiek");
    FPages->addTab(FEnergyGrid, "Tabel");
    FPages->addTab(FCO2Grid, "CO2");
    layout->addWidget(FPages, 1);
    layout->addWidget(HelpStrip(kEnergyHelp, this));
    FinishCreate();

    // The grids below are laid out while this scope is held, which lasts until the constructor
    // returns.
    TSetScope writing(*this);
    // Ten rows: two heading rows, posts from row 2, "Totaal" at row 8 and production at row 9.
    // Rows 8 and 9 follow directly after the posts only while there are six posts.
    LayOutCarrierTable(*FEnergyGrid, 10, "[MJ]");
    for (int post = 0; post < kEnergyPostCount; ++post) FEnergyGrid->SetCells(0, 2 + post, Text(kEnergyPostNames[size_t(post)]));
    FEnergyGrid->SetCells(0, 8, "Totaal");
    BoldRow(*FEnergyGrid, 8);
    FEnergyGrid->SetRichText(0, 9, "Elek. productie (EP<sub>us</sub>)");

    // Twelve rows: the CO2 factor at row 2, posts from row 3, "Totaal" at row 9, production at row
    // 10 and M_CO2 at row 11.
    LayOutCarrierTable(*FCO2Grid, 12, "[kg CO2]");
    FCO2Grid->SetRichText(0, 2, "K<sub>CO2</sub> [kg/MJ]");
    for (int post = 0; post < kEnergyPostCount; ++post) FCO2Grid->SetCells(0, 3 + post, Text(kEnergyPostNames[size_t(post)]));
    FCO2Grid->SetCells(0, 9, "Totaal");
    BoldRow(*FCO2Grid, 9);
    FCO2Grid->SetRichText(0, 10, "Elek. productie (EP<sub>us</sub>)");
    FCO2Grid->SetRichText(0, 11, "M<sub>CO2</sub>");
}

void TfrmD_Energie::FillForm(const TRaveloProject* project) {
    // Without a project the grids and chart keep whatever they showed before.
    if (!project) return;
    const TPackageResult results[] = {PackageResult(project->Package(kReferencePackage)),
                                      PackageResult(project->Package(kChoicePackage))};
    ShowEnergyBars(*FChart, results[0], results[1]);

    // Production belongs only to the electricity carrier; every other carrier column shows 0 in
    // the production rows.
    constexpr size_t el = size_t(edElektr_0);
    for (int p = 0; p < 2; ++p) {
        const TPackageResult& r = results[p];
        for (int e = 0; e < kEnergiedragerCount; ++e) {
            const int col = CarrierColumn(p, e);
            const size_t at = size_t(e);
            const double k = kCO2PerMJ[at];
            for (int post = 0; post < kEnergyPostCount; ++post) {
                // MJ per post and carrier. Its CO2 cell is MJ times the carrier's factor, written
                // with no decimals; for example 1234 MJ × 0.0560 is 69.104, shown as 69.
                const double mj = r.PerDrager[size_t(post)][at];
                FEnergyGrid->SetCells(col, 2 + post, FormatNumber(mj, 0));
                FCO2Grid->SetCells(col, 3 + post, FormatNumber(mj * k, 0));
            }
            const double production = at == el ? r.Productie : 0.0;
            // The energy table's total row shows Geleverd, the CO2 total row (row 9) uses Gebruikt
            // × k, and M_CO2 (row 11) uses Geleverd × k.
            FEnergyGrid->SetCells(col, 8, FormatNumber(r.Geleverd[at], 0));
            FEnergyGrid->SetCells(col, 9, FormatNumber(production, 0));
            // The factor itself is shown with four decimals, so the rounded products above can be
            // checked against it.
            FCO2Grid->SetCells(col, 2, FormatNumber(k, 4));
            FCO2Grid->SetCells(col, 9, FormatNumber(r.Gebruikt[at] * k, 0));
            FCO2Grid->SetCells(col, 10, FormatNumber(production * k, 0));
            FCO2Grid->SetCells(col, 11, FormatNumber(r.Geleverd[at] * k, 0));
        }
    }
}

// ---------------------------------------------------------------------------------------------

TfrmM_Energie::TfrmM_Energie(QWidget* parent) : TMasterForm(parent) {
    setObjectName("TfrmM_Energie");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* caption = new QLabel("Resultaten (omgerekend naar primaire energie)", this);
    caption->setWordWrap(true);
    layout->addWidget(caption);
    FGrid = new TplixGrid(this);
    FGrid->setObjectName("grdEnergieGebruik");
    layout->addWidget(FGrid);
    layout->addStretch(1);
    FinishCreate();
    TSetScope writing(*this);
    // The detail pane is created inside the set scope, after FinishCreate.
    SetDetailForm(new TfrmD_Energie(this));
    TplixGrid& grid = *FGrid;
    grid.SetColCount(3);
    // One heading row plus the eleven value rows that FillControls writes.
    grid.SetRowCount(12);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetEditingEnabled(false);
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.setFocusPolicy(Qt::NoFocus);
    const int rowHeight = ComponentVisualizer().RowHeight;
    grid.SetUniformRowHeight(rowHeight);
    grid.SetRowHeight(0, 56);
    grid.SetColWidth(0, 140);
    grid.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid.horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With scrollbars off, this height must show the header row plus all eleven rows; a change to
    // the row count must change it too.
    grid.setFixedHeight(56 + 11 * rowHeight + 2 * grid.frameWidth());
    grid.SetCells(0, 0, "Deelpost");
    grid.SetCells(1, 0, "Energiegebruik\r\nReferentiepakket [MJ]");
    grid.SetCells(2, 0, "Energiegebruik\r\nKeuzepakket [MJ]");
    for (int col = 0; col < 3; ++col) grid.SetCellAlignment(col, 0, Qt::AlignCenter);
    // Posts take rows 1 to 6, which places "Totaal" at row 7 only when there are six posts.
    for (int post = 0; post < kEnergyPostCount; ++post) grid.SetCells(0, 1 + post, Text(kEnergyPostNames[size_t(post)]));
    grid.SetCells(0, 7, "Totaal");
    grid.SetRichText(0, 8, "Geproduceerd (EP<sub>us</sub>)");
    grid.SetCells(0, 9, "Afgenomen energie");
    grid.SetRichText(0, 10, "EP<sub>tot</sub>");
    grid.SetRichText(0, 11, "EP<sub>adm;tot</sub>");
    for (int row : {7, 9, 10}) BoldRow(grid, row);
    for (int row = 1; row < 12; ++row)
        for (int col = 1; col < 3; ++col) grid.SetCellAlignment(col, row, Qt::AlignRight | Qt::AlignVCenter);
}

void TfrmM_Energie::FillControls() {
    const TRaveloProject* project = Project();
    if (!project) return;
    // Column p + 1 per package; the grid has three columns, so this holds for two packages.
    for (int p = 0; p < kPackageCount; ++p) {
        const TPackageResult r = PackageResult(project->Package(p));
        // The order of values must follow the row captions set in the constructor: values[row - 1]
        // goes to grid row row.
        const double values[] = {r.Verwarming, r.WarmTapwater, r.Koeling, r.Zomercomfort, r.Ventilatoren, r.Verlichting,
                                 r.Totaal,     r.PV,           r.Afgenomen, r.EPtot,      r.EPadmTot};
        for (int row = 1; row <= 11; ++row) FGrid->SetCells(p + 1, row, FormatNumber(values[row - 1], 0));
    }
}

}  // namespace ravelo
