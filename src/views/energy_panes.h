#pragma once
// The energy category: primary energy per post and the totals of the performance calculation
// (master pane), and a chart of primary energy per post with the tables of energy and CO2 per
// post and carrier (detail pane). Both only read the results of the last calculation.

#include "views/base_form.h"

class QTabWidget;

namespace ravelo {

class TPackageBarChart;
struct TPackageResult;
class TfrmM_Energie;

class TfrmD_Energie : public TDetailForm {
    Q_OBJECT
public:
    explicit TfrmD_Energie(TfrmM_Energie* owner);
    void FillForm(const TRaveloProject* project) override;

    TPackageBarChart* Chart() const { return FChart; }
    TplixGrid* EnergyGrid() const { return FEnergyGrid; }
    TplixGrid* CO2Grid() const { return FCO2Grid; }
    QTabWidget* Pages() const { return FPages; }

private:
    QTabWidget* FPages;
    TPackageBarChart* FChart;
    TplixGrid* FEnergyGrid;
    TplixGrid* FCO2Grid;
};

class TfrmM_Energie : public TMasterForm {
    Q_OBJECT
public:
    explicit TfrmM_Energie(QWidget* parent = nullptr);
    bool AllowGridRowAdd(TplixGrid*) override { return false; }
    bool AllowGridRowDelete(TplixGrid*) override { return false; }
    bool AllowGridRowCopy(TplixGrid*) override { return false; }

    TfrmD_Energie* Detail() const { return static_cast<TfrmD_Energie*>(DetailForm()); }
    TplixGrid* ResultGrid() const { return FGrid; }

protected:
    void FillControls() override;
    void SaveControls() override {}

private:
    TplixGrid* FGrid;
};

// A bar of the energy chart: rounded to whole hundreds, halves to even.
double EnergyBarHeight(double megajoules);
// The chart of primary energy per post as the detail pane shows it, and its bars.
TPackageBarChart* NewEnergyChart(QWidget* parent = nullptr);
void ShowEnergyBars(TPackageBarChart& chart, const TPackageResult& reference, const TPackageResult& choice);

}  // namespace ravelo
