#pragma once
// Stand-alone number edits: typing is filtered so that the text can always still become a
// valid entry, and an invalid value is shown in the error colour and keeps the focus.

#include <QLineEdit>
#include <QPalette>

#include "controls/cell_editors.h"

namespace ravelo {

class TValidateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TValidateEdit(QWidget* parent = nullptr);

    // A read-only edit is always valid.
    bool IsValid() const;
    bool IsValid(QString& error) const;
    // Error colour, and the error text as hint, shown at once.
    void ShowError();
    // Read-only edits get the read-only colours and no tab stop.
    void SetReadOnly(bool readOnly);
    // Set for an editor inside a grid: the grid, not the edit, holds on to the focus then.
    bool InGrid = false;
    // The hint shown while the value is valid.
    void SetNormalHint(const QString& hint);
    // Why the last key typed was refused; empty after one that was taken.
    const QString& Refusal() const { return FRefusal; }

protected:
    // The error of the current text, empty when valid (read-only aside).
    virtual QString Check() const = 0;
    // Whether the text that a typed character would produce may stand.
    virtual bool MayBecome(const QString& text) const = 0;
    virtual void Reformat() = 0;
    virtual bool ConvertsKeypadDecimal() const { return false; }

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void RestoreNormalLook();
    QPalette FNormalPalette;
    QString FNormalHint;
    QString FRefusal;
};

class TPlixDoubleEdit : public TValidateEdit {
    Q_OBJECT
public:
    explicit TPlixDoubleEdit(QWidget* parent = nullptr);
    TplixGridDoubleEdit Settings;
    double Value() const;
    void SetValue(double value);

protected:
    QString Check() const override;
    bool MayBecome(const QString& text) const override;
    void Reformat() override;
    bool ConvertsKeypadDecimal() const override { return true; }
};

class TPlixIntegerEdit : public TValidateEdit {
    Q_OBJECT
public:
    explicit TPlixIntegerEdit(QWidget* parent = nullptr);
    TplixGridIntegerEdit Settings;
    int Value() const;
    void SetValue(int value);

protected:
    QString Check() const override;
    bool MayBecome(const QString& text) const override;
    void Reformat() override;
};

}  // namespace ravelo
