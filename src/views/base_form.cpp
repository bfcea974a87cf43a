/*
 * Provides the shared behaviour of the data panes. FinishCreate walks every child widget, hooks
 * its change route and gives it the common look; a user's change then reaches FormChoiceChange and
 * RaiseDataChange, which emits DataChanged unless the pane is in set mode. Per-mode counters let
 * fill and save scopes nest. Grid definitions are made on demand, one per grid, and back the add,
 * delete and copy row commands, which act on the focused grid through the virtual Allow and Do
 * hooks. A master pane deletes its detail pane, fills and saves it after its own controls, and
 * passes on the detail's DataChanged while connected.
 */
#include "views/base_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

#include "controls/plix_grid.h"
#include "controls/validate_edit.h"
#include "controls/visual_settings.h"

namespace ravelo {

namespace {
// The control carries its own change kind as a dynamic property under this name.
constexpr const char* kDataChangeProperty = "ravelo.DataChange";

// Marks a control that raises no change; it cannot collide with a TDataChange, whose values start
// at 0.
constexpr int kNoChange = -1;
}  // namespace

// Nullopt is stored as kNoChange rather than by clearing the property, because a missing property
// reads back as Information.
void SetDataChange(QObject* control, std::optional<TDataChange> change) {
    control->setProperty(kDataChangeProperty, change ? int(*change) : kNoChange);
}

std::optional<TDataChange> DataChangeOf(const QObject* control) {
    const QVariant stored = control->property(kDataChangeProperty);
    // A control that was never marked has no property and counts as Information.
    if (!stored.isValid()) return TDataChange::Information;
    if (stored.toInt() == kNoChange) return std::nullopt;
    return static_cast<TDataChange>(stored.toInt());
}

TBaseForm::TBaseForm(QWidget* parent) : QWidget(parent) {
    QPalette own = palette();
    own.setColor(QPalette::WindowText, ComponentVisualizer().PaneTextColor);
    setPalette(own);
}

TBaseForm::~TBaseForm() = default;

// A counter rather than a flag lets modes nest: with two set scopes open, the mode stays on until
// both have ended.
void TBaseForm::Begin(TFormStateEnum mode) { ++FCounters[mode]; }

void TBaseForm::End(TFormStateEnum mode) {
    // Clamping at zero keeps an unmatched End from driving the counter negative, where a later
    // Begin would leave the mode off.
    if (--FCounters[mode] <= 0) FCounters[mode] = 0;
}

void TBaseForm::FinishCreate() {
    // findChildren searches recursively, so controls inside panels and tab pages are included;
    // controls created after this call are not hooked.
    const QList<QWidget*> components = findChildren<QWidget*>();
    for (QWidget* component : components) {
        HookControlEvents(component);
        GiveCommonLook(component);
    }
}

void TBaseForm::HookControlEvents(QWidget* component) {
    // Text editors report on losing focus rather than on every keystroke, through eventFilter.
    if (qobject_cast<QLineEdit*>(component) || qobject_cast<QPlainTextEdit*>(component) || qobject_cast<QTextEdit*>(component)) {
        component->installEventFilter(this);
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(component)) {
        connect(combo, &QComboBox::activated, this, [this, combo] {
            if (!InState(epfsSet)) FormChoiceChange(combo);
        });
        return;
    }
    if (auto* check = qobject_cast<QCheckBox*>(component)) {
        // toggled also fires when code calls setChecked, so the set-mode test keeps a fill from
        // counting as a user's change.
        connect(check, &QCheckBox::toggled, this, [this, check] {
            if (!InState(epfsSet)) FormChoiceChange(check);
        });
    }
}

bool TBaseForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        auto* validating = qobject_cast<TValidateEdit*>(watched);
        // An editor inside a grid reports through its grid.
        const bool inGrid = validating && validating->InGrid;
        // A validating editor with invalid text raises nothing, and one inside a grid is left to
        // its grid.
        if (!inGrid && (!validating || validating->IsValid())) FormChoiceChange(watched);
    }
    // The event is always passed on, so the editor still handles its own focus loss.
    return QWidget::eventFilter(watched, event);
}

void TBaseForm::GiveCommonLook(QWidget* component) {
    const TComponentVisualizer& visual = ComponentVisualizer();
    if (auto* edit = qobject_cast<QLineEdit*>(component)) {
        // A line edit whose grandparent is a grid is taken as a cell editor and keeps the grid's
        // row height.
        if (!edit->parentWidget() || !qobject_cast<TplixGrid*>(edit->parentWidget()->parentWidget()))
            edit->setFixedHeight(visual.EditHeight);
        QPalette look = edit->palette();
        look.setColor(QPalette::Text, visual.PaneTextColor);
        edit->setPalette(look);
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(component)) {
        // A combo with items but no selection is set to its first item.
        if (combo->count() > 0 && combo->currentIndex() < 0) combo->setCurrentIndex(0);
        return;
    }
    if (auto* check = qobject_cast<QCheckBox*>(component)) {
        check->setFixedHeight(visual.CheckHeight);
        return;
    }
    if (auto* pages = qobject_cast<QTabWidget*>(component)) {
        if (pages->count() > 0) pages->setCurrentIndex(0);
        return;
    }
    if (auto* grid = qobject_cast<TplixGrid*>(component)) {
        AddGridDef(grid);
        grid->HeadingFontColor = visual.PaneTextColor;
        grid->ReadOnlyColor = visual.ReadOnlyColor;
        grid->SetEditingEnabled(true);
        grid->setFocusPolicy(grid->isEnabled() ? Qt::StrongFocus : Qt::NoFocus);
        // Count 0 leaves the fresh grid with its single hidden row below the headings.
        SetGridRowCount(grid, 0);
    }
}

void TBaseForm::RaiseDataChange(QObject* control, QObject* pane) {
    // Set mode silences every change, and a control marked with nullopt raises none.
    if (InState(epfsSet) || !control) return;
    if (const std::optional<TDataChange> change = DataChangeOf(control)) emit DataChanged(*change, pane);
}

// ---------------------------------------------------------------------------------------------
// Grid definitions and row operations

TGridDef* TBaseForm::FindGridDef(const TplixGrid* grid) const {
    for (const auto& def : FGridDefs)
        if (def->Grid() == grid) return def.get();
    return nullptr;
}

TGridDef* TBaseForm::AddGridDef(TplixGrid* grid) {
    // Returns the existing definition, so each grid has at most one.
    if (TGridDef* existing = FindGridDef(grid)) return existing;
    auto def = std::make_unique<TGridDef>(this);
    def->SetGrid(grid);
    FGridDefs.push_back(std::move(def));
    return FGridDefs.back().get();
}

TGridDef* TBaseForm::GetGridDef(QObject* sender) {
    auto* grid = qobject_cast<TplixGrid*>(sender);
    if (!grid) throw EComponentError("Ongeldige parameter method \"GetGridDef\"");
    return AddGridDef(grid);
}

TplixGrid* TBaseForm::GridOfControl(QWidget* control) const {
    // The walk goes up from the control: a grid ends it, as does a definition's panel, which gives
    // that definition's grid or nullptr; otherwise a widget registered as a field of a definition
    // gives that definition's grid.
    for (QWidget* at = control; at; at = at->parentWidget()) {
        if (auto* grid = qobject_cast<TplixGrid*>(at)) return grid;
        bool isPanel = false;
        for (const auto& def : FGridDefs) {
            if (def->Panel() == at) {
                isPanel = true;
                if (def->Grid()) return def->Grid();
            }
        }
        if (isPanel) return nullptr;
        for (const auto& def : FGridDefs)
            if (def->FindField(at)) return def->Grid();
    }
    return nullptr;
}

TplixGrid* TBaseForm::FocusedGrid() const {
    QWidget* focus = QApplication::focusWidget();
    // Nullptr when no widget has the focus, or when the focused widget belongs to no grid.
    return focus ? GridOfControl(focus) : nullptr;
}

bool TBaseForm::CanAddGridRow() const {
    TplixGrid* grid = FocusedGrid();
    // The Allow hooks are non-const virtuals, so the const check casts away const to call them.
    return grid && const_cast<TBaseForm*>(this)->AllowGridRowAdd(grid);
}

bool TBaseForm::CanDeleteGridRow() const {
    TplixGrid* grid = FocusedGrid();
    // Besides the hook, a row needs a grid definition and at least one row below the headings.
    return grid && FindGridDef(grid) && grid->RowCount() > grid->FixedRows() &&
           const_cast<TBaseForm*>(this)->AllowGridRowDelete(grid);
}

bool TBaseForm::CanCopyGridRow() const {
    TplixGrid* grid = FocusedGrid();
    return grid && FindGridDef(grid) && grid->RowCount() > grid->FixedRows() &&
           const_cast<TBaseForm*>(this)->AllowGridRowCopy(grid);
}

void TBaseForm::GridRowAdd() {
    if (CanAddGridRow()) DoGridRowAdd(FocusedGrid());
}

void TBaseForm::GridRowDelete() {
    if (!CanDeleteGridRow()) return;
    TplixGrid* grid = FocusedGrid();
    // The cell editor is closed before the focused row is read and handed on.
    grid->CloseEditor();
    DoGridRowDelete(grid, grid->Row());
}

void TBaseForm::GridRowCopy() {
    if (CanCopyGridRow()) DoGridRowCopy(FocusedGrid(), FocusedGrid()->Row());
}

bool TBaseForm::AllowGridRowAdd(TplixGrid*) { return true; }

bool TBaseForm::AllowGridRowDelete(TplixGrid* grid) {
    const TGridDef* def = FindGridDef(grid);
    const int minRows = def ? def->FMinEditableRows : 0;
    const int row = grid->Row();
    // Example with 1 heading row and FMinEditableRows 1: RowCount 3 gives 3 > 2, so delete is
    // allowed; RowCount 2 refuses it. A zero height excludes the hidden row of an empty grid.
    return grid->RowCount() > minRows + grid->FixedRows() && row >= 0 && grid->RowHeight(row) > 0;
}

bool TBaseForm::AllowGridRowCopy(TplixGrid* grid) { return grid->RowCount() > grid->FixedRows(); }

// The default row actions do nothing; concrete panes supply them.
void TBaseForm::DoGridRowAdd(TplixGrid*) {}
void TBaseForm::DoGridRowDelete(TplixGrid*, int) {}
void TBaseForm::DoGridRowCopy(TplixGrid*, int) {}

void TBaseForm::SetGridRowCount(TplixGrid* grid, int count) {
    // The requested count is raised to the definition's minimum of editable rows.
    if (const TGridDef* def = FindGridDef(grid); def && count < def->FMinEditableRows) count = def->FMinEditableRows;
    const int headings = grid->FixedRows();
    if (count > 0) {
        grid->SetRowCount(headings + count);
        // The first data row gets the default height again, so a row hidden while the grid was
        // empty shows once more.
        grid->SetRowHeight(headings, grid->DefaultRowHeight());
    } else {
        // Example with 1 heading row: count 0 gives RowCount 2, with row 1 at height 0.
        grid->SetRowCount(headings + 1);
        grid->SetRowHeight(headings, 0);
    }
}

int TBaseForm::GetGridRowCount(TplixGrid* grid) const {
    const int headings = grid->FixedRows();
    int count = grid->RowCount() - headings;
    // The hidden row is not counted: RowCount 2, 1 heading row and row 1 at height 0 give 0.
    if (grid->RowCount() > headings && grid->RowHeight(headings) == 0) --count;
    return count;
}

// ---------------------------------------------------------------------------------------------

TDetailForm::TDetailForm(TMasterForm* owner) : TBaseForm(nullptr), FOwnerMasterForm(owner) {}

void TDetailForm::FillForm(const TRaveloProject*) {}
void TDetailForm::SaveForm() {}

// A detail pane's changes are raised as belonging to its owner master pane.
void TDetailForm::FormChoiceChange(QObject* sender) { RaiseDataChange(sender, FOwnerMasterForm); }

// ---------------------------------------------------------------------------------------------

TMasterForm::TMasterForm(QWidget* parent) : TBaseForm(parent) {}

// The detail pane lives docked elsewhere, so it is not among this pane's children.
TMasterForm::~TMasterForm() { delete FDetailForm.data(); }

void TMasterForm::SetDetailForm(TDetailForm* detail) {
    // Through the QPointer, a detail pane already destroyed reads as null, and deleting null does
    // nothing.
    delete FDetailForm.data();
    FDetailForm = detail;
}

void TMasterForm::FillForm(const TRaveloProject* project) {
    FProject = project;
    {
        TSetScope writing(*this);
        // The set scope ends before FillDetailForm, which opens its own scope on the detail pane.
        FillControls();
    }
    FillDetailForm();
}

void TMasterForm::SaveForm() {
    // Get mode covers both the pane's and the detail pane's saving.
    TGetScope reading(*this);
    SaveControls();
    SaveDetailForm();
}

void TMasterForm::FillDetailForm() {
    // Nothing is filled without a detail pane or a remembered project.
    if (!FDetailForm || !FProject) return;
    TSetScope writing(*FDetailForm);
    FDetailForm->FillForm(FProject);
}

void TMasterForm::SaveDetailForm() {
    if (!FDetailForm || !FProject) return;
    TGetScope reading(*FDetailForm);
    FDetailForm->SaveForm();
}

namespace {

void DockInto(QWidget* pane, QWidget* container) {
    if (!container) return;
    // The pane is reparented only when it sits elsewhere.
    if (pane->parentWidget() != container) pane->setParent(container);
    // A pane that was parked in its container before still has to join its layout.
    if (container->layout() && container->layout()->indexOf(pane) < 0) container->layout()->addWidget(pane);
    pane->show();
}

}  // namespace

void TMasterForm::ShowForm(QWidget* groupControl, QWidget* detailControl) {
    DockInto(this, groupControl);
    if (FDetailForm) DockInto(FDetailForm, detailControl);
}

void TMasterForm::CloseForm() {
    // The project is forgotten and the detail relay cut before the panes are hidden.
    ActiveObjectsToNil();
    UnSetDefaultMasterEvents();
    hide();
    if (FDetailForm) FDetailForm->hide();
}

void TMasterForm::SetDefaultMasterEvents() {
    // Dropping any earlier connection first keeps repeated calls from relaying each change twice.
    UnSetDefaultMasterEvents();
    // Signal-to-signal: the detail's change and pane arguments pass through unchanged.
    if (FDetailForm) FDetailChanges = connect(FDetailForm, &TBaseForm::DataChanged, this, &TBaseForm::DataChanged);
}

void TMasterForm::UnSetDefaultMasterEvents() { disconnect(FDetailChanges); }

void TMasterForm::ActiveObjectsToNil() {
    // The detail pane forgets its objects before this pane clears its project.
    if (FDetailForm) FDetailForm->ActiveObjectsToNil();
    FProject = nullptr;
}

void TMasterForm::FormChoiceChange(QObject* sender) { RaiseDataChange(sender, this); }

}  // namespace ravelo
