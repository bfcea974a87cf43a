#pragma once
// The main window: owns the open comparison project, runs new/open/save/save as/close, keeps
// the result grid and docks the panes of the three categories. Every path that changes the
// project ends in DisplayResults.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>
#include <span>

#include "app/recent_files.h"
#include "costs/cost_table.h"
#include "project/comparison.h"
#include "project/ravelo_project.h"
#include "views/pane_host.h"

class QAction;
class QLabel;
class QTextBrowser;
class QToolBox;
class QUndoStack;

namespace ravelo {

class TMasterForm;
class TplixGrid;
enum class TDataChange;

// The categories of the window, in the order of the category bar.
enum TCategoryId : int { ctInput, ctEnergy, ctCosts };

struct TCategory {
    TCategoryId Id;
    const char* Caption;
    // Shown in the category until its pane is docked there.
    const char* Purpose;
    // Opening the category calculates and shows the results again.
    bool ShowsResults;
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
    static constexpr int kRecentEntries = 4;

    explicit TRavelo_MainForm(QWidget* parent = nullptr);
    ~TRavelo_MainForm() override;

    // The master pane of a category; the window takes it over.
    void SetMasterForm(int category, TMasterForm* pane);
    // The input, energy and cost panes of the program.
    void CreatePanes();
    TMasterForm* MasterForm(int category) const;
    // The arguments of the first activation: the first names the project to open.
    void SetStartArguments(const QStringList& arguments) { FStartArguments = arguments; }

    // Runs once, on the first showing.
    void FormActivate();
    void NewProject(bool withTemplate);
    // False, with the reason shown and the current project untouched, when the file cannot be read.
    bool OpenProject(const QString& fileName);
    // Asks about unsaved changes, then opens; a file that cannot be read leaves the open project
    // as it was, modified state included. `category` is shown after a successful open.
    bool OpenProjectWithQuery(const QString& fileName, int category);
    bool SaveProject();
    // False when the user cancels or the file cannot be written.
    bool SaveProjectAs();
    bool WriteProjectFile(const QString& fileName);
    // True when the caller may leave the current project.
    bool CloseProjectQuery();
    void DisplayResults() override;
    void ShowResultGrid();
    const TCostManager& CostTable() const override { return FCostTable; }
    const TComparison& Comparison() const override { return FComparison; }
    void RecordEdit(const std::string& caption, const std::function<void()>& edit) override;
    void ReportError(const std::string& text) override;
    void ShowStatus(const std::string& text) override;
    QUndoStack* UndoStack() const { return FUndo; }
    // Under the result grid for a building with more than one dwelling.
    QLabel* BuildingNote() const { return FBuildingNote; }
    // 85 % of the available screen, at most 1600 x 1000: the whole measures grid on a common screen.
    static QSize FirstSize(const QSize& available);
    // Reads kosten.csv again; a missing file is reported and leaves every price 0.
    void LoadCostTable(const std::filesystem::path& fileName);
    void UpdateCaption();
    void UpdateStatus();
    void UpdateRecentFilesMenu();
    void ShowInputGroup();
    void ShowEnergyGroup();
    void ShowCostGroup();
    void GroupClose(int category);
    void CalcDataChanged(QObject* pane);
    void InfoDataChanged(QObject* pane);
    void PaneDataChanged(TDataChange change, QObject* pane);

    // The commands of the menus and the toolbar.
    void ExecuteNew();
    void ExecuteOpen();
    void ExecuteSave();
    void ExecuteOptimise();
    void OpenRecentFile(int number);
    void OpenCategory(int category);
    int OpenCategoryIndex() const;

    TRaveloProject* Project() const { return FProject.get(); }
    TplixGrid* ResultGrid() const { return FResultGrid; }
    QLabel* StatusPanel(int index) const { return FStatusPanels[static_cast<size_t>(index)]; }
    QToolBox* CategoryBar() const { return FCategoryBar; }
    QWidget* CategoryPage(int category) const;
    QWidget* DockArea() const { return FDockArea; }
    QAction* RecentFileAction(int number) const { return FRecentActions[static_cast<size_t>(number - 1)]; }
    QAction* RecentSeparator() const { return FRecentSeparator; }
    QAction* UpdateCheckAction() const { return FUpdateCheck; }
    TPlixRecentFiles& RecentFiles() { return FRecentFiles; }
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
    void CreateActions();
    void CreateLayout();
    void LayOutResultGrid();
    void ShowGroup(int category, bool withResults);
    // Runs the open handler of a category when it is open, else opens it.
    void ReshowCategory(int category);
    void CategoryChanged(int category);
    void DeleteRowCommand();
    void AddRowCommand();
    void UpdateWelcome();
    void StorePlacement();
    void ReplaceProject(std::unique_ptr<TRaveloProject> project);
    // Null, with the reason shown, when the file cannot be read.
    std::unique_ptr<TRaveloProject> LoadProject(const QString& fileName);
    enum class TSaveAnswer { NothingToSave, Saved, Discard, Cancel };
    // Stores the open pane's edits and asks about unsaved changes; "Ja" saves.
    TSaveAnswer AskToSaveChanges();
    // After an undo or redo: the open pane and the results show the restored project.
    void ShowRestoredProject();

    std::unique_ptr<TRaveloProject> FProject;
    TMessageBoxMessages FMessages;
    TCostManager FCostTable;
    TComparison FComparison;
    TPlixRecentFiles FRecentFiles;
    bool FRecentFilesLoaded = false;
    bool FReady = false;
    bool FActivated = false;
    int FActiveGroupIndex = 0;
    int FOpenCategory = -1;
    QStringList FStartArguments;

    std::array<QPointer<TMasterForm>, kCategoryCount> FMasterForms{};
    std::array<QLabel*, 3> FStatusPanels{};
    std::array<QAction*, kRecentEntries> FRecentActions{};
    QAction* FRecentSeparator = nullptr;
    QAction* FUpdateCheck = nullptr;
    QToolBox* FCategoryBar = nullptr;
    TplixGrid* FResultGrid = nullptr;
    QWidget* FDockArea = nullptr;
    QTextBrowser* FWelcome = nullptr;
    QLabel* FBuildingNote = nullptr;
    QUndoStack* FUndo = nullptr;
};

}  // namespace ravelo
