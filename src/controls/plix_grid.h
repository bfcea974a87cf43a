#pragma once
// A string grid with fixed heading rows and columns whose cells a pane can give number,
// text or drop-down editors. Numbers written into number cells follow their editor's rules;
// an invalid cell is drawn in the error colour and the selection cannot leave it.

#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QSet>
#include <QTableView>
#include <functional>
#include <vector>

#include "controls/cell_editors.h"
#include "controls/combo_notes.h"

namespace ravelo {

class TplixGrid;

class TplixGridModel : public QStandardItemModel {
    Q_OBJECT
public:
    explicit TplixGridModel(TplixGrid* grid);
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TplixGrid* FGrid;
};

class TplixGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TplixGridDelegate(TplixGrid* grid);
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    TplixGrid* FGrid;
};

class TplixGrid : public QTableView {
    Q_OBJECT
public:
    explicit TplixGrid(QWidget* parent = nullptr);

    void SetColCount(int count);
    int ColCount() const;
    void SetRowCount(int count);
    int RowCount() const;
    void SetFixedCols(int count);
    int FixedCols() const { return FFixedCols; }
    void SetFixedRows(int count);
    int FixedRows() const { return FFixedRows; }
    bool IsFixedCell(int col, int row) const;
    // A heading row below the fixed rows, drawn and treated as fixed.
    void SetHeadingRow(int row, bool heading = true);
    // A caption column between value columns, drawn and treated as fixed.
    void SetHeadingCol(int col, bool heading = true);

    void SetColWidth(int col, int width);
    void SetRowHeight(int row, int height);
    int RowHeight(int row) const;
    void SetDefaultRowHeight(int height);
    // The default height, given to every row there is now as well.
    void SetUniformRowHeight(int height);
    int DefaultRowHeight() const;

    QString Cells(int col, int row) const;
    // A non-fixed cell with a number editor takes only valid text, rewritten by the editor;
    // other cells take the text as it is.
    void SetCells(int col, int row, const QString& text);
    void SetFloat(int col, int row, double value);
    double Float(int col, int row) const;
    void SetInteger(int col, int row, int value);
    int Integer(int col, int row) const;
    // For the look of single cells (alignment, font, colours).
    QStandardItem* Item(int col, int row);
    void SetCellAlignment(int col, int row, Qt::Alignment alignment);
    void SetRowBold(int row, bool bold);
    // A text with markup such as <sub>, drawn as rich text; Cells gives the markup back.
    void SetRichText(int col, int row, const QString& html);
    // Rows as high as their wrapped texts need, and never lower than the default height.
    void FitRowsToTexts();

    // The first `count` columns stay in view when the grid scrolls sideways: a second view of
    // the same cells lies over them.
    void FreezeLeadingColumns(int count);
    QTableView* FrozenView() const { return FFrozen; }
    // Columns as wide as their widest cell needs (multi-line texts by their longest line).
    void FitColumnToTexts(int col, int minimum);

    // Off for grids that only show: then no cell is edited and none is drawn read-only.
    void SetEditingEnabled(bool enabled);
    bool EditingEnabled() const { return FEditing; }

    // The questions a pane answers.
    std::function<TplixCellEditor*(int col, int row)> OnGetEditor;
    std::function<bool(int col, int row)> OnCanEditCell;
    // A cell that cannot be edited but is drawn as if it could (it offers nothing to edit).
    std::function<bool(int col, int row)> OnDrawAsEditable;
    std::function<QStringList(int col, int row)> OnGetComboItems;
    // Notes beside the drop-down's items, one per item; none when unset.
    std::function<QList<TComboNote>(int col, int row)> OnGetComboNotes;
    // After a drop-down choice was written into the cell.
    std::function<void(int col, int row, int option)> OnComboChange;
    // After edited text was written into the cell.
    std::function<void(int col, int row)> OnCellValidate;
    // Edited text the cell's number editor refused; the cell keeps its value.
    std::function<void(int col, int row, const QString& text)> OnRefusedText;

    TplixCellEditor* EditorOf(int col, int row) const;
    bool CanEditCell(int col, int row) const;
    bool IsCellValid(int col, int row, QString& error) const;
    bool IsCellValid(int col, int row) const;
    // Every cell, column by column.
    bool IsValid() const;
    // The rule for moving the selection; sets the hint and the selection colour. False refuses.
    bool SelectCell(int col, int row);
    int Col() const;
    int Row() const;
    // Ends an open cell edit, keeping what was typed.
    void CloseEditor();

    // Remembers every cell's text, to tell later which cells changed.
    void StartRegisteringModifications();
    bool IsCellModified(int col, int row) const;

    QColor ReadOnlyColor;
    QColor HeadingFontColor;
    QColor SelectionColor() const { return FSelectionColor; }
    QColor BackgroundOf(int col, int row) const;

    // The text a user typed: refused when the cell's number editor does not take it.
    void WriteEditedText(int col, int row, const QString& text);
    void WriteEditedChoice(int col, int row, int option, const QString& text);
    QStringList ComboItems(int col, int row) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    bool focusNextPrevChild(bool next) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateFrozenView();
    bool FirstInvalidCell(int& col, int& row, QString& error) const;
    void ShowHint(const QString& hint);

    TplixGridModel* FModel;
    int FFixedCols = 1;
    int FFixedRows = 1;
    QSet<int> FHeadingRows;
    QSet<int> FHeadingCols;
    bool FEditing = true;
    QColor FRememberedSelectionColor;
    QColor FSelectionColor;
    std::vector<QString> FRegistered;
    int FRegisteredRows = 0;
    QTableView* FFrozen = nullptr;
    int FFrozenCols = 0;
};

}  // namespace ravelo
