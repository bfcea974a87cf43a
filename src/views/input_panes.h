#pragma once
// The input category: the dwelling type with its picture and the geometry switch (master pane),
// the geometry grid and the measures of both packages side by side (detail pane). Every edit
// goes through the comparison project's choice functions, after which the results are shown
// again.

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "controls/cell_editors.h"
#include "project/catalogues.h"
#include "views/base_form.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace ravelo {

class IPaneHost;
class TPlixDoubleEdit;
class TWhatIfEffects;
class TBestChangesWindow;
struct TMeasureRow;

// The own-value dialog "Eigen invoer": the value with its unit and the accepted range. OK with
// a value outside the range says so and keeps the dialog open.
class TInputForm : public QDialog {
    Q_OBJECT
public:
    TInputForm(const TOwnValueInfo& info, double start, QWidget* parent = nullptr);
    TPlixDoubleEdit* ValueEdit() const { return FEdit; }
    QLabel* RangeLabel() const { return FRange; }
    QLabel* Problem() const { return FProblem; }
    // The entered value after OK; nothing when cancelled.
    std::optional<double> Execute();
    void done(int result) override;

private:
    const TOwnValueInfo& FInfo;
    TPlixDoubleEdit* FEdit;
    QLabel* FRange;
    QLabel* FProblem;
};

class TfrmM_Ravelo;

class TfrmD_Ravelo : public TDetailForm {
    Q_OBJECT
public:
    TfrmD_Ravelo(TfrmM_Ravelo* owner, IPaneHost* host);
    ~TfrmD_Ravelo() override;

    void FillForm(const TRaveloProject* project) override;
    void ActiveObjectsToNil() override { FProject = nullptr; }

    TplixGrid* GeoGrid() const { return FGeoGrid; }
    TplixGrid* DataGrid() const { return FDataGrid; }
    // What every option would do, recomputed on every fill.
    TWhatIfEffects* Effects() const { return FEffects; }

    // The handlers of the grids, callable as the grids call them.
    void DataGridComboChange(int column, int row, int option);
    QStringList DataGridGetEditorProp(int column, int row) const;
    bool DataGridCanEditCell(int column, int row) const;
    bool grdGeoGridCanEditCell(int column, int row) const;
    void grdDataGridCellValidate(int column, int row);

    // Asks for an own value; nothing when the user cancels. Tests answer it like a user.
    std::function<std::optional<double>(const TOwnValueInfo& info, double start)> OnAskOwnValue;

private:
    void CreateGeoGrid();
    void CreateDataGrid();
    TplixCellEditor* GeoEditor(int column, int row) const;
    TplixCellEditor* DataEditor(int column, int row) const;
    const TMeasureRow* MeasureAtRow(int row) const;
    void ShowEffects();
    void ShowLocks();
    void ApplyMeasure(const TMeasureRow& measure, int option, int Idx);

    IPaneHost* FHost;
    const TRaveloProject* FProject = nullptr;
    TplixGrid* FGeoGrid = nullptr;
    TplixGrid* FDataGrid = nullptr;
    TplixGridDoubleEdit FAreaEditor;
    TplixGridIntegerEdit FCountEditor;
    TplixGridComboEdit FChoiceEditor;
    TWhatIfEffects* FEffects = nullptr;
};

class TfrmM_Ravelo : public TMasterForm {
    Q_OBJECT
public:
    explicit TfrmM_Ravelo(IPaneHost* host, QWidget* parent = nullptr);

    bool AllowGridRowAdd(TplixGrid*) override { return false; }
    bool AllowGridRowDelete(TplixGrid*) override { return false; }
    bool AllowGridRowCopy(TplixGrid*) override { return false; }

    TfrmD_Ravelo* Detail() const { return static_cast<TfrmD_Ravelo*>(DetailForm()); }
    QComboBox* TypeBox() const { return FTypeBox; }
    QCheckBox* GeometryCheck() const { return FGeometryCheck; }
    TPlixDoubleEdit* AgAvField() const { return FAgAv; }
    QLabel* Picture() const { return FPicture; }
    // The best single changes of both packages; made on first showing.
    TBestChangesWindow* ShowBestChanges();
    // The dwelling type whose drawing is shown; -1 before the first fill.
    int PictureType() const { return FPictureType; }

    void cbxTypeBoxChange(int type);
    void SetAgAvRation();

protected:
    void FillControls() override;
    void SaveControls() override;

private:
    void ShowPicture(int type);

    IPaneHost* FHost;
    QLabel* FPicture = nullptr;
    int FPictureType = -1;
    QComboBox* FTypeBox = nullptr;
    TPlixDoubleEdit* FAgAv = nullptr;
    QCheckBox* FGeometryCheck = nullptr;
    TBestChangesWindow* FBestChanges = nullptr;
};

}  // namespace ravelo
