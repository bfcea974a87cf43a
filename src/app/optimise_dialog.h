#pragma once
// "Optimaliseren": the cheapest choice package that meets a target EPC and the front of packages
// no other beats on EPC and net cost, searched in a worker thread on a copy of the comparison;
// "Overnemen" puts the chosen package into the choice package as the measures grid would.

#include <QDialog>
#include <QElapsedTimer>
#include <map>
#include <string>
#include <vector>

#include <atomic>
#include <memory>
#include <optional>

#include "advice/optimiser.h"

class QChartView;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QScatterSeries;
class QTableWidget;
class QThread;
class QTimer;

namespace ravelo {

class IPaneHost;
class TRaveloProject;
class TScratchComparison;

// What the adviser set the last time for a project (by file name), kept by the main window while
// the program runs: the dialog opened again on the same project starts from it.
struct TOptimiseSettings {
    double Target = 0;
    std::vector<TKey> Ticked;
};
using TOptimiseMemory = std::map<std::string, TOptimiseSettings>;

class TOptimiseDialog : public QDialog {
    Q_OBJECT
public:
    // Optimises the choice package of the host's open comparison.
    explicit TOptimiseDialog(IPaneHost& host, QWidget* parent = nullptr, TOptimiseMemory* memory = nullptr);
    ~TOptimiseDialog() override;

    // Starts the search with the target and the ticked measures; returns at once.
    void Start();
    void Cancel();
    bool Running() const { return FThread != nullptr; }
    // Puts the package of the front's row into the choice package and recalculates.
    void TakeOver(int row);

    QDoubleSpinBox* TargetBox() const { return FTarget; }
    QListWidget* MeasureList() const { return FMeasures; }
    QTableWidget* FrontTable() const { return FFront; }
    QProgressBar* Progress() const { return FProgress; }
    QChartView* Chart() const { return FChart; }
    QLabel* TimeLeft() const { return FTimeLeft; }
    QLabel* Summary() const { return FSummary; }
    const std::optional<TOptimiseResult>& Result() const { return FResult; }

signals:
    void Finished();

protected:
    void reject() override;

private:
    void Done();
    void ShowResult();
    void ShowProgress();
    // The two packages as they are, again after a package was taken over.
    void ShowCurrent();
    // The package of the front table's selected row, marked in the chart.
    void MarkSelected();
    void Remember();
    void UpdateButtons();

    IPaneHost& FHost;
    TOptimiseMemory* FMemory;
    std::unique_ptr<TScratchComparison> FSource;  // what the worker reads while the window lives on
    std::vector<TKey> FKeys;                      // of the measure list's rows
    TOptimiseRequest FRequest;
    std::optional<TOptimiseResult> FResult;
    QString FFailure;
    std::atomic<double> FShare{0};
    std::atomic<bool> FCancel{false};
    QThread* FThread = nullptr;
    QTimer* FTimer = nullptr;

    QDoubleSpinBox* FTarget = nullptr;
    QListWidget* FMeasures = nullptr;
    QProgressBar* FProgress = nullptr;
    QPushButton* FStart = nullptr;
    QPushButton* FStop = nullptr;
    QPushButton* FTakeOver = nullptr;
    QChartView* FChart = nullptr;
    QTableWidget* FFront = nullptr;
    QLabel* FSummary = nullptr;
    QLabel* FTimeLeft = nullptr;
    QScatterSeries* FCurrent = nullptr;
    QScatterSeries* FSelected = nullptr;
    QElapsedTimer FClock;
};

}  // namespace ravelo
