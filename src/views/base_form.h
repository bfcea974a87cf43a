#pragma once
// The base of every window that shows or edits project data, and the master/detail pair that
// a category of the main window docks. What the program writes into controls never counts as
// a user's change: filling and saving run in modes that silence the change events.

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "views/grid_def.h"

namespace ravelo {

class TRaveloProject;
class TplixGrid;

enum TFormStateEnum { epfsSet, epfsGet };
inline constexpr int kFormStateCount = 2;

// Raised for a call with an argument of the wrong kind of control.
class EComponentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a user's change of a control asks of the window: only the results shown again, only
// the pane's view, or the pane stored and filled again.
enum class TDataChange { Information, View, Calculation };

// The change a control raises: information unless set otherwise; none when set to nullopt.
void SetDataChange(QObject* control, std::optional<TDataChange> change);
std::optional<TDataChange> DataChangeOf(const QObject* control);

class TBaseForm : public QWidget {
    Q_OBJECT
public:
    explicit TBaseForm(QWidget* parent = nullptr);
    ~TBaseForm() override;

    void BeginSet() { Begin(epfsSet); }
    void EndSet() { End(epfsSet); }
    void BeginGet() { Begin(epfsGet); }
    void EndGet() { End(epfsGet); }
    bool InState(TFormStateEnum mode) const { return FCounters[mode] > 0; }
    int Counter(TFormStateEnum mode) const { return FCounters[mode]; }

    // Row operations on the grid that holds the keyboard focus.
    bool CanAddGridRow() const;
    bool CanDeleteGridRow() const;
    bool CanCopyGridRow() const;
    void GridRowAdd();
    void GridRowDelete();
    void GridRowCopy();

    // Raises EComponentError for a sender that is not a grid.
    TGridDef* GetGridDef(QObject* sender);
    TGridDef* AddGridDef(TplixGrid* grid);
    TGridDef* FindGridDef(const TplixGrid* grid) const;
    TplixGrid* GridOfControl(QWidget* control) const;

    virtual bool AllowGridRowAdd(TplixGrid* grid);
    virtual bool AllowGridRowDelete(TplixGrid* grid);
    virtual bool AllowGridRowCopy(TplixGrid* grid);
    virtual void DoGridRowAdd(TplixGrid* grid);
    virtual void DoGridRowDelete(TplixGrid* grid, int row);
    virtual void DoGridRowCopy(TplixGrid* grid, int row);
    // An empty grid keeps one hidden row below its headings.
    virtual void SetGridRowCount(TplixGrid* grid, int count);
    virtual int GetGridRowCount(TplixGrid* grid) const;
    virtual void ActiveObjectsToNil() {}
    virtual void FormChoiceChange(QObject* sender) = 0;

signals:
    // A user changed a control; `pane` is the master pane the change belongs to.
    void DataChanged(ravelo::TDataChange change, QObject* pane);

protected:
    // Called by a concrete window once its controls exist: hooks every control's change route,
    // gives it the common look, and sends its changes to FormChoiceChange. The window's
    // own start-up code runs after it, inside BeginSet/EndSet.
    void FinishCreate();
    virtual void HookControlEvents(QWidget* component);
    // Raises the change that belongs to the control, for `pane`.
    void RaiseDataChange(QObject* control, QObject* pane);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Begin(TFormStateEnum mode);
    void End(TFormStateEnum mode);
    void GiveCommonLook(QWidget* component);
    TplixGrid* FocusedGrid() const;

    std::array<int, kFormStateCount> FCounters{};
    std::vector<std::unique_ptr<TGridDef>> FGridDefs;
};

// Keeps a mode on for the span of a scope.
class TSetScope {
public:
    explicit TSetScope(TBaseForm& form) : FForm(form) { FForm.BeginSet(); }
    ~TSetScope() { FForm.EndSet(); }
    TSetScope(const TSetScope&) = delete;
    TSetScope& operator=(const TSetScope&) = delete;

private:
    TBaseForm& FForm;
};

class TGetScope {
public:
    explicit TGetScope(TBaseForm& form) : FForm(form) { FForm.BeginGet(); }
    ~TGetScope() { FForm.EndGet(); }
    TGetScope(const TGetScope&) = delete;
    TGetScope& operator=(const TGetScope&) = delete;

private:
    TBaseForm& FForm;
};

class TMasterForm;

class TDetailForm : public TBaseForm {
    Q_OBJECT
public:
    explicit TDetailForm(TMasterForm* owner);
    TMasterForm* OwnerMasterForm() const { return FOwnerMasterForm; }
    virtual void FillForm(const TRaveloProject* project);
    virtual void SaveForm();
    void FormChoiceChange(QObject* sender) override;

private:
    TMasterForm* FOwnerMasterForm;
};

// The summary of one category. It keeps its detail pane for its whole life and the project it
// shows (not owned) while it is docked.
class TMasterForm : public TBaseForm {
    Q_OBJECT
public:
    explicit TMasterForm(QWidget* parent = nullptr);
    ~TMasterForm() override;

    TDetailForm* DetailForm() const { return FDetailForm; }
    const TRaveloProject* Project() const { return FProject; }

    // Remembers the project, writes the pane's controls, then fills the detail pane.
    void FillForm(const TRaveloProject* project);
    // Stores the pane's and then the detail pane's edits into the project.
    void SaveForm();
    virtual void FillDetailForm();
    virtual void SaveDetailForm();
    virtual void ShowForm(QWidget* groupControl, QWidget* detailControl);
    void CloseForm();
    void SetDefaultMasterEvents();
    void UnSetDefaultMasterEvents();
    void ActiveObjectsToNil() override;
    void FormChoiceChange(QObject* sender) override;

protected:
    // Creates the detail pane's ownership; called from the concrete pane's constructor.
    void SetDetailForm(TDetailForm* detail);
    // The concrete pane's own writing and reading of its controls (modes already on).
    virtual void FillControls() = 0;
    virtual void SaveControls() = 0;

private:
    QPointer<TDetailForm> FDetailForm;
    const TRaveloProject* FProject = nullptr;
    // The detail pane's changes, passed on as this pane's while it is docked.
    QMetaObject::Connection FDetailChanges;
};

}  // namespace ravelo
