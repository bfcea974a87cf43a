#include "views/input_panes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "controls/plix_grid.h"
#include "controls/validate_edit.h"
#include "controls/visual_settings.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"
#include "views/pane_host.h"
#include "views/pictures.h"

namespace ravelo {

namespace {

constexpr int kGeoRows = 8;
constexpr QSize kPictureSize(330, 165);
constexpr int kDataRows = 23;
struct THeading {
    int Row;
    const char* Text;
};
constexpr THeading kDataHeadings[] = {{1, "Bouwkundig"}, {10, "Installaties"}, {20, "Zonne-energie"}};

const char* const kInputHelp =
    "Op deze pagina kunt u het juiste woningtype selecteren en vervolgens een referentiepakket en keuzepakket "
    "samenstellen met bouwkundige en installatietechnische uitgangspunten. U kunt ook zelf de geometrie aanpassen en "
    "eigen waarden invoeren voor uitgangspunten. Druk op F1 om de helpfunctie te openen.";

const TGeometryCell* GeometryCellAt(int column, int row) {
    for (const TGeometryCell& cell : GeometryCells())
        if (cell.Column == column && cell.Row == row) return &cell;
    return nullptr;
}

int PackageOfColumn(int column) { return column - 1; }

}  // namespace

// ---------------------------------------------------------------------------------------------

TInputForm::TInputForm(const TOwnValueInfo& info, double start, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Eigen invoer");
    auto* layout = new QVBoxLayout(this);
    auto* line = new QHBoxLayout();
    line->addWidget(RichLabel(QString::fromUtf8(info.Label.data(), qsizetype(info.Label.size())), this));
    FSpin = new QDoubleSpinBox(this);
    FSpin->setDecimals(2);
    FSpin->setRange(info.Minimum, info.Maximum);
    FSpin->setSingleStep(info.Step);
    FSpin->setValue(start);
    line->addWidget(FSpin, 1);
    layout->addLayout(line);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

double TInputForm::Execute() { return exec() == QDialog::Accepted ? FSpin->value() : -1.0; }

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

    OnAskOwnValue = [this](const TOwnValueInfo& info, double start) { return TInputForm(info, start, this).Execute(); };
    FinishCreate();
    TSetScope writing(*this);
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
    grid.SetHeadingCol(2);
    const int rowHeight = ComponentVisualizer().RowHeight;
    grid.SetUniformRowHeight(rowHeight);
    grid.setSpan(0, 0, 1, 4);
    grid.SetCells(0, 0, "Geometrie");
    grid.Item(0, 0)->setFont(BoldFont(grid.font()));
    for (const TGeometryCell& cell : GeometryCells())
        grid.SetCells(cell.Column - 1, cell.Row, QString::fromUtf8(cell.Caption.data(), qsizetype(cell.Caption.size())));
    grid.SetColWidth(0, 150);
    grid.SetColWidth(1, 90);
    grid.SetColWidth(2, 160);
    grid.horizontalHeader()->setStretchLastSection(true);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setFixedHeight(kGeoRows * rowHeight + 2 * grid.frameWidth());
    grid.OnGetEditor = [this](int col, int row) { return GeoEditor(col, row); };
    grid.OnCanEditCell = [this](int col, int row) { return grdGeoGridCanEditCell(col, row); };
    // A single dwelling's count is no choice: drawn plainly, not as locked.
    grid.OnDrawAsEditable = [this](int col, int row) {
        const TGeometryCell* cell = GeometryCellAt(col, row);
        return FProject && cell && cell->Geometry == TGeometry::AantalWoningen && !FProject->isWoongebouw(kReferencePackage);
    };
    grid.OnCellValidate = [this](int col, int row) { grdDataGridCellValidate(col, row); };
}

void TfrmD_Ravelo::CreateDataGrid() {
    TplixGrid& grid = *FDataGrid;
    grid.SetColCount(3);
    grid.SetRowCount(kDataRows);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetDefaultRowHeight(ComponentVisualizer().RowHeight);
    grid.SetCells(1, 0, "Referentiepakket");
    grid.SetCells(2, 0, "Keuzepakket");
    const QFont bold = BoldFont(grid.font());
    for (const THeading& heading : kDataHeadings) {
        grid.SetHeadingRow(heading.Row);
        grid.setSpan(heading.Row, 0, 1, 3);
        grid.SetCells(0, heading.Row, heading.Text);
        grid.Item(0, heading.Row)->setFont(bold);
    }
    for (int col = 1; col < 3; ++col) {
        grid.Item(col, 0)->setFont(bold);
        grid.SetCellAlignment(col, 0, Qt::AlignCenter);
    }
    for (const TMeasureRow& row : MeasureRows())
        if (row.Row > 0) grid.SetRichText(0, row.Row, QString::fromUtf8(row.Caption.data(), qsizetype(row.Caption.size())));
    grid.SetColWidth(0, 170);
    grid.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid.horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // Long option texts wrap rather than being cut off.
    connect(grid.horizontalHeader(), &QHeaderView::sectionResized, &grid, [&grid] {
        QTimer::singleShot(0, &grid, [&grid] { grid.FitRowsToTexts(); });
    });
    grid.OnGetEditor = [this](int col, int row) { return DataEditor(col, row); };
    grid.OnCanEditCell = [this](int col, int row) { return DataGridCanEditCell(col, row); };
    grid.OnGetComboItems = [this](int col, int row) { return DataGridGetEditorProp(col, row); };
    grid.OnComboChange = [this](int col, int row, int option) { DataGridComboChange(col, row, option); };
}

TplixCellEditor* TfrmD_Ravelo::GeoEditor(int column, int row) const {
    const TGeometryCell* cell = GeometryCellAt(column, row);
    if (!cell) return nullptr;
    return cell->Geometry == TGeometry::AantalWoningen ? static_cast<TplixCellEditor*>(const_cast<TplixGridIntegerEdit*>(&FCountEditor))
                                                       : const_cast<TplixGridDoubleEdit*>(&FAreaEditor);
}

TplixCellEditor* TfrmD_Ravelo::DataEditor(int column, int row) const {
    if (column < 1 || !MeasureAtRow(row)) return nullptr;
    return const_cast<TplixGridComboEdit*>(&FChoiceEditor);
}

const TMeasureRow* TfrmD_Ravelo::MeasureAtRow(int row) const {
    for (const TMeasureRow& measure : MeasureRows())
        if (measure.Row > 0 && measure.Row == row) return &measure;
    return nullptr;
}

void TfrmD_Ravelo::FillForm(TRaveloProject* project) {
    FProject = project;
    if (!FProject) return;
    TSetScope writing(*this);
    for (const TGeometryCell& cell : GeometryCells()) {
        const double value = GeometryValue(*FProject, cell.Geometry, kReferencePackage);
        if (cell.Geometry == TGeometry::AantalWoningen)
            FGeoGrid->SetInteger(cell.Column, cell.Row, int(std::lround(value)));
        else
            FGeoGrid->SetFloat(cell.Column, cell.Row, value);
    }
    for (int p = 0; p < kPackageCount; ++p)
        for (const TMeasureRow& row : MeasureRows())
            if (row.Row > 0) FDataGrid->SetCells(p + 1, row.Row, QString::fromStdString(ShownText(*FProject, row, p)));
    FDataGrid->FitRowsToTexts();
    FGeoGrid->viewport()->update();
    FDataGrid->viewport()->update();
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
    if (!FProject || !measure || column < 1 || column > kPackageCount) return items;
    for (const std::string& text : OfferedOptions(*FProject, *measure, PackageOfColumn(column)))
        items << QString::fromStdString(text);
    return items;
}

void TfrmD_Ravelo::DataGridComboChange(int column, int row, int option) {
    const TMeasureRow* measure = MeasureAtRow(row);
    if (!FProject || !measure || column < 1 || column > kPackageCount) return;
    const int p = PackageOfColumn(column);
    std::optional<double> ownValue;
    if (measure->OwnValue && option == kOwnValueOption) {
        const TOwnValueInfo& info = OwnValueInfo(*measure->OwnValue);
        double start = FProject->GetFloatIndexValue(info.ValueKey, p);
        if (start < info.Minimum) start = info.Minimum;
        const double entered = OnAskOwnValue ? OnAskOwnValue(info, start) : -1.0;
        if (entered >= 0) ownValue = entered;
    }
    ApplyMeasureChoice(*FProject, *measure, option, p, ownValue);
    // The follow-up choices (tap water, cooling, variants) show in their own rows.
    FillForm(FProject);
    if (FHost) FHost->DisplayResults();
}

void TfrmD_Ravelo::grdDataGridCellValidate(int column, int row) {
    const TGeometryCell* cell = GeometryCellAt(column, row);
    if (!FProject || !cell) return;
    const double value = cell->Geometry == TGeometry::AantalWoningen ? double(FGeoGrid->Integer(column, row))
                                                                     : FGeoGrid->Float(column, row);
    ApplyGeometryEdit(*FProject, cell->Geometry, value);
    FillForm(FProject);
    if (FHost) FHost->DisplayResults();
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
    for (const TDwellingType& type : DwellingTypes())
        FTypeBox->addItem(QString::fromUtf8(type.Text.data(), qsizetype(type.Text.size())));
    FTypeBox->setMaxVisibleItems(6);
    // The type is applied by its own handler, not by the change route.
    SetDataChange(FTypeBox, std::nullopt);
    form->addRow("Type referentiewoning", FTypeBox);
    FAgAv = new TPlixDoubleEdit(this);
    FAgAv->setObjectName("edtAgAv");
    FAgAv->Settings.MinValue = -1e9;
    FAgAv->Settings.MaxValue = 1e9;
    FAgAv->Settings.NumberOfDecimals = 2;
    FAgAv->SetReadOnly(true);
    SetDataChange(FAgAv, TDataChange::Information);
    form->addRow(RichLabel("A<sub>g</sub>/A<sub>v</sub>", this), FAgAv);
    layout->addLayout(form);
    FGeometryCheck = new QCheckBox("Aanpassen geometrie", this);
    FGeometryCheck->setObjectName("chkGeometrie");
    SetDataChange(FGeometryCheck, TDataChange::Information);
    layout->addWidget(FGeometryCheck);
    layout->addStretch(1);
    FinishCreate();
    TSetScope writing(*this);
    SetDetailForm(new TfrmD_Ravelo(this, host));
    FTypeBox->setCurrentIndex(0);
    connect(FTypeBox, &QComboBox::currentIndexChanged, this, [this](int type) {
        if (!InState(epfsSet) && type >= 0) cbxTypeBoxChange(type);
    });
}

void TfrmM_Ravelo::ShowPicture(int type) {
    FPictureType = type;
    FPicture->setPixmap(DwellingPicture(type, kPictureSize));
}

void TfrmM_Ravelo::SetAgAvRation() {
    if (!Project()) return;
    TSetScope writing(*this);
    FAgAv->SetValue(std::round(Project()->GetAgAvRatio(kReferencePackage) * 100.0) / 100.0);
}

void TfrmM_Ravelo::FillControls() {
    TRaveloProject* project = Project();
    if (!project) return;
    const int type = project->GetBuildingType(kReferencePackage);
    ShowPicture(type);
    SetAgAvRation();
    FGeometryCheck->setChecked(project->GetEditable());
    FTypeBox->setCurrentIndex(type);
}

void TfrmM_Ravelo::SaveControls() {
    if (TRaveloProject* project = Project()) project->SetEditable(FGeometryCheck->isChecked());
}

void TfrmM_Ravelo::cbxTypeBoxChange(int type) {
    TRaveloProject* project = Project();
    if (!project) return;
    project->ApplyDwellingType(type);
    ShowPicture(type);
    SetAgAvRation();
    FillDetailForm();
    if (FHost) FHost->DisplayResults();
}

}  // namespace ravelo
