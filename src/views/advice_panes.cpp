/*
 * Shows what-if effects in two places: as notes on each measure drop-down item, and as the best
 * single changes per package in a grid window. TWhatIfEffects holds a pointer to the comparison's
 * tables and emits Changed on every Show or Clear. Notes and EffectNote read those tables to build
 * one note per drop-down item. TBestChangesPanel rebuilds its grid from them on each Changed and
 * keeps, per grid row, the change that row stands for. TBestChangesWindow reads that change for
 * the current row, both to enable "Toepassen" and to hand the change to OnApply.
 */
#include "views/advice_panes.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QLabel>
#include <QVBoxLayout>
#include <cctype>

#include "controls/number_text.h"
#include "controls/plix_grid.h"
#include "core/dutch_number.h"
#include "project/comparison_tables.h"
#include "project/presentation.h"

namespace ravelo {

namespace {

// Text colours for a difference: kBetter when lower, kWorse when higher, kSame when within the
// tolerance passed to the colour lambda in EffectNote.
const QColor kBetter(0, 120, 0);
const QColor kWorse(185, 0, 0);
const QColor kSame(100, 100, 100);
// Must match the number of entries in the constructor's columns array and the headings of
// BestChangesTable.
constexpr int kColumns = 5;

// "Meeste EPC-winst per euro" after "Keuzepakket: ".
std::string Lowered(std::string text) {
    // Only the first byte is lowered, so "Meeste EPC-winst per euro" becomes "meeste EPC-winst per
    // euro" and the acronym stays upper case; the cast keeps std::tolower from getting a negative
    // char value.
    if (!text.empty()) text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void TWhatIfEffects::Show(const TWhatIfTables& tables) {
    // Only the address is kept, so the tables must stay alive until the next Show or Clear.
    FTables = &tables;
    emit Changed();
}

void TWhatIfEffects::Clear() {
    FTables = nullptr;
    emit Changed();
}

const TWhatIf* TWhatIfEffects::Table(int Idx) const { return FTables ? FTables->Table(Idx) : nullptr; }

QList<TComboNote> TWhatIfEffects::Notes(const TMeasureRow& row, int Idx, int items) const {
    // Every item starts with a default note; items whose option was not tried keep it.
    QList<TComboNote> notes(items);
    const TWhatIf* table = Table(Idx);
    const TMeasureEffects* effects = table ? table->Find(row.Measure) : nullptr;
    // No tables, no table for Idx, or no effects for this row's measure: all notes stay default.
    if (!effects) return notes;
    // Option indices outside 0..items-1 are skipped, so a drop-down with fewer items never gets
    // written past its end.
    for (const TOptionEffect& option : effects->Options)
        if (option.Index >= 0 && option.Index < items)
            notes[option.Index] = EffectNote(option, table->Current, table->PrijzenVolledig);
    return notes;
}

TComboNote EffectNote(const TOptionEffect& option, const TPackageFigures& current, bool prices) {
    const QString cost = [&] {
        // Without whole prices no cost is shown at all, not even for the package's own option.
        if (!prices) return QString("€ --");
        return option.Current ? QString::fromStdString("€ " + DutchNumber(current.KostenNetto, 0))
                              : QString::fromStdString("€ " + WithDifference(option.Figures.KostenNetto, option.DeltaKosten, 0));
    }();
    // The package's own option gets its absolute figures with no differences and no column
    // colours.
    if (option.Current) return {"EPC " + QString::fromStdString(DutchNumber(current.EPC, 2)) + "\t" + cost, QColor(), false};
    // The figure the option gives, its difference to the package in brackets; each coloured by
    // whether it is better or worse for the adviser.
    const auto colour = [](double difference, double same) {
        // A difference counts as better or worse only beyond the tolerance: with same 0.005 a cost
        // difference of -0.004 is kSame, -0.006 is kBetter.
        return difference < -same ? kBetter : difference > same ? kWorse : kSame;
    };
    TComboNote note{"EPC " + QString::fromStdString(WithDifference(option.Figures.EPC, option.DeltaEPC, 2)) + "\t" + cost,
                    QColor(), LowersEpcAtNoExtraCost(option)};
    // The EPC is compared exactly (tolerance 0); the cost uses half a cent, and is grey when
    // prices are missing.
    note.ColumnColors = {colour(option.DeltaEPC, 0.0), prices ? colour(option.DeltaKosten, 0.005) : kSame};
    return note;
}

// ---------------------------------------------------------------------------------------------

TBestChangesPanel::TBestChangesPanel(const TWhatIfEffects& effects, QWidget* parent) : QWidget(parent), FEffects(effects) {
    setObjectName("BestChanges");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TplixGrid(this);
    FGrid->setObjectName("grdBestChanges");
    FGrid->SetEditingEnabled(false);
    FGrid->SetColCount(kColumns);
    FGrid->SetFixedRows(1);
    FGrid->SetFixedCols(0);
    FGrid->SetDefaultRowHeight(22);
    // Only the headings row exists until Refresh adds the package rows.
    FGrid->SetRowCount(1);
    // Fixed widths, so that the rows are as high as their texts wrapped in them.
    const struct {
        const char* Heading;
        int Width;
    } columns[kColumns] = {{"Maatregel", 150}, {"Optie", 230}, {"EPC", 100}, {"Kosten", 130}, {"", 110}};
    // The headings are those of the table every other place shows.
    const TComparisonTable empty = BestChangesTable(TWhatIf{}, 0);
    QFont bold = FGrid->font();
    bold.setBold(true);
    for (int col = 0; col < kColumns; ++col) {
        // SetCells and Item take the column first, then the row.
        FGrid->SetCells(col, 0, QString::fromStdString(empty.Columns[size_t(col)]));
        FGrid->Item(col, 0)->setFont(bold);
        FGrid->SetColWidth(col, columns[col].Width);
    }
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(FGrid);
    // Connected before the first Refresh, so every later Show or Clear rebuilds the grid.
    connect(&effects, &TWhatIfEffects::Changed, this, &TBestChangesPanel::Refresh);
    Refresh();
}

void TBestChangesPanel::Refresh() {
    std::vector<TTableRow> lines;
    std::vector<std::optional<TChange>> changes;
    for (int p = 0; p < kPackageCount; ++p) {
        const TWhatIf* table = FEffects.Table(p);
        // A package without a table adds no rows.
        if (!table) continue;
        const TComparisonTable best = BestChangesTable(*table, kShown);
        // The table's change rows in its own order: those with the largest gain per euro, then
        // those without extra cost.
        const TBestChanges chosen = BestChanges(*table, kShown);
        std::vector<const TBestChange*> inOrder;
        for (const TBestChange& change : chosen.PerEuro) inOrder.push_back(&change);
        for (const TBestChange& change : chosen.Cheaper) inOrder.push_back(&change);
        size_t next = 0;
        // Rows and changes are matched by position: each row that is neither a heading nor a
        // one-cell note takes the next change in inOrder, and once inOrder runs out, further rows
        // get none.
        for (const TTableRow& row : best.Rows) {
            TTableRow line = row;
            // Each kind under the package it belongs to.
            if (line.Heading) line.Cells[0].Text = std::string(PackageName(p)) + ": " + Lowered(line.Cells[0].Text);
            std::optional<TChange> change;
            if (!line.Heading && line.Cells.size() > 1 && next < inOrder.size()) {
                const TBestChange& made = *inOrder[next++];
                // Only the row pointer and option index are kept, not a pointer into chosen, which
                // ends with this iteration.
                change = TChange{p, made.Row, made.Option.Index};
            }
            lines.push_back(std::move(line));
            changes.push_back(change);
        }
    }
    // Slot 0 stands for the grid's headings row, so FChanges is indexed by grid row directly.
    FChanges.assign(1, std::nullopt);  // the headings row
    FChanges.insert(FChanges.end(), changes.begin(), changes.end());
    TplixGrid& grid = *FGrid;
    // Spans and heading marks of the previous contents are removed first; otherwise rows reused
    // for other lines would keep them.
    grid.clearSpans();
    for (int row = 1; row < grid.RowCount(); ++row) grid.SetHeadingRow(row, false);
    // One grid row per line plus the headings row.
    grid.SetRowCount(int(lines.size()) + 1);
    QFont bold = grid.font();
    bold.setBold(true);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int row = int(i) + 1;
        const TTableRow& line = lines[i];
        // Every cell is emptied first, so a row that now holds fewer cells shows nothing left
        // over.
        for (int col = 0; col < kColumns; ++col) grid.SetCells(col, row, QString());
        // Headings and one-cell notes are spread over all five columns, in bold only for headings.
        if (line.Heading || line.Cells.size() == 1) {
            grid.SetHeadingRow(row, line.Heading);
            grid.setSpan(row, 0, 1, kColumns);
            grid.SetCells(0, row, QString::fromStdString(line.Cells[0].Text));
            grid.Item(0, row)->setFont(line.Heading ? bold : grid.font());
            continue;
        }
        // Lines with more cells than columns show only the first five.
        for (int col = 0; col < kColumns && col < int(line.Cells.size()); ++col)
            grid.SetCells(col, row, QString::fromStdString(CellText(line.Cells[size_t(col)], true)));
        // The figure columns EPC, Kosten and the last one are right aligned and green, since every
        // change shown improves the package.
        for (int col = 2; col < kColumns; ++col) {
            grid.SetCellAlignment(col, row, Qt::AlignRight | Qt::AlignVCenter);
            grid.Item(col, row)->setForeground(kBetter);
        }
    }
    // Needs the fixed column widths set in the constructor to wrap the texts.
    grid.FitRowsToTexts();
}

std::optional<TBestChangesPanel::TChange> TBestChangesPanel::ChangeAt(int row) const {
    // The row -1 of an invalid current index, or any row past the end, gives no change.
    return row >= 0 && row < int(FChanges.size()) ? FChanges[size_t(row)] : std::nullopt;
}

TBestChangesWindow::TBestChangesWindow(const TWhatIfEffects& effects, QWidget* parent) : QDialog(parent) {
    setObjectName("frmBestChanges");
    setWindowTitle("Beste enkele wijzigingen");
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        "Per pakket de wijzigingen van één maatregel met de grootste EPC-winst per euro, en die de EPC verlagen "
        "zonder meerkosten (kosten netto, incl. subsidie en BTW), met tussen haakjes het verschil met het pakket. "
        "Ze worden bijgewerkt na elke keuze; \"Toepassen\" (of dubbelklikken) voert de gekozen wijziging door.",
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    FPanel = new TBestChangesPanel(effects, this);
    layout->addWidget(FPanel, 1);
    auto* buttons = new QDialogButtonBox(this);
    FApply = buttons->addButton("&Toepassen", QDialogButtonBox::ApplyRole);
    FApply->setObjectName("btnApplyChange");
    QPushButton* close = buttons->addButton("&Sluiten", QDialogButtonBox::RejectRole);
    connect(FApply, &QPushButton::clicked, this, &TBestChangesWindow::ApplySelected);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(buttons);
    TplixGrid& grid = *FPanel->Grid();
    // The button follows the current cell, so it is enabled only on a row that has a change.
    connect(grid.selectionModel(), &QItemSelectionModel::currentChanged, this, &TBestChangesWindow::UpdateButtons);
    connect(&grid, &QAbstractItemView::doubleClicked, this, [this] { ApplySelected(); });
    // A refresh can put a heading or note where a change was, so the button is checked again.
    connect(&effects, &TWhatIfEffects::Changed, this, &TBestChangesWindow::UpdateButtons);
    UpdateButtons();
    // Wide enough for all five fixed-width columns, both frame borders and 40 pixels of room; 600
    // pixels high.
    resize(FPanel->Grid()->horizontalHeader()->length() + 2 * FPanel->Grid()->frameWidth() + 40, 600);
}

void TBestChangesWindow::ApplySelected() {
    const std::optional<TBestChangesPanel::TChange> change = FPanel->ChangeAt(FPanel->Grid()->currentIndex().row());
    // Without an OnApply handler nothing happens.
    if (change && OnApply) OnApply(*change);
}

void TBestChangesWindow::UpdateButtons() {
    FApply->setEnabled(FPanel->ChangeAt(FPanel->Grid()->currentIndex().row()).has_value());
}

}  // namespace ravelo
