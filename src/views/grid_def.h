#pragma once
// What a pane knows about each of its grids: the editors registered per column, the row menu,
// and the least number of data rows.

#include <QMenu>
#include <QPointer>
#include <memory>
#include <vector>

#include "controls/plix_grid.h"

namespace ravelo {

class TBaseForm;

enum TColType { ep_ctNone, ep_ctString, ep_ctInteger, ep_ctDouble, ep_ctCombo, ep_ctCheck };

struct TGridField {
    TplixGrid* FGrid = nullptr;
    QObject* FControl = nullptr;
    int FCol = 0;
    TColType FColType = ep_ctNone;
};

class TGridDef {
public:
    explicit TGridDef(TBaseForm* form);
    ~TGridDef();
    TGridDef(const TGridDef&) = delete;
    TGridDef& operator=(const TGridDef&) = delete;

    // Binds the grid and gives it and its parent the row menu.
    void SetGrid(TplixGrid* grid);
    TplixGrid* Grid() const { return FGrid; }
    QWidget* Panel() const { return FPanel; }
    QMenu* PopupMenu() const { return FPopupMenu; }
    QAction* PopupAdd() const { return FPopupAdd; }
    QAction* PopupDelete() const { return FPopupDelete; }
    QAction* PopupCopy() const { return FPopupCopy; }
    // Enables the menu items for the grid, as when the menu pops up.
    void UpdatePopupItems();

    void AddField(QObject* control, int column, TColType columnType);
    int GetCount() const { return FFields ? static_cast<int>(FFields->size()) : 0; }
    const TGridField* FindField(const QObject* control) const;
    TColType GetColumnTypeByCol(int column) const;
    // Orders the fields by column.
    void InitGrid();

    bool FCellChanged = false;
    int FDropDownCountComboxen = 0;
    int FMinEditableRows = 0;

private:
    void RemoveMenu();

    TBaseForm* FForm;
    std::unique_ptr<std::vector<TGridField>> FFields;
    QPointer<TplixGrid> FGrid;
    QPointer<QMenu> FPopupMenu;
    QAction* FPopupAdd = nullptr;
    QAction* FPopupDelete = nullptr;
    QAction* FPopupCopy = nullptr;
    QPointer<QWidget> FPanel;
};

}  // namespace ravelo
