#pragma once
// The main window: holds the open comparison and docks the panes of the three categories. Its
// commands (TMainActions), the life of the file (TFileLifeCycle) and the result grid
// (TResultDisplay) are parts of their own. Every change of the comparison, from wherever it comes
// (a pane, undo and redo, the optimiser, opening a file), ends in ShowDocument, which shows it in
// every view.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <filesystem>
#include <memory>
#include <span>

#include "core/user_messages.h"
#include "project/comparison.h"
#include "project/open_comparison.h"
#include "app/optimise_dialog.h"
#include "views/pane_host.h"

class QLabel;
class QTextBrowser;
class QToolBox;
class QUndoStack;

namespace ravelo {

class TFileLifeCycle;
class TMainActions;
class TMasterForm;
class TResultDisplay;
enum class TDataChange;

// The categories of the window, in the order of the category bar.
enum TCategoryId : int { ctInput, ctEnergy, ctCosts };

struct TCategory {
    TCategoryId Id;
    const char* Caption;
    // Shown in the category until its pane is docked there.
    const char* Purpose;
    TMasterForm* (*CreatePane)(IPaneHost& host);
};
std::span<const TCategory> Categories();

// "Field : X Not found" and the like, as a message box.
class TMessageBoxMessages : public IUserMessages {
public:
    void ShowMessage(const std::string& text) override;
    void Warn(const std::string& caption, const std::string& text) override;
};

class TRavelo_MainForm : public QMainWindow, public IPaneHost {
    Q_OBJECT
public:
    static constexpr int kCategoryCount = 3;

    explicit TRavelo_MainForm(QWidget* parent = nullptr);
    ~TRavelo_MainForm() override;

    // ---- Panes ----
    // The master pane of a category; the window takes it over.
    void SetMasterForm(int category, TMasterForm* pane);
    // The input, energy and cost panes of the program.
    void CreatePanes();
    TMasterForm* MasterForm(int category) const;
    void OpenCategory(int category);
    // The open category, or the first when none is open.
    int OpenCategoryIndex() const;

    // ---- The comparison ----
    TOpenComparison& Document() override { return FDocument; }
    const TOpenComparison& Document() const { return FDocument; }
    const TRaveloProject* Project() const { return &FDocument.Project(); }
    // Shows the comparison as it stands in every view: the figures, the open pane, the costs.
    void ShowDocument();
    // Reads kosten.csv again; a missing file is reported and leaves every price 0.
    void LoadCostTable(const std::filesystem::path& fileName);
    void ExecuteOptimise();

    // ---- Parts ----
    TFileLifeCycle& Files() const { return *FFiles; }
    TResultDisplay& Results() const { return *FResults; }
    TMainActions& Actions() const { return *FActions; }
    QUndoStack* UndoStack() const { return FUndo; }

    // ---- IPaneHost ----
    const TCostManager& CostTable() const override { return FDocument.Costs(); }
    const TComparison& Comparison() const override { return FComparison; }
    bool Edit(const std::string& caption, const std::function<bool(TOpenComparison&)>& edit) override;
    void ReportError(const std::string& text) override;
    void ShowStatus(const std::string& text) override;

    // The arguments of the first activation: the first names the project to open.
    void SetStartArguments(const QStringList& arguments) { FStartArguments = arguments; }
    // Runs once, on the first showing: opens the project named at the start, or a new one.
    void FormActivate();
    // 85 % of the available screen, at most 1600 x 1000: the whole measures grid on a common screen.
    static QSize FirstSize(const QSize& available);
    QLabel* StatusPanel(int index) const { return FStatusPanels[static_cast<size_t>(index)]; }
    QToolBox* CategoryBar() const { return FCategoryBar; }
    QWidget* CategoryPage(int category) const;
    QWidget* DockArea() const { return FDockArea; }
    bool Ready() const { return FReady; }

protected:
    // The file dialogs; tests answer them like a user.
    virtual QString AskOpenFileName();
    virtual QString AskSaveFileName(const QString& directory, const QString& proposal);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateParts();
    void CreateLayout(QWidget*& column);
    void CategoryChanged(int category);
    void ShowCategory(int category);
    void CloseCategory(int category);
    void PaneDataChanged(TDataChange change, QObject* pane);
    void DeleteRowCommand();
    void AddRowCommand();
    void UpdateWelcome();
    void StorePlacement();
    // Nothing may keep the comparison that goes, nor an undo step its state.
    void Release();
    // After an undo or redo.
    void Restore(const TObjectState& state);

    TMessageBoxMessages FMessages;
    TOpenComparison FDocument{&FMessages};
    TComparison FComparison;
    TOptimiseMemory FOptimiseMemory;
    bool FReady = false;
    bool FActivated = false;
    int FOpenCategory = -1;
    QStringList FStartArguments;

    std::array<QPointer<TMasterForm>, kCategoryCount> FMasterForms{};
    std::array<QLabel*, 3> FStatusPanels{};
    QToolBox* FCategoryBar = nullptr;
    QWidget* FDockArea = nullptr;
    QTextBrowser* FWelcome = nullptr;
    QUndoStack* FUndo = nullptr;
    TMainActions* FActions = nullptr;
    TFileLifeCycle* FFiles = nullptr;
    TResultDisplay* FResults = nullptr;
};

}  // namespace ravelo
