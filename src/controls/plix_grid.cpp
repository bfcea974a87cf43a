/*
 * Shows cells held in a QStandardItemModel and asks the owner, through the On… callbacks, which
 * editor, items, notes and edit rights each cell has. The model's flags and the delegate's look
 * both ask the grid. Fixed and heading cells are neither selectable nor editable and are painted
 * in the button colour. A cell whose text its editor rejects is painted in the error colour. Typed
 * text goes from the editor widget through setModelData to WriteEditedText or WriteEditedChoice,
 * which store it through SetCells and then call the owner. While any cell is invalid, SelectCell
 * lets the cursor move only onto invalid cells.
 */
#include "controls/plix_grid.h"

#include "controls/number_text.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/validate_edit.h"
#include "controls/visual_settings.h"

namespace ravelo {

namespace {
// Set on a list from which the user chose an item.
constexpr const char* kChosenProperty = "ravelo-chosen";
}  // namespace

namespace {
// Marks items whose text is HTML; paint and FitRowsToTexts lay those items out with QTextDocument
// instead of as plain text.
constexpr int kRichTextRole = Qt::UserRole + 1;
}

// The model keeps the grid so that flags can ask it about fixed cells and edit rights.
TplixGridModel::TplixGridModel(TplixGrid* grid) : QStandardItemModel(grid), FGrid(grid) {}

Qt::ItemFlags TplixGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Headings take no part in selection or keyboard moves; they are drawn as enabled all the same.
    if (FGrid->IsFixedCell(index.column(), index.row())) return Qt::NoItemFlags;
    // Editable is added only while the grid allows editing and OnCanEditCell agrees, so the view
    // opens no editor anywhere else.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (FGrid->CanEditCell(index.column(), index.row())) flags |= Qt::ItemIsEditable;
    return flags;
}

// ---------------------------------------------------------------------------------------------

TplixGridDelegate::TplixGridDelegate(TplixGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}

QString TplixGridDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    QString text = QStyledItemDelegate::displayText(value, locale);
    // Carriage returns are removed, so text with CR LF line ends breaks only on the LF.
    text.remove(u'\r');
    return text;
}

void TplixGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Only cells marked with kRichTextRole take the path below; all other cells paint as usual.
    if (!index.data(kRichTextRole).toBool()) return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem look = option;
    initStyleOption(&look, index);
    QTextDocument text;
    text.setDefaultFont(look.font);
    text.setDocumentMargin(0);
    // The HTML is wrapped in a span in the palette's text colour, which for fixed cells may be
    // HeadingFontColor, set by initStyleOption.
    text.setHtml(QString("<span style=\"color:%1\">%2</span>").arg(look.palette.color(QPalette::Text).name(), look.text));
    // The text is cleared so the style paints only the background, selection and focus, and the
    // document then draws the text on top.
    look.text.clear();
    const QWidget* widget = look.widget;
    (widget ? widget->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &look, painter, widget);
    // Four pixels of padding on the left and two on the right; the document is centred vertically
    // and clipped to the cell.
    const QRect area = look.rect.adjusted(4, 0, -2, 0);
    painter->save();
    painter->translate(area.left(), area.top() + std::max(0.0, (area.height() - text.size().height()) / 2));
    painter->setClipRect(QRect(0, 0, area.width(), area.height()));
    text.drawContents(painter);
    painter->restore();
}

void TplixGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const int col = index.column();
    const int row = index.row();
    // Every cell's background comes from BackgroundOf, which covers fixed, read-only and invalid
    // cells.
    option->backgroundBrush = FGrid->BackgroundOf(col, row);
    // Fixed cells have no item flags and would otherwise be drawn disabled, so they are forced to
    // the enabled, active look while the grid itself is enabled.
    if (FGrid->IsFixedCell(col, row) && FGrid->isEnabled()) {
        option->state |= QStyle::State_Enabled;
        option->palette.setCurrentColorGroup(QPalette::Active);
    }
    // An explicit foreground set on the item wins over HeadingFontColor.
    if (FGrid->IsFixedCell(col, row) && FGrid->HeadingFontColor.isValid() && !index.data(Qt::ForegroundRole).isValid())
        option->palette.setColor(QPalette::Text, FGrid->HeadingFontColor);
    // The highlight follows FSelectionColor, which SelectCell switches to the error colour.
    option->palette.setColor(QPalette::Highlight, FGrid->SelectionColor());
    // The editor's alignment applies only when the item sets none, so number cells align right by
    // default.
    if (!index.data(Qt::TextAlignmentRole).isValid()) {
        if (TplixCellEditor* editor = FGrid->EditorOf(col, row)) option->displayAlignment = editor->Alignment;
    }
}

QWidget* TplixGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    TplixCellEditor* cellEditor = FGrid->EditorOf(index.column(), index.row());
    // The type of the cell's editor decides the widget. A double or integer cell gets its own
    // edit, marked InGrid and carrying the editor's settings. A cell with a text editor or with no
    // editor gets a plain QLineEdit.
    if (auto* doubleEditor = dynamic_cast<TplixGridDoubleEdit*>(cellEditor)) {
        auto* edit = new TPlixDoubleEdit(parent);
        edit->Settings = *doubleEditor;
        edit->InGrid = true;
        edit->setAlignment(doubleEditor->Alignment);
        return edit;
    }
    if (auto* integerEditor = dynamic_cast<TplixGridIntegerEdit*>(cellEditor)) {
        auto* edit = new TPlixIntegerEdit(parent);
        edit->Settings = *integerEditor;
        edit->InGrid = true;
        edit->setAlignment(integerEditor->Alignment);
        return edit;
    }
    if (dynamic_cast<TplixGridComboEdit*>(cellEditor)) {
        auto* combo = new QComboBox(parent);
        // The items come from ComboItems, so OnGetComboItems overrides the editor's own list;
        // notes are added only when the owner supplies OnGetComboNotes.
        combo->addItems(FGrid->ComboItems(index.column(), index.row()));
        if (FGrid->OnGetComboNotes) SetComboNotes(*combo, FGrid->OnGetComboNotes(index.column(), index.row()));
        // Only an item the user chose is written: a list left without a choice changes nothing.
        connect(combo, &QComboBox::activated, this, [this, combo] {
            // The property tells setModelData that this value was chosen. commitData and then
            // closeEditor finish the edit at once, without waiting for focus to leave.
            combo->setProperty(kChosenProperty, true);
            // createEditor is const, so the signals are emitted through a const_cast of this.
            emit const_cast<TplixGridDelegate*>(this)->commitData(combo);
            emit const_cast<TplixGridDelegate*>(this)->closeEditor(combo);
        });
        return combo;
    }
    auto* edit = new QLineEdit(parent);
    if (cellEditor) edit->setAlignment(cellEditor->Alignment);
    return edit;
}

void TplixGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = FGrid->Cells(index.column(), index.row());
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A text that is not among the items makes findText return -1, which leaves the list with
        // no current item.
        combo->setCurrentIndex(combo->findText(text));
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->setText(text);
}

void TplixGridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // Both the index and the text are passed on: OnComboChange gets the item's position and
        // the cell stores its text.
        if (combo->currentIndex() >= 0 && combo->property(kChosenProperty).toBool())
            FGrid->WriteEditedChoice(index.column(), index.row(), combo->currentIndex(), combo->currentText());
        return;
    }
    // Any other editor that is a QLineEdit hands its text to WriteEditedText, which checks it
    // before storing.
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) FGrid->WriteEditedText(index.column(), index.row(), edit->text());
}

// ---------------------------------------------------------------------------------------------

TplixGrid::TplixGrid(QWidget* parent)
    : QTableView(parent), ReadOnlyColor(ComponentVisualizer().ReadOnlyColor), FModel(new TplixGridModel(this)) {
    setModel(FModel);
    setItemDelegate(new TplixGridDelegate(this));
    // The grid draws its own headings as fixed cells, so both Qt headers are hidden. The vertical
    // header still holds the row heights, which are fixed and may go down to 0 to hide a row.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(true);
    setCornerButtonEnabled(false);
    // The palette's highlight is kept so SelectCell can return to it after showing the error
    // colour.
    FRememberedSelectionColor = palette().color(QPalette::Highlight);
    FSelectionColor = FRememberedSelectionColor;
    // A new grid starts at two columns by two rows.
    SetColCount(2);
    SetRowCount(2);
}

void TplixGrid::SetColCount(int count) { FModel->setColumnCount(count); }
int TplixGrid::ColCount() const { return FModel->columnCount(); }
void TplixGrid::SetRowCount(int count) { FModel->setRowCount(count); }
int TplixGrid::RowCount() const { return FModel->rowCount(); }

void TplixGrid::SetFixedCols(int count) {
    // IsFixedCell works out fixed cells when asked, so a repaint is all that is needed.
    FFixedCols = count;
    viewport()->update();
}

void TplixGrid::SetFixedRows(int count) {
    FFixedRows = count;
    viewport()->update();
}

bool TplixGrid::IsFixedCell(int col, int row) const {
    // Fixed cells are the leading FFixedCols columns, the leading FFixedRows rows, and any row or
    // column marked as a heading. With 1 fixed column and heading row 5, both (0, 3) and (2, 5)
    // are fixed.
    return col < FFixedCols || row < FFixedRows || FHeadingRows.contains(row) || FHeadingCols.contains(col);
}

void TplixGrid::SetHeadingCol(int col, bool heading) {
    if (heading)
        FHeadingCols.insert(col);
    else
        FHeadingCols.remove(col);
    viewport()->update();
}

void TplixGrid::SetHeadingRow(int row, bool heading) {
    if (heading)
        FHeadingRows.insert(row);
    else
        FHeadingRows.remove(row);
    viewport()->update();
}

void TplixGrid::SetColWidth(int col, int width) { setColumnWidth(col, width); }
void TplixGrid::SetRowHeight(int row, int height) { setRowHeight(row, height); }
int TplixGrid::RowHeight(int row) const { return rowHeight(row); }
void TplixGrid::SetDefaultRowHeight(int height) { verticalHeader()->setDefaultSectionSize(height); }
void TplixGrid::SetUniformRowHeight(int height) {
    // Sets the default height for rows added later and the height of every existing row.
    SetDefaultRowHeight(height);
    for (int row = 0; row < RowCount(); ++row) setRowHeight(row, height);
}
int TplixGrid::DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

// A cell without an item reads as an empty string.
QString TplixGrid::Cells(int col, int row) const { return FModel->data(FModel->index(row, col)).toString(); }

void TplixGrid::SetCells(int col, int row, const QString& text) {
    // Writes outside the grid are ignored and never grow it.
    if (row >= RowCount() || col >= ColCount()) return;
    // Outside the fixed area, a number cell stores only text its editor accepts, in the editor's
    // own form. Invalid text leaves the cell unchanged.
    if (!IsFixedCell(col, row)) {
        if (auto* numberEditor = dynamic_cast<TplixGridNumberEdit*>(EditorOf(col, row))) {
            if (!numberEditor->IsValid(text)) return;
            FModel->setData(FModel->index(row, col), numberEditor->ReformatString(text));
            return;
        }
    }
    FModel->setData(FModel->index(row, col), text);
}

void TplixGrid::SetFloat(int col, int row, double value) {
    if (auto* editor = dynamic_cast<TplixGridDoubleEdit*>(EditorOf(col, row))) {
        SetCells(col, row, editor->DoubleToString(value));
        return;
    }
    // Without a double editor, the value is written with up to 15 significant digits and a comma,
    // so 2.5 becomes "2,5".
    SetCells(col, row, QString::number(value, 'g', 15).replace(u'.', DecimalSeparator()));
}

double TplixGrid::Float(int col, int row) const {
    if (auto* editor = dynamic_cast<TplixGridDoubleEdit*>(EditorOf(col, row))) return editor->StringToDouble(Cells(col, row));
    double value = 0;
    // ParseDouble reads a point or a comma; text that is no number gives 0.
    return ParseDouble(Cells(col, row), value) ? value : 0.0;
}

void TplixGrid::SetInteger(int col, int row, int value) {
    if (auto* editor = dynamic_cast<TplixGridIntegerEdit*>(EditorOf(col, row))) {
        SetCells(col, row, editor->IntegerToString(value));
        return;
    }
    SetCells(col, row, QString::number(value));
}

int TplixGrid::Integer(int col, int row) const {
    if (auto* editor = dynamic_cast<TplixGridIntegerEdit*>(EditorOf(col, row))) return editor->StringToInteger(Cells(col, row));
    // Without an integer editor, text that is no integer gives 0 through toInt.
    return Cells(col, row).toInt();
}

// The item is created on first use, so formatting can be set on a cell that holds no text yet.
QStandardItem* TplixGrid::Item(int col, int row) {
    QStandardItem* item = FModel->item(row, col);
    if (!item) {
        item = new QStandardItem();
        FModel->setItem(row, col, item);
    }
    return item;
}

void TplixGrid::SetCellAlignment(int col, int row, Qt::Alignment alignment) {
    Item(col, row)->setTextAlignment(alignment);
}

void TplixGrid::SetRichText(int col, int row, const QString& html) {
    QStandardItem* item = Item(col, row);
    // The HTML is stored as the item's text, so Cells returns the markup, not the text as shown.
    item->setText(html);
    item->setData(true, kRichTextRole);
}

void TplixGrid::FitRowsToTexts() {
    constexpr int kPadding = 8;
    for (int row = 0; row < RowCount(); ++row) {
        // Rows at height 0 stay hidden.
        if (rowHeight(row) == 0) continue;
        int height = DefaultRowHeight();
        for (int col = 0; col < ColCount(); ++col) {
            const int width = columnWidth(col) - kPadding;
            // Columns too narrow for any text are skipped. So are cells that span columns:
            // measured against one column, such a cell would look taller than it is.
            if (width <= 0 || columnSpan(row, col) > 1) continue;
            const QModelIndex index = FModel->index(row, col);
            const QString text = index.data().toString();
            if (text.isEmpty()) continue;
            const QFont font = index.data(Qt::FontRole).isValid() ? index.data(Qt::FontRole).value<QFont>() : this->font();
            int needed = 0;
            if (index.data(kRichTextRole).toBool()) {
                QTextDocument document;
                document.setDefaultFont(font);
                document.setDocumentMargin(0);
                document.setHtml(text);
                document.setTextWidth(width);
                // Rich text is measured by laying the document out at the column's width.
                needed = int(std::ceil(document.size().height()));
            } else {
                // Plain text is wrapped at the column's width inside a box 10000 pixels tall,
                // which bounds the measured height.
                needed = QFontMetrics(font).boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, QString(text).remove(u'\r')).height();
            }
            // Each row grows to its tallest cell plus padding, but never below the default height.
            height = std::max(height, needed + kPadding);
        }
        setRowHeight(row, height);
    }
}

// A second view on the same model, delegate and selection model lies over the leading columns, so
// they stay in place while the grid scrolls sideways. It is created once; later calls only change
// the count.
void TplixGrid::FreezeLeadingColumns(int count) {
    if (!FFrozen) {
        FFrozen = new QTableView(this);
        FFrozen->setObjectName("frozenColumns");
        FFrozen->setModel(FModel);
        FFrozen->setItemDelegate(itemDelegate());
        // Sharing the selection model keeps the current cell and the selection the same in both
        // views.
        FFrozen->setSelectionModel(selectionModel());
        FFrozen->setFocusPolicy(Qt::NoFocus);
        // The overlay takes no focus and opens no editors.
        FFrozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
        FFrozen->horizontalHeader()->hide();
        FFrozen->verticalHeader()->hide();
        FFrozen->verticalHeader()->setMinimumSectionSize(0);
        FFrozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FFrozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FFrozen->setFrameShape(QFrame::NoFrame);
        FFrozen->setWordWrap(wordWrap());
        FFrozen->setStyleSheet("QTableView { border-right: 1px solid palette(mid); }");
        // Vertical scrolling is mirrored so the rows line up. A column resize rebuilds the
        // overlay, and a row resize copies the new height.
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, FFrozen->verticalScrollBar(), &QAbstractSlider::setValue);
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { UpdateFrozenView(); });
        connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int height) {
            FFrozen->setRowHeight(row, height);
        });
        // The viewport is stacked under the overlay so the overlay is drawn on top of it.
        viewport()->stackUnder(FFrozen);
    }
    FFrozenCols = count;
    UpdateFrozenView();
    FFrozen->show();
}

void TplixGrid::UpdateFrozenView() {
    if (!FFrozen) return;
    int width = 0;
    // The overlay hides the columns beyond the frozen count, and its width is the sum of the
    // frozen columns' widths: columns of 80 and 120 give 200 pixels.
    for (int col = 0; col < ColCount(); ++col) {
        FFrozen->setColumnHidden(col, col >= FFrozenCols);
        if (col >= FFrozenCols) continue;
        FFrozen->setColumnWidth(col, columnWidth(col));
        width += columnWidth(col);
    }
    // The grid's spans as they are now, each set once from its top left cell: rowSpan and
    // columnSpan answer for every cell a span covers, and a span set from inside another is
    // refused with a warning.
    FFrozen->clearSpans();
    // One flag per row and frozen column, stored row after row, marks the cells already inside a
    // span copied earlier.
    std::vector<bool> covered(size_t(RowCount()) * size_t(FFrozenCols), false);
    for (int row = 0; row < RowCount(); ++row) {
        FFrozen->setRowHeight(row, rowHeight(row));
        for (int col = 0; col < FFrozenCols; ++col) {
            const int rows = rowSpan(row, col);
            // A span that reaches past the frozen columns is cut back to its frozen part.
            const int cols = std::min(columnSpan(row, col), FFrozenCols - col);
            if (covered[size_t(row) * size_t(FFrozenCols) + size_t(col)] || (rows <= 1 && cols <= 1)) continue;
            // Rows are bounded by RowCount, so a span at the bottom marks no row past the array.
            for (int r = row; r < std::min(row + rows, RowCount()); ++r)
                for (int c = col; c < col + cols; ++c) covered[size_t(r) * size_t(FFrozenCols) + size_t(c)] = true;
            FFrozen->setSpan(row, col, rows, cols);
        }
    }
    // The overlay sits inside the frame at the left and is as tall as the viewport.
    FFrozen->setGeometry(frameWidth(), frameWidth(), width, viewport()->height());
}

void TplixGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The overlay's height follows the viewport, so it is rebuilt after each resize.
    UpdateFrozenView();
}

void TplixGrid::FitColumnToTexts(int col, int minimum) {
    constexpr int kPadding = 12;
    int width = minimum;
    for (int row = 0; row < RowCount(); ++row) {
        // Spanning cells are skipped, since their text may use the width of several columns.
        if (columnSpan(row, col) > 1) continue;
        const QModelIndex index = FModel->index(row, col);
        const QFont font = index.data(Qt::FontRole).isValid() ? index.data(Qt::FontRole).value<QFont>() : this->font();
        // Each line of a multi-line text is measured on its own; the widest line plus padding sets
        // the width, never below `minimum`.
        for (const QString& line : index.data().toString().remove(u'\r').split(u'\n'))
            width = std::max(width, QFontMetrics(font).horizontalAdvance(line) + kPadding);
    }
    SetColWidth(col, width);
}

void TplixGrid::SetRowBold(int row, bool bold) {
    for (int col = 0; col < ColCount(); ++col) {
        // Item creates any missing item, so every cell of the row gets the font, even an empty
        // one.
        QFont font = Item(col, row)->font();
        font.setBold(bold);
        Item(col, row)->setFont(font);
    }
}

void TplixGrid::SetEditingEnabled(bool enabled) {
    FEditing = enabled;
    // Turning editing off removes every edit trigger, and the repaint lets BackgroundOf switch the
    // cells to the base colour.
    setEditTriggers(enabled ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                            : QAbstractItemView::NoEditTriggers);
    viewport()->update();
}

// Without OnGetEditor no cell has an editor, so every cell is treated as free text and is always
// valid.
TplixCellEditor* TplixGrid::EditorOf(int col, int row) const { return OnGetEditor ? OnGetEditor(col, row) : nullptr; }

bool TplixGrid::CanEditCell(int col, int row) const {
    // Editing switched off, or a fixed cell, always means no. Otherwise OnCanEditCell decides, and
    // without it every cell may be edited.
    if (!FEditing || IsFixedCell(col, row)) return false;
    return !OnCanEditCell || OnCanEditCell(col, row);
}

bool TplixGrid::IsCellValid(int col, int row, QString& error) const {
    error.clear();
    // A fixed cell is never invalid, whatever it holds.
    if (IsFixedCell(col, row)) return true;
    TplixCellEditor* editor = EditorOf(col, row);
    if (auto* numberEditor = dynamic_cast<TplixGridNumberEdit*>(editor)) {
        if (numberEditor->IsValid(Cells(col, row))) return true;
        error = numberEditor->RangeText();
        return false;
    }
    if (auto* textEditor = dynamic_cast<TplixGridTextEdit*>(editor)) {
        // A text cell fails only when text is required and the cell is empty.
        if (!textEditor->TextRequired || !Cells(col, row).isEmpty()) return true;
        error = "Ongeldige waarde";
        return false;
    }
    // Combo cells and cells without an editor always count as valid.
    return true;
}

bool TplixGrid::IsCellValid(int col, int row) const {
    QString error;
    return IsCellValid(col, row, error);
}

bool TplixGrid::FirstInvalidCell(int& col, int& row, QString& error) const {
    // The search goes column by column, top to bottom, so the hit is the leftmost invalid cell.
    // col and row name that cell only when the result is true.
    for (col = 0; col < ColCount(); ++col)
        for (row = 0; row < RowCount(); ++row)
            if (!IsCellValid(col, row, error)) return true;
    return false;
}

bool TplixGrid::IsValid() const {
    int col = 0;
    int row = 0;
    QString error;
    return !FirstInvalidCell(col, row, error);
}

void TplixGrid::ShowHint(const QString& hint) {
    setToolTip(hint);
    viewport()->setToolTip(hint);
    // The hint is set on both the grid and its viewport so hovering shows it, and it is shown at
    // once at the cursor while the grid is visible; an empty hint clears both.
    if (!hint.isEmpty() && isVisible()) QToolTip::showText(QCursor::pos(), hint, this);
}

// True lets the move go ahead. An invalid target is always allowed and turns the highlight to the
// error colour. A valid target is refused while some other cell is invalid.
bool TplixGrid::SelectCell(int col, int row) {
    QString error;
    if (!IsCellValid(col, row, error)) {
        ShowHint(error);
        FSelectionColor = ComponentVisualizer().ErrorColor;
        return true;
    }
    int invalidCol = 0;
    int invalidRow = 0;
    if (FirstInvalidCell(invalidCol, invalidRow, error)) {
        ShowHint(error);
        FSelectionColor = ComponentVisualizer().ErrorColor;
        // A refused move leaves the view as it was, so the grid is repainted here to show the new
        // highlight colour.
        viewport()->update();
        return false;
    }
    // With every cell valid, the remembered highlight comes back and the hint is cleared.
    FSelectionColor = FRememberedSelectionColor;
    ShowHint(QString());
    return true;
}

void TplixGrid::CloseEditor() {
    // Only an open editor that has focus inside the grid is committed and closed; otherwise
    // nothing happens.
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = QApplication::focusWidget();
    if (!editor || !isAncestorOf(editor)) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

int TplixGrid::Col() const { return currentIndex().isValid() ? currentIndex().column() : -1; }
int TplixGrid::Row() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void TplixGrid::StartRegisteringModifications() {
    // Takes a snapshot of every cell, column by column, for IsCellModified to compare against.
    FRegistered.clear();
    FRegisteredRows = RowCount();
    for (int col = 0; col < ColCount(); ++col)
        for (int row = 0; row < RowCount(); ++row) FRegistered.push_back(Cells(col, row));
}

bool TplixGrid::IsCellModified(int col, int row) const {
    // The snapshot is indexed as col * rows + row, using the row count at snapshot time: with 4
    // rows, cell (2, 1) is entry 9.
    const size_t at = static_cast<size_t>(col) * static_cast<size_t>(FRegisteredRows) + static_cast<size_t>(row);
    // Cells outside the snapshot, such as rows added since it was taken, count as modified; before
    // any snapshot, every cell does.
    if (row >= FRegisteredRows || at >= FRegistered.size()) return true;
    return FRegistered[at] != Cells(col, row);
}

QColor TplixGrid::BackgroundOf(int col, int row) const {
    // The order matters. Fixed cells come first, then the base colour while editing is off, then
    // read-only cells unless OnDrawAsEditable asks otherwise, and only then the error colour. So a
    // fixed or read-only cell never shows as invalid.
    if (IsFixedCell(col, row)) return palette().color(QPalette::Button);
    if (!FEditing) return palette().color(QPalette::Base);
    if (!CanEditCell(col, row) && !(OnDrawAsEditable && OnDrawAsEditable(col, row))) return ReadOnlyColor;
    if (!IsCellValid(col, row)) return ComponentVisualizer().ErrorColor;
    return palette().color(QPalette::Base);
}

void TplixGrid::WriteEditedText(int col, int row, const QString& text) {
    auto* numberEditor = dynamic_cast<TplixGridNumberEdit*>(EditorOf(col, row));
    // Fixed cells skip the check, as they do in SetCells. Refused text is not stored:
    // OnRefusedText is told instead, and OnCellValidate is not called.
    if (numberEditor && !IsFixedCell(col, row) && !numberEditor->IsValid(text)) {
        if (OnRefusedText) OnRefusedText(col, row, text);
        return;
    }
    SetCells(col, row, text);
    // OnCellValidate runs once the cell holds the reformatted text.
    if (OnCellValidate) OnCellValidate(col, row);
}

void TplixGrid::WriteEditedChoice(int col, int row, int option, const QString& text) {
    // The choice is stored as text, and OnComboChange gets the item's index.
    SetCells(col, row, text);
    if (OnComboChange) OnComboChange(col, row, option);
}

QStringList TplixGrid::ComboItems(int col, int row) const {
    // OnGetComboItems wins over the editor's Items; without either, the list is empty.
    if (OnGetComboItems) return OnGetComboItems(col, row);
    if (auto* combo = dynamic_cast<TplixGridComboEdit*>(EditorOf(col, row))) return combo->Items;
    return {};
}

void TplixGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex target = indexAt(event->position().toPoint());
    // A press on a valid cell while another cell is invalid is swallowed, so neither the selection
    // nor the current cell moves.
    if (target.isValid() && !IsFixedCell(target.column(), target.row()) && !SelectCell(target.column(), target.row())) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
    // After the view has handled the press, a combo cell that is now current opens its editor
    // straight away instead of waiting for a second click.
    if (target.isValid() && target == currentIndex() && dynamic_cast<TplixGridComboEdit*>(EditorOf(target.column(), target.row())) &&
        CanEditCell(target.column(), target.row())) {
        edit(target);
        // One click opens the list, not only the editor.
        if (auto* combo = qobject_cast<QComboBox*>(indexWidget(target)))
            QTimer::singleShot(0, combo, [combo] {
                if (combo->isVisible()) combo->showPopup();
            });
    }
}

QModelIndex TplixGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex target = QTableView::moveCursor(cursorAction, modifiers);
    // A move that goes nowhere passes through unchanged, and a refused move keeps the current
    // cell.
    if (!target.isValid() || target == currentIndex()) return target;
    return SelectCell(target.column(), target.row()) ? target : currentIndex();
}

// Tab past the last cell, or Shift+Tab before the first, leaves the grid instead of going round.
bool TplixGrid::focusNextPrevChild(bool next) {
    const QModelIndex from = currentIndex();
    // While an editor is open, or while tab navigation is off, the base class handles Tab as
    // usual.
    if (tabKeyNavigation() && from.isValid() && state() != QAbstractItemView::EditingState) {
        // The base class is asked for the next cell without moving there, to see whether Tab would
        // wrap.
        const QModelIndex to = QTableView::moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
        const auto place = [](const QModelIndex& index) { return std::pair{index.row(), index.column()}; };
        // Comparing (row, column) pairs detects wrapping: from the last cell, MoveNext gives an
        // earlier place, so focus passes to the next widget instead.
        const bool goesRound = !to.isValid() || to == from || (next ? place(to) < place(from) : place(from) < place(to));
        if (goesRound) return QWidget::focusNextPrevChild(next);
    }
    return QTableView::focusNextPrevChild(next);
}

void TplixGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // Nothing happens when every cell is valid or when the validator lets focus leave despite
    // errors.
    if (IsValid() || !ComponentValidator().ErrorKeepsFocus) return;
    // Focus is taken back on the next turn of the event loop, once the new widget has it, and only
    // if focus went outside the grid and the grid is still shown.
    QTimer::singleShot(0, this, [this] {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != this && !isAncestorOf(focus) && isVisible()) setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace ravelo
