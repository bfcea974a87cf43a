/*
 * Ties a grid to its pane: it builds a context row menu whose actions call the pane's GridRowAdd,
 * GridRowDelete and GridRowCopy, and keeps a list of editor registrations (control, column, type)
 * that can be found by control or by column. SetGrid should come before AddField, because each
 * field records the grid bound at the moment it is added. The grid, panel and menu are held in
 * QPointer, so a deleted widget reads as null.
 */
#include "views/grid_def.h"

#include <QMenu>
#include <algorithm>

#include "controls/plix_grid.h"
#include "views/base_form.h"

namespace ravelo {

TGridDef::TGridDef(TBaseForm* form) : FForm(form) {}

TGridDef::~TGridDef() {
    // Unhooks the grid and panel before the menu is deleted, so neither keeps a custom menu policy
    // with nothing behind it.
    RemoveMenu();
    delete FPopupMenu.data();
}

void TGridDef::RemoveMenu() {
    for (QWidget* holder : {static_cast<QWidget*>(FGrid.data()), FPanel.data()}) {
        if (!holder) continue;
        holder->setContextMenuPolicy(Qt::DefaultContextMenu);
        // Disconnects every receiver of this signal on the holder, not just this menu's.
        QObject::disconnect(holder, &QWidget::customContextMenuRequested, nullptr, nullptr);
    }
}

void TGridDef::SetGrid(TplixGrid* grid) {
    RemoveMenu();
    FGrid = grid;
    FPanel = grid ? grid->parentWidget() : nullptr;
    // Each SetGrid call builds a new menu; the old one goes, and its actions with it.
    delete FPopupMenu.data();
    FPopupMenu = new QMenu(FForm);
    FPopupAdd = FPopupMenu->addAction("Regel toevoegen", FForm, [this] { FForm->GridRowAdd(); });
    FPopupDelete = FPopupMenu->addAction("Regel verwijderen", FForm, [this] { FForm->GridRowDelete(); });
    FPopupCopy = FPopupMenu->addAction("Regel kopiëren", FForm, [this] { FForm->GridRowCopy(); });
    QObject::connect(FPopupMenu, &QMenu::aboutToShow, FForm, [this] { UpdatePopupItems(); });
    // With no grid the menu still exists, but no widget opens it.
    if (!grid) return;
    // The pane itself is no panel of its grid: its whole surface would get the row menu.
    for (QWidget* holder : {static_cast<QWidget*>(grid), FPanel == FForm ? nullptr : FPanel.data()}) {
        if (!holder) continue;
        holder->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is the connection's context, so the popup connection ends when the menu is
        // deleted.
        QObject::connect(holder, &QWidget::customContextMenuRequested, FPopupMenu,
                         [menu = FPopupMenu, holder](const QPoint& at) { menu->popup(holder->mapToGlobal(at)); });
    }
}

void TGridDef::UpdatePopupItems() {
    if (!FGrid || !FPopupMenu) return;
    // For example, with one fixed row and a row count of 1 there are no data rows, so Delete and
    // Copy are disabled while Add depends only on the pane.
    const bool hasDataRows = FGrid->RowCount() > FGrid->FixedRows();
    FPopupAdd->setEnabled(FForm->AllowGridRowAdd(FGrid));
    FPopupDelete->setEnabled(hasDataRows && FForm->AllowGridRowDelete(FGrid));
    FPopupCopy->setEnabled(hasDataRows && FForm->AllowGridRowCopy(FGrid));
}

void TGridDef::AddField(QObject* control, int column, TColType columnType) {
    if (!FFields) FFields = std::make_unique<std::vector<TGridField>>();
    // Records the grid bound at the time of the call.
    FFields->push_back(TGridField{FGrid, control, column, columnType});
}

const TGridField* TGridDef::FindField(const QObject* control) const {
    if (!FFields) return nullptr;
    // With duplicate registrations for the same control, the first one wins.
    for (const TGridField& field : *FFields)
        if (field.FControl == control) return &field;
    return nullptr;
}

TColType TGridDef::GetColumnTypeByCol(int column) const {
    if (!FFields) return ep_ctNone;
    // Returns the type of the first field for that column; the stable sort in InitGrid keeps
    // registration order among equal columns, so the result is the same before and after it.
    for (const TGridField& field : *FFields)
        if (field.FCol == column) return field.FColType;
    return ep_ctNone;
}

void TGridDef::InitGrid() {
    if (FFields)
        std::stable_sort(FFields->begin(), FFields->end(), [](const TGridField& a, const TGridField& b) { return a.FCol < b.FCol; });
}

}  // namespace ravelo
