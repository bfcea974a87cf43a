/*
 * Builds a read-only result grid of three columns and six rows, with a word-wrapped note under it,
 * and fills it from a comparison. The constructor lays the grid out once, putting the package
 * names and headings in fixed cells and spanning the lower rows. Show writes only the figure cells
 * and puts "--" wherever a package was not calculated. The note either says why there are no
 * figures or gives the number of dwellings that the CO2 and the cost cover.
 */
#include "app/result_display.h"

#include <QHeaderView>
#include <QLabel>

#include "controls/plix_grid.h"
#include "controls/visual_settings.h"
#include "core/dutch_number.h"
#include "core/format_settings.h"
#include "project/comparison.h"
#include "project/presentation.h"
#include "project/ravelo_project.h"

namespace ravelo {

namespace {

QString Q8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TResultDisplay::TResultDisplay(QWidget* column) : QObject(column) {
    FGrid = new TplixGrid(column);
    FGrid->setObjectName("grdResults");
    FBuildingNote = new QLabel(column);
    FBuildingNote->setObjectName("lblBuildingNote");
    FBuildingNote->setWordWrap(true);
    FBuildingNote->hide();
    LayOut();
}

void TResultDisplay::LayOut() {
    TplixGrid& grid = *FGrid;
    // SetCells takes the column first. Row 0 holds the package names over columns 1 and 2, and
    // rows 1 and 2 hold the EPC and CO2 per package. Row 3 is a heading across all columns. Rows 4
    // and 5 have a label over columns 0 and 1, with the figure in column 2.
    grid.SetColCount(3);
    grid.SetRowCount(6);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetHeadingRow(3);
    grid.SetEditingEnabled(false);
    // Display only: no selection, focus, mouse input or scroll bars, so the fixed height of 157
    // pixels must hold all six rows.
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    grid.setFocusPolicy(Qt::NoFocus);
    grid.setAttribute(Qt::WA_TransparentForMouseEvents);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.SetDefaultRowHeight(ComponentVisualizer().ResultRowHeight);
    grid.SetColWidth(0, 116);
    grid.SetColWidth(1, 128);
    grid.SetColWidth(2, 120);
    grid.horizontalHeader()->setStretchLastSection(true);
    grid.setFixedHeight(157);
    grid.SetCells(1, 0, Q8(std::string(PackageName(kReferencePackage))));
    grid.SetCells(2, 0, Q8(std::string(PackageName(kChoicePackage))));
    grid.SetCells(0, 1, "EPC");
    grid.SetCells(0, 2, "CO2 [kg]");
    grid.SetCells(0, 3, "Verschil keuzepakket t.o.v. referentie");
    // setSpan takes the row first: row 3, from column 0, across 3 columns.
    grid.setSpan(3, 0, 1, 3);
    grid.SetCells(0, 4, QString::fromUtf8("∆EPC"));
    grid.setSpan(4, 0, 1, 2);
    grid.SetCells(0, 5, "Meerkosten incl. BTW");
    grid.setSpan(5, 0, 1, 2);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 3; ++col) grid.SetCellAlignment(col, row, Qt::AlignLeft | Qt::AlignVCenter);
    for (int col = 0; col < 3; ++col) {
        // The package-name row and the heading row are bold.
        grid.Item(col, 0)->setFont(BoldFont(grid.font()));
        grid.Item(col, 3)->setFont(BoldFont(grid.font()));
    }
}

void TResultDisplay::Show(const TComparison& comparison, const TRaveloProject& project) {
    const auto& calculated = comparison.Doorgerekend;
    const TPackageResult& reference = comparison.Pakketten[kReferencePackage];
    const TPackageResult& choice = comparison.Pakketten[kChoicePackage];
    // calculated[0] and calculated[1] tell whether the reference and the choice package were
    // calculated.
    const auto cell = [](bool shown, double value, int decimals) {
        return shown ? Q8(DutchNumber(value, decimals)) : QString("--");
    };
    FGrid->SetCells(1, 1, cell(calculated[0], reference.EPC, 2));
    FGrid->SetCells(2, 1, cell(calculated[1], choice.EPC, 2));
    FGrid->SetCells(1, 2, cell(calculated[0], RoundHalfEven(reference.CO2), 0));
    FGrid->SetCells(2, 2, cell(calculated[1], RoundHalfEven(choice.CO2), 0));
    // The EPC difference needs both packages; the extra cost below needs at least one of them and
    // a complete price table.
    FGrid->SetCells(2, 4, cell(calculated[0] && calculated[1], comparison.VerschilEPC, 2));
    // Amounts without a whole cost table are no prices.
    FGrid->SetCells(2, 5, cell((calculated[0] || calculated[1]) && comparison.PrijzenVolledig, comparison.MeerKosten, 2));
    // Where the figures would be, why there are none.
    if (const std::string why = NotCalculatedText(comparison); !why.empty()) {
        FBuildingNote->setText(Q8(why));
        FBuildingNote->setVisible(true);
        // With no figures, the reason takes the note's place and the dwelling text is not set.
        return;
    }
    // The dwelling count of the reference package is used, and 1 when it is not a woongebouw; the
    // note shows only above one dwelling.
    const int dwellings = project.isWoongebouw(kReferencePackage) ? project.GetAantalWoningen(kReferencePackage) : 1;
    FBuildingNote->setText(QString("CO2 en kosten gelden voor het hele gebouw met %1 woningen.").arg(dwellings));
    FBuildingNote->setVisible(dwellings > 1);
}

}  // namespace ravelo
