#pragma once
// What a pane answers when the grid asks which editor a cell has. The number editors carry the
// settings and the rules by which a number is written into a cell and typed text is judged;
// the stand-alone edits use the same rules.

#include <QString>
#include <QStringList>
#include <Qt>

namespace ravelo {

class TplixCellEditor {
public:
    virtual ~TplixCellEditor() = default;
    Qt::Alignment Alignment = Qt::AlignRight | Qt::AlignVCenter;
};

class TplixGridNumberEdit : public TplixCellEditor {
public:
    QString EmptyString;
    virtual bool IsValid(const QString& text) const = 0;
    // The number-to-text of the text-to-number of `text`.
    virtual QString ReformatString(const QString& text) const = 0;
    // "Min <= Waarde <= Max", both ends written as the editor writes numbers.
    virtual QString RangeText() const = 0;
};

class TplixGridDoubleEdit : public TplixGridNumberEdit {
public:
    double MinValue = 0.0;
    double MaxValue = 0.0;
    double EmptyValue = 0.0;
    int NumberOfDecimals = 2;

    // Empty text for EmptyValue and for a value outside the range.
    QString DoubleToString(double value) const;
    // 0 for text that is no number; EmptyValue for the empty text and EmptyString.
    double StringToDouble(const QString& text) const;
    bool IsValid(const QString& text) const override;
    QString ReformatString(const QString& text) const override;
    QString RangeText() const override;
};

class TplixGridIntegerEdit : public TplixGridNumberEdit {
public:
    int MinValue = 0;
    int MaxValue = 0;
    int EmptyValue = 0;

    QString IntegerToString(int value) const;
    int StringToInteger(const QString& text) const;
    bool IsValid(const QString& text) const override;
    QString ReformatString(const QString& text) const override;
    QString RangeText() const override;
};

// Free text; with TextRequired an empty cell is invalid.
class TplixGridTextEdit : public TplixCellEditor {
public:
    TplixGridTextEdit() { Alignment = Qt::AlignLeft | Qt::AlignVCenter; }
    bool TextRequired = false;
};

// A drop-down list; the grid asks its owner for the items when editing starts.
class TplixGridComboEdit : public TplixCellEditor {
public:
    TplixGridComboEdit() { Alignment = Qt::AlignLeft | Qt::AlignVCenter; }
    QStringList Items;
};

// Numbers this close to an end of the range still count as inside it.
inline constexpr double kRangeTolerance = 1e-10;

}  // namespace ravelo
