#pragma once
// A drop-down list whose items carry a note, drawn right-aligned in the note's colour beside the
// item's text (what choosing the item would do, for instance). The items' texts stay as they
// are, so the list finds and writes them as before. Tabs split a note into columns that line up
// from item to item.

#include <QColor>
#include <QComboBox>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>

namespace ravelo {

struct TComboNote {
    QString Text;
    QColor Color;  // invalid: the list's text colour
    bool Bold = false;
    // A colour per column of the note where they differ; a missing or invalid one is Color.
    QList<QColor> ColumnColors = {};
};

inline constexpr int kComboNoteRole = Qt::UserRole + 40;

class TComboNoteDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The widths of the notes' columns, widest first found among the notes.
    TComboNoteDelegate(const QList<TComboNote>& notes, const QFont& font, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QList<int> FColumns;
};

// Gives item i the note i (items without one keep none) and widens the open list to show text
// and note side by side.
void SetComboNotes(QComboBox& combo, const QList<TComboNote>& notes);
TComboNote ComboNote(const QComboBox& combo, int item);

}  // namespace ravelo

Q_DECLARE_METATYPE(ravelo::TComboNote)
