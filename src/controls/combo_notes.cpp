/*
 * Stores each item's TComboNote in the item's data under kComboNoteRole. A delegate paints the
 * item as usual and then lays the note's tab-separated parts into columns from the right edge. The
 * delegate measures every note once, when it is constructed, and keeps per column the widest part
 * in that note's font, so all items share column widths. sizeHint adds those widths and gaps so
 * the open list is wide enough. SetComboNotes only tags as many items as the combo already holds,
 * so it must run after the items are added.
 */
#include "controls/combo_notes.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace ravelo {

namespace {

constexpr int kGap = 24;     // between an item's text and its note, and between a note's columns
constexpr int kMargin = 8;  // right of the note

// An item without a note gives an empty one, which paint skips.
TComboNote NoteOf(const QModelIndex& index) {
    const QVariant data = index.data(kComboNoteRole);
    return data.isValid() ? data.value<TComboNote>() : TComboNote{};
}

// Bold notes are measured and drawn in the bold font, so the measured widths match what is drawn.
QFont NoteFont(QFont font, const TComboNote& note) {
    font.setBold(note.Bold);
    return font;
}

}  // namespace

TComboNoteDelegate::TComboNoteDelegate(const QList<TComboNote>& notes, const QFont& font, QObject* parent)
    : QStyledItemDelegate(parent) {
    for (const TComboNote& note : notes) {
        const QFontMetrics metrics(NoteFont(font, note));
        // FColumns grows to the most parts seen in any note; a note with fewer parts leaves the
        // later columns to the others.
        const QStringList parts = note.Text.split('\t');
        while (FColumns.size() < parts.size()) FColumns.append(0);
        for (qsizetype i = 0; i < parts.size(); ++i)
            FColumns[i] = std::max(FColumns[i], metrics.horizontalAdvance(parts[i]));
    }
}

void TComboNoteDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const TComboNote note = NoteOf(index);
    if (note.Text.isEmpty()) return;
    painter->save();
    painter->setFont(NoteFont(option.font, note));
    const bool selected = option.state & QStyle::State_Selected;
    const auto pen = [&](qsizetype part) {
        // A valid colour for this column wins; otherwise the note's Color is used.
        const QColor color = part < note.ColumnColors.size() && note.ColumnColors[part].isValid() ? note.ColumnColors[part] : note.Color;
        // A selected item, or a note without a valid colour, takes the palette's text colour for
        // that state, so the note stays readable on the highlight.
        return selected || !color.isValid() ? option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text) : color;
    };
    // Columns from the right edge, each part right-aligned in its own.
    const QStringList parts = note.Text.split('\t');
    QRect column = option.rect.adjusted(0, 0, -kMargin, 0);
    // Walking backwards, each column's left edge is its right edge minus its width, and the next
    // column ends kGap further left. For a rect ending at x 199 with widths 40 and 30, the last
    // part fills 161 to 191 and the first fills 97 to 137.
    for (qsizetype i = parts.size() - 1; i >= 0; --i) {
        painter->setPen(pen(i));
        // A part beyond the measured columns gets width 0.
        const int width = i < FColumns.size() ? FColumns[i] : 0;
        column.setLeft(column.right() - width);
        painter->drawText(column, Qt::AlignRight | Qt::AlignVCenter, parts[i]);
        column.setRight(column.left() - kGap);
    }
    painter->restore();
}

QSize TComboNoteDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Each column adds its gap plus its width, and kMargin is added once, matching the space that
    // paint uses.
    for (int width : FColumns) size.rwidth() += kGap + width;
    if (!FColumns.isEmpty()) size.rwidth() += kMargin;
    return size;
}

void SetComboNotes(QComboBox& combo, const QList<TComboNote>& notes) {
    // Notes beyond the item count are dropped, and items past the end of the notes are left
    // untouched.
    const int count = std::min(combo.count(), int(notes.size()));
    for (int i = 0; i < count; ++i) combo.setItemData(i, QVariant::fromValue(notes[i]), kComboNoteRole);
    QAbstractItemView& view = *combo.view();
    // The delegate measures only the notes actually set, in the view's font, and the view is its
    // parent.
    view.setItemDelegate(new TComboNoteDelegate(notes.mid(0, count), view.font(), &view));
    // The scroll bar's width is added so that a shown scroll bar does not cover the notes.
    view.setMinimumWidth(view.sizeHintForColumn(0) + view.verticalScrollBar()->sizeHint().width());
}

TComboNote ComboNote(const QComboBox& combo, int item) {
    const QVariant data = combo.itemData(item, kComboNoteRole);
    return data.isValid() ? data.value<TComboNote>() : TComboNote{};
}

}  // namespace ravelo
