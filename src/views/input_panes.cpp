/*
 * Input category panes: a modal dialog for an own value, a detail pane with a geometry grid and a
 * grid of measures per package, and a master pane with the dwelling type, Ag/Av, the geometry
 * toggle and the best-changes window. Each user change goes through IPaneHost::Edit with a lambda
 * applied to the TOpenComparison, and the panes redraw from the project through FillForm and
 * FillControls. The grids are driven by callbacks (OnGetEditor, OnCanEditCell, OnGetComboItems and
 * others) that map grid columns 1 to kPackageCount onto package indices. The toggle and type
 * handlers ignore signals in the epfsSet state, so controls written in that state send no edits
 * back.
 */
#include "views/input_panes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "controls/number_text.h"
#include "controls/plix_grid.h"
#include "controls/validate_edit.h"
#include "controls/visual_settings.h"
#include "core/format_settings.h"
#include "project/input_choices.h"
#include "project/open_comparison.h"
#include "project/presentation.h"
#include "project/ravelo_project.h"
#include "views/advice_panes.h"
#include "views/pane_host.h"
#include "views/pictures.h"

namespace ravelo {

namespace {

// One heading row plus the geometry rows; the fixed grid height is derived from it.
constexpr int kGeoRows = 8;
constexpr QSize kPictureSize(330, 165);

const char* const kInputHelp =
    "Op deze pagina kunt u het juiste woningtype selecteren en vervolgens een referentiepakket en keuzepakket "
    "samenstellen met bouwkundige en installatietechnische uitgangspunten. U kunt ook zelf de geometrie aanpassen en "
    "eigen waarden invoeren voor uitgangspunten. Druk op F1 om de helpfunctie te openen.";

// Linear lookup by value cell; a cell's caption sits one column to its left, at Column - 1.
// Returns null for caption and heading cells.
const TGeometryCell* GeometryCellAt(int column, int row) {
    for (const TGeometryCell& cell : GeometryCells())
        if (cell.Column == column && cell.Row == row) return &cell;
    return nullptr;
}

// Column 1 maps to package 0 (reference) and column 2 to package 1 (choice).
int PackageOfColumn(int column) { return column - 1; }

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
QString Q8(const std::string& text) { return QString::fromStdString(text); }

// Decimals of the dialog's numbers: as fine as its step.
int DecimalsOfStep(double step) { return step < 0.1 ? 2 : step < 1 ? 1 : 0; }

// An empty unit returns the text without a trailing space.
QString WithUnit(const QString& text, std::string_view unit) { return unit.empty() ? text : text + " " + Utf8(unit); }

}  // namespace

// ---------------------------------------------------------------------------------------------

TInputForm::TInputForm(const TOwnValueInfo& info, double start, QWidget* parent) : QDialog(parent), FInfo(info) {
    setWindowTitle("Eigen invoer");
    // These decimals are used only for the shown texts; the editor itself accepts two decimals.
    const int decimals = DecimalsOfStep(info.Step);
    auto* layout = new QVBoxLayout(this);
    auto* line = new QHBoxLayout();
    line->addWidget(RichLabel(Utf8(info.Label), this));
    FEdit = new TPlixDoubleEdit(this);
    FEdit->setObjectName("edtOwnValue");
    FEdit->Settings.MinValue = info.Minimum;
    FEdit->Settings.MaxValue = info.Maximum;
    // No value in the range reads as empty.
    FEdit->Settings.EmptyValue = -1;
    FEdit->Settings.NumberOfDecimals = 2;
    // The start value is selected, so typing replaces it.
    FEdit->setText(FixedText(start, decimals));
    FEdit->selectAll();
    line->addWidget(FEdit, 1);
    if (!info.Unit.empty()) line->addWidget(new QLabel(Utf8(info.Unit), this));
    layout->addLayout(line);
    FRange = new QLabel(WithUnit(QString("Toegestaan: %1 tot en met %2").arg(FixedText(info.Minimum, decimals),
                                                                              FixedText(info.Maximum, decimals)),
                                 info.Unit),
                        this);
    layout->addWidget(FRange);
    FProblem = new QLabel(this);
    FProblem->setObjectName("lblProblem");
    QPalette warning = FProblem->palette();
    warning.setColor(QPalette::WindowText, ComponentVisualizer().ErrorColor);
    FProblem->setPalette(warning);
    // Hidden until done refuses a value.
    FProblem->hide();
    layout->addWidget(FProblem);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton("Annuleren", QDialogButtonBox::RejectRole);
    // OK goes through accept to the done override, which can keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TInputForm::done(int result) {
    // Only acceptance is checked; cancelling always closes the dialog.
    if (result == QDialog::Accepted && (FEdit->text().trimmed().isEmpty() || !FEdit->IsValid())) {
        const int decimals = DecimalsOfStep(FInfo.Step);
        // For example, with an empty edit and a range of 0 to 10 the message reads "Geen waarde
        // ligt buiten 0 tot en met 10."
        FProblem->setText(QString("%1 ligt buiten %2 tot en met %3.")
                              .arg(FEdit->text().trimmed().isEmpty() ? QString("Geen waarde") : FEdit->text(),
                                   FixedText(FInfo.Minimum, decimals), FixedText(FInfo.Maximum, decimals)));
        FProblem->show();
        FEdit->setFocus();
        FEdit->selectAll();
        // Returning without calling the base keeps the dialog open, with the focus back in the
        // edit.
        return;
    }
    QDialog::done(result);
}

std::optional<double> TInputForm::Execute() {
    // Cancel gives no value; OK can only return from done with a valid, non-empty text.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return FEdit->Value();
}

// ---------------------------------------------------------------------------------------------
// Detail pane

TfrmD_Ravelo::TfrmD_Ravelo(TfrmM_Ravelo* owner, IPaneHost* host) : TDetailForm(owner), FHost(host) {
    setObjectName("TfrmD_Ravelo");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGeoGrid = new TplixGrid(this);
    FGeoGrid->setObjectName("grdGeoGrid");
    FDataGrid = new TplixGrid(this);
    FDataGrid->setObjectName("grdDataGrid");
    layout->addWidget(FGeoGrid);
    layout->addWidget(FDataGrid, 1);
    layout->addWidget(HelpStrip(kInputHelp, this));

    FAreaEditor.MinValue = 0;  // a negative area, length or count means nothing
    FAreaEditor.MaxValue = 99999;
    FAreaEditor.EmptyValue = 0;
    FAreaEditor.EmptyString = "--";
    FAreaEditor.NumberOfDecimals = 2;
    FCountEditor.MinValue = 0;
    FCountEditor.MaxValue = 99999;
    FCountEditor.EmptyValue = 0;
    FCountEditor.EmptyString = "--";

    FEffects = new TWhatIfEffects(this);
    // The default hook opens the dialog; ApplyMeasure asks only through this hook, so it can be
    // replaced.
    OnAskOwnValue = [this](const TOwnValueInfo& info, double start) { return TInputForm(info, start, this).Execute(); };
    FinishCreate();
    TSetScope writing(*this);
    // The grids are built after FinishCreate, inside the set scope.
    CreateGeoGrid();
    CreateDataGrid();
}

TfrmD_Ravelo::~TfrmD_Ravelo() = default;

void TfrmD_Ravelo::CreateGeoGrid() {
    TplixGrid& grid = *FGeoGrid;
    grid.SetColCount(4);
    grid.SetRowCount(kGeoRows);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    // Column 2 holds the captions of the second column of geometry values, just as column 0 does
    // for the first.
    grid.SetHeadingCol(2);
    const int rowHeight = ComponentVisualizer().RowHeight;
    grid.SetUniformRowHeight(rowHeight);
    // The heading spans all four columns of row 0.
    grid.setSpan(0, 0, 1, 4);
    grid.SetCells(0, 0, "Geometrie");
    grid.Item(0, 0)->setFont(BoldFont(grid.font()));
    for (const TGeometryCell& cell : GeometryCells())
        grid.SetCells(cell.Column - 1, cell.Row,
                      WithUnit(Utf8(cell.Caption), cell.Geometry == TGeometry::AantalWoningen ? "" : "[m²]"));
    // Captions with their units in full.
    for (int col : {0, 2}) {
        // Each caption column is as wide as its widest caption, plus 12 pixels of padding.
        int widest = 0;
        for (const TGeometryCell& cell : GeometryCells())
            if (cell.Column - 1 == col) widest = std::max(widest, grid.fontMetrics().horizontalAdvance(grid.Cells(col, cell.Row)));
        grid.SetColWidth(col, widest + 12);
    }
    // Column 1 holds values; the last column (3) stretches to fill the rest.
    grid.SetColWidth(1, 90);
    grid.horizontalHeader()->setStretchLastSection(true);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // All rows stay visible with no scrollbar.
    grid.setFixedHeight(kGeoRows * rowHeight + 2 * grid.frameWidth());
    grid.OnGetEditor = [this](int col, int row) { return GeoEditor(col, row); };
    grid.OnCanEditCell = [this](int col, int row) { return grdGeoGridCanEditCell(col, row); };
    // A single dwelling's count is no choice: drawn plainly, not as locked.
    grid.OnDrawAsEditable = [this](int col, int row) {
        const TGeometryCell* cell = GeometryCellAt(col, row);
        // True only for the count cell, when the reference package is not a woongebouw.
        return FProject && cell && cell->Geometry == TGeometry::AantalWoningen && !FProject->isWoongebouw(kReferencePackage);
    };
    // Despite its name, the handler works on the geometry grid.
    grid.OnCellValidate = [this](int col, int row) { grdDataGridCellValidate(col, row); };
    grid.OnRefusedText = [this](int col, int row, const QString& text) {
        const TGeometryCell* cell = GeometryCellAt(col, row);
        if (!cell || !FHost) return;
        const bool count = cell->Geometry == TGeometry::AantalWoningen;
        // For example, a refused area of "-5" reports: <caption>: "-5" ligt niet binnen 0 tot en
        // met 99999 m².
        const QString range = count ? QString("%1 tot en met %2").arg(FCountEditor.MinValue).arg(FCountEditor.MaxValue)
                                    : QString("%1 tot en met %2").arg(FixedText(FAreaEditor.MinValue, 0),
                                                                      FixedText(FAreaEditor.MaxValue, 0));
        FHost->ReportError(QString("%1: \"%2\" ligt niet binnen %3%4.")
                               .arg(Utf8(cell->Caption), text, range, count ? QString() : QString(" m²"))
                               .toStdString());
    };
}

void TfrmD_Ravelo::CreateDataGrid() {
    TplixGrid& grid = *FDataGrid;
    grid.SetColCount(3);
    grid.SetRowCount(GridRowCount());
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetDefaultRowHeight(ComponentVisualizer().RowHeight);
    grid.SetCells(1, 0, "Referentiepakket");
    grid.SetCells(2, 0, "Keuzepakket");
    const QFont bold = BoldFont(grid.font());
    for (const TGridHeading& heading : GridHeadings()) {
        // Each heading spans all three columns of its row.
        grid.SetHeadingRow(heading.Row);
        grid.setSpan(heading.Row, 0, 1, 3);
        grid.SetCells(0, heading.Row, Utf8(heading.Caption));
        grid.Item(0, heading.Row)->setFont(bold);
    }
    for (int col = 1; col < 3; ++col) {
        grid.Item(col, 0)->setFont(bold);
        grid.SetCellAlignment(col, 0, Qt::AlignCenter);
    }
    for (const TMeasureRow& row : MeasureRows())
        if (OnScreen(row)) grid.SetRichText(0, GridRow(row), WithUnit(Utf8(row.Caption), row.Unit));
    // Widths are measured on the plain caption, since the markup of the rich text would count as
    // width; there is a floor of 170 pixels.
    int widest = 170;
    for (const TMeasureRow& row : MeasureRows())
        if (OnScreen(row))
            widest = std::max(widest, grid.fontMetrics().horizontalAdvance(
                                          WithUnit(QString::fromStdString(PlainCaption(row.Caption)), row.Unit)) + 16);
    grid.SetColWidth(0, widest);
    grid.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid.horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // Long option texts wrap rather than being cut off.
    connect(grid.horizontalHeader(), &QHeaderView::sectionResized, &grid, [&grid] {
        // Deferred to the event loop, so the row heights are fitted after the resize has finished.
        QTimer::singleShot(0, &grid, [&grid] { grid.FitRowsToTexts(); });
    });
    grid.OnGetEditor = [this](int col, int row) { return DataEditor(col, row); };
    grid.OnCanEditCell = [this](int col, int row) { return DataGridCanEditCell(col, row); };
    grid.OnGetComboItems = [this](int col, int row) { return DataGridGetEditorProp(col, row); };
    grid.OnComboChange = [this](int col, int row, int option) { DataGridComboChange(col, row, option); };
    // A locked cell says why when it is reached from the keyboard too, not only under the mouse.
    connect(grid.selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        const TMeasureRow* measure = MeasureAtRow(current.row());
        // Only package columns of measure rows are reported.
        if (!FHost || !FProject || !measure || current.column() < 1 || current.column() > kPackageCount) return;
        if (!CanEditMeasure(*FProject, *measure, PackageOfColumn(current.column())) && !measure->Locked.empty())
            FHost->ShowStatus(std::string(measure->Locked));
    });
    grid.OnGetComboNotes = [this](int col, int row) {
        const TMeasureRow* measure = MeasureAtRow(row);
        // The notes are given the number of items in the cell's combo list.
        return measure && col >= 1 ? FEffects->Notes(*measure, PackageOfColumn(col), int(FDataGrid->ComboItems(col, row).size()))
                                   : QList<TComboNote>();
    };
}

TplixCellEditor* TfrmD_Ravelo::GeoEditor(int column, int row) const {
    const TGeometryCell* cell = GeometryCellAt(column, row);
    if (!cell) return nullptr;
    // The count cell gets the integer editor and every other geometry cell the area editor; the
    // const_cast is needed because the grid takes non-const editors.
    return cell->Geometry == TGeometry::AantalWoningen ? static_cast<TplixCellEditor*>(const_cast<TplixGridIntegerEdit*>(&FCountEditor))
                                                       : const_cast<TplixGridDoubleEdit*>(&FAreaEditor);
}

TplixCellEditor* TfrmD_Ravelo::DataEditor(int column, int row) const {
    // Every measure cell in a package column shares one combo editor; heading rows and column 0
    // get none.
    if (column < 1 || !MeasureAtRow(row)) return nullptr;
    return const_cast<TplixGridComboEdit*>(&FChoiceEditor);
}

const TMeasureRow* TfrmD_Ravelo::MeasureAtRow(int row) const { return MeasureAtGridRow(row); }

void TfrmD_Ravelo::FillForm(const TRaveloProject* project) {
    // A null project is stored too, so the edit callbacks refuse all cells until a project is
    // filled again.
    FProject = project;
    if (!FProject) return;
    TSetScope writing(*this);
    for (const TGeometryCell& cell : GeometryCells()) {
        // Geometry always comes from the reference package.
        const double value = GeometryValue(*FProject, cell.Geometry, kReferencePackage);
        if (cell.Geometry == TGeometry::AantalWoningen)
            FGeoGrid->SetInteger(cell.Column, cell.Row, int(std::lround(value)));
        else
            FGeoGrid->SetFloat(cell.Column, cell.Row, value);
    }
    for (int p = 0; p < kPackageCount; ++p)
        for (const TMeasureRow& row : MeasureRows())
            if (OnScreen(row)) FDataGrid->SetCells(p + 1, GridRow(row), Q8(ShownOptionText(*FProject, row, p)));
    ShowLocks();
    // Rows are fitted after the option texts and locks are written, because longer texts change
    // the row heights.
    FDataGrid->FitRowsToTexts();
    ShowEffects();
    FGeoGrid->viewport()->update();
    FDataGrid->viewport()->update();
}

// What every option would do, as the open comparison keeps it; a package that cannot be
// calculated has no effects to show.
void TfrmD_Ravelo::ShowEffects() {
    // Without a host there is no comparison to ask.
    if (!FHost) return FEffects->Clear();
    try {
        FEffects->Show(FHost->Document().WhatIfBoth());
    } catch (const std::exception&) {
        FEffects->Clear();
    }
}

// A cell that follows another choice says why, and reads as not chosen here.
void TfrmD_Ravelo::ShowLocks() {
    for (int p = 0; p < kPackageCount; ++p) {
        for (const TMeasureRow& row : MeasureRows()) {
            if (!OnScreen(row)) continue;
            QStandardItem* item = FDataGrid->Item(p + 1, GridRow(row));
            // A cell that cannot be edited but has no reason text keeps its normal colour and no
            // tooltip.
            const bool locked = !CanEditMeasure(*FProject, row, p) && !row.Locked.empty();
            item->setToolTip(locked ? Utf8(row.Locked) : QString());
            // An empty QVariant clears the colour back to the default.
            item->setData(locked ? QVariant(ComponentVisualizer().MutedTextColor) : QVariant(), Qt::ForegroundRole);
        }
    }
}

bool TfrmD_Ravelo::grdGeoGridCanEditCell(int column, int row) const {
    const TGeometryCell* cell = GeometryCellAt(column, row);
    return FProject && cell && CanEditGeometry(*FProject, cell->Geometry);
}

bool TfrmD_Ravelo::DataGridCanEditCell(int column, int row) const {
    const TMeasureRow* measure = MeasureAtRow(row);
    if (!FProject || !measure || column < 1 || column > kPackageCount) return false;
    return CanEditMeasure(*FProject, *measure, PackageOfColumn(column));
}

QStringList TfrmD_Ravelo::DataGridGetEditorProp(int column, int row) const {
    const TMeasureRow* measure = MeasureAtRow(row);
    QStringList items;
    // Returns an empty list outside the package columns and for non-measure rows.
    if (!FProject || !measure || column < 1 || column > kPackageCount) return items;
    for (const std::string& text : OfferedOptionTexts(*FProject, *measure, PackageOfColumn(column))) items << Q8(text);
    return items;
}

void TfrmD_Ravelo::DataGridComboChange(int column, int row, int option) {
    const TMeasureRow* measure = MeasureAtRow(row);
    if (!FProject || !measure || column < 1 || column > kPackageCount) return;
    ApplyMeasure(*measure, option, PackageOfColumn(column));
}

void TfrmD_Ravelo::ApplyMeasure(const TMeasureRow& measure, int option, int Idx) {
    if (!FHost || !FProject) return;
    std::optional<double> ownValue;
    // The dialog opens only for measures that have an own value and only when the own-value option
    // is picked.
    if (measure.OwnValue && option == kOwnValueOption) {
        const TOwnValueInfo& info = OwnValueInfo(*measure.OwnValue);
        const double stored = StoredOwnValue(*FProject, measure, Idx).value_or(info.Minimum);
        // The start value is never below the minimum; for example, a stored value of 0.2 with a
        // minimum of 0.5 opens at 0.5. Without a hook the value is treated as cancelled.
        ownValue = OnAskOwnValue ? OnAskOwnValue(info, std::max(stored, info.Minimum)) : std::nullopt;
        // Cancelled: the row keeps the option it had.
        if (!ownValue) return FillForm(FProject);
    }
    const TMeasureRow& cooling = MeasureRowOf(TMeasure::Koeling);
    // The cooling option is read before the edit, so a reset caused by this choice can be
    // detected.
    const int coolingBefore = ShownOption(*FProject, cooling, Idx);
    const bool changed = FHost->Edit(PlainCaption(measure.Caption), [&](TOpenComparison& document) {
        return document.Choose(measure, option, Idx, ownValue);
    });
    // The follow-up choices (tap water, cooling, variants) show in their own rows.
    if (changed && coolingBefore != 0 && ShownOption(*FProject, cooling, Idx) == 0)
        FHost->ShowStatus(std::string(PackageName(Idx)) + ": de koeling is teruggezet op \"" +
                          ShownOptionText(*FProject, cooling, Idx) + "\", omdat de opwekking is gewijzigd.");
}

void TfrmD_Ravelo::grdDataGridCellValidate(int column, int row) {
    const TGeometryCell* cell = GeometryCellAt(column, row);
    if (!FProject || !cell) return;
    // The count cell is read as an integer; other cells as floats.
    const double value = cell->Geometry == TGeometry::AantalWoningen ? double(FGeoGrid->Integer(column, row))
                                                                     : FGeoGrid->Float(column, row);
    // The cell shows what the comparison holds, also after a refused value: the edit shows every view again.
    if (FHost)
        FHost->Edit(std::string(cell->Caption), [&](TOpenComparison& document) { return document.SetGeometry(cell->Geometry, value); });
    else
        FillForm(FProject);
    // Ag/Av depends on the geometry, so the master pane's value is refreshed after each geometry
    // edit.
    if (auto* master = qobject_cast<TfrmM_Ravelo*>(OwnerMasterForm())) master->SetAgAvRation();
}

// ---------------------------------------------------------------------------------------------
// Master pane

TfrmM_Ravelo::TfrmM_Ravelo(IPaneHost* host, QWidget* parent) : TMasterForm(parent), FHost(host) {
    setObjectName("TfrmM_Ravelo");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    FPicture = new QLabel(this);
    FPicture->setObjectName("imgType");
    FPicture->setAlignment(Qt::AlignCenter);
    FPicture->setFixedHeight(kPictureSize.height() + 8);
    layout->addWidget(FPicture);
    auto* form = new QFormLayout();
    FTypeBox = new QComboBox(this);
    FTypeBox->setObjectName("cbxTypeBox");
    // Combo index equals building type: FillControls selects index GetBuildingType, and the
    // handler passes the index to SetDwellingType.
    for (const TDwellingType& type : DwellingTypes())
        FTypeBox->addItem(QString::fromUtf8(type.Text.data(), qsizetype(type.Text.size())));
    FTypeBox->setMaxVisibleItems(6);
    // The type is applied by its own handler, not by the change route.
    SetDataChange(FTypeBox, std::nullopt);
    form->addRow("Type referentiewoning", FTypeBox);
    FAgAv = new TPlixDoubleEdit(this);
    FAgAv->setObjectName("edtAgAv");
    // A read-only display with a wide range, so no computed ratio is refused.
    FAgAv->Settings.MinValue = -1e9;
    FAgAv->Settings.MaxValue = 1e9;
    FAgAv->Settings.NumberOfDecimals = 2;
    FAgAv->SetReadOnly(true);
    SetDataChange(FAgAv, TDataChange::Information);
    form->addRow(RichLabel("A<sub>g</sub>/A<sub>v</sub>", this), FAgAv);
    layout->addLayout(form);
    FGeometryCheck = new QCheckBox("Aanpassen geometrie", this);
    FGeometryCheck->setObjectName("chkGeometrie");
    // Applied by its own handler, as one step that says what it is.
    SetDataChange(FGeometryCheck, std::nullopt);
    connect(FGeometryCheck, &QCheckBox::toggled, this, [this](bool checked) {
        // Ignored while the pane is in the set state, and when there is no host.
        if (InState(epfsSet) || !FHost) return;
        FHost->Edit("Aanpassen geometrie", [checked](TOpenComparison& document) { return document.SetGeometryEditable(checked); });
    });
    layout->addWidget(FGeometryCheck);
    auto* bestChanges = new QPushButton("Beste wijzigingen...", this);
    bestChanges->setObjectName("btnBestChanges");
    connect(bestChanges, &QPushButton::clicked, this, &TfrmM_Ravelo::ShowBestChanges);
    layout->addWidget(bestChanges, 0, Qt::AlignLeft);
    layout->addStretch(1);
    FinishCreate();
    TSetScope writing(*this);
    SetDetailForm(new TfrmD_Ravelo(this, host));
    // Index 0 is selected before the handler is connected, so building the pane sends no edit.
    FTypeBox->setCurrentIndex(0);
    connect(FTypeBox, &QComboBox::currentIndexChanged, this, [this](int type) {
        // An index of -1 (no selection) is ignored.
        if (!InState(epfsSet) && type >= 0) cbxTypeBoxChange(type);
    });
}

TBestChangesWindow* TfrmM_Ravelo::ShowBestChanges() {
    // The window is created once, parented to this pane, and reused on later calls.
    if (!FBestChanges) {
        FBestChanges = new TBestChangesWindow(*Detail()->Effects(), this);
        FBestChanges->OnApply = [this](const TBestChangesPanel::TChange& change) {
            if (!FHost) return;
            // Applying a change is an ordinary edit, named after the row's caption.
            FHost->Edit(PlainCaption(change.Row->Caption), [&change](TOpenComparison& document) {
                return document.Choose(*change.Row, change.Option, change.Package);
            });
        };
    }
    FBestChanges->show();
    FBestChanges->raise();
    return FBestChanges;
}

void TfrmM_Ravelo::ShowPicture(int type) {
    FPictureType = type;
    // The type is stored, and the picture is redrawn at the fixed picture size.
    FPicture->setPixmap(DwellingPicture(type, kPictureSize));
}

void TfrmM_Ravelo::SetAgAvRation() {
    if (!Project()) return;
    TSetScope writing(*this);
    // Rounded to two decimals; for example 0.456 shows as 0.46.
    FAgAv->SetValue(std::round(Project()->GetAgAvRatio(kReferencePackage) * 100.0) / 100.0);
}

void TfrmM_Ravelo::FillControls() {
    const TRaveloProject* project = Project();
    if (!project) return;
    // The type, picture and Ag/Av all come from the reference package.
    const int type = project->GetBuildingType(kReferencePackage);
    ShowPicture(type);
    SetAgAvRation();
    FGeometryCheck->setChecked(project->GetEditable());
    FTypeBox->setCurrentIndex(type);
}

// Every edit of this pane is applied as it is made.
void TfrmM_Ravelo::SaveControls() {}

void TfrmM_Ravelo::cbxTypeBoxChange(int type) {
    // Without a project or host, the combo change is not applied.
    if (!Project() || !FHost) return;
    FHost->Edit("Type referentiewoning", [type](TOpenComparison& document) { return document.SetDwellingType(type); });
}

}  // namespace ravelo
