#pragma once
// The cost category: six totals per package (master pane), and the price of every measure, the
// differences, the user's extra costs and subsidies and a bar chart (detail pane). Filling the
// detail pane also gives the project its extra cost, which the result grid shows.

#include "controls/cell_editors.h"
#include "costs/cost_comparison.h"
#include "views/base_form.h"

class QLabel;
class QTabWidget;

namespace ravelo {

class IPaneHost;
class TPackageBarChart;
class TfrmM_Kosten;

class TfrmD_Kosten : public TDetailForm {
    Q_OBJECT
public:
    TfrmD_Kosten(TfrmM_Kosten* owner, IPaneHost* host);
    void FillForm(const TRaveloProject* project) override;
    void ActiveObjectsToNil() override { FProject = nullptr; }

    TplixGrid* CostGrid() const { return FCostGrid; }
    TPackageBarChart* Chart() const { return FChart; }
    // What an own value is priced as, when a package has one.
    QLabel* OwnValueNote() const { return FOwnValueNote; }
    QTabWidget* Pages() const { return FPages; }

    bool grdCostGridCanEditCell(int column, int row) const;
    // A user amount was entered in the cell.
    void grdCostGridCellValidate(int column, int row);

private:
    IPaneHost* FHost;
    const TRaveloProject* FProject = nullptr;
    QTabWidget* FPages;
    TplixGrid* FCostGrid;
    TPackageBarChart* FChart;
    QLabel* FOwnValueNote;
    TplixGridDoubleEdit FAmountEditor;
};

class TfrmM_Kosten : public TMasterForm {
    Q_OBJECT
public:
    explicit TfrmM_Kosten(IPaneHost* host, QWidget* parent = nullptr);
    bool AllowGridRowAdd(TplixGrid*) override { return false; }
    bool AllowGridRowDelete(TplixGrid*) override { return false; }
    bool AllowGridRowCopy(TplixGrid*) override { return false; }

    TfrmD_Kosten* Detail() const { return static_cast<TfrmD_Kosten*>(DetailForm()); }
    TplixGrid* SummaryGrid() const { return FGrid; }

protected:
    void FillControls() override;
    void SaveControls() override {}

private:
    IPaneHost* FHost;
    TplixGrid* FGrid;
};

// The cost chart as the detail pane shows it, and its bars.
TPackageBarChart* NewCostChart(QWidget* parent = nullptr);
void ShowCostBars(TPackageBarChart& chart, const TKostenVergelijking& costs);

}  // namespace ravelo
