#pragma once
// The advice on the input pane: what every option of both packages would do, kept for the
// drop-downs of the measures grid (each item notes its EPC and cost difference, the package's
// own option its own figures), and the best single changes of both packages in a small window.

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>
#include <vector>

#include "project/whatif.h"
#include "controls/combo_notes.h"

class QPushButton;

namespace ravelo {

class TplixGrid;

class TWhatIfEffects : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The tables of both packages as the open comparison has them now (it keeps them, and makes
    // them again only for a package that changed).
    void Show(const TWhatIfTables& tables);
    void Clear();
    // Null before the first Show and after Clear.
    const TWhatIf* Table(int Idx) const;
    // One note per item of the row's drop-down in package Idx (items that were not tried: none).
    QList<TComboNote> Notes(const TMeasureRow& row, int Idx, int items) const;

signals:
    void Changed();

private:
    const TWhatIfTables* FTables = nullptr;
};

// "EPC 0,54 (−0,03)\t€ 24 518 (+837)": the figures the option gives with their differences to the
// package, the EPC green when lower and red when higher, the cost green when lower and red when
// higher (bold when the EPC drops at no extra cost); the package's own option "EPC 0,57\t€ 32 546".
// Without whole prices the cost is "--".
TComboNote EffectNote(const TOptionEffect& option, const TPackageFigures& current, bool prices = true);

// Per package the changes with the largest EPC gain per euro, and those with a lower EPC without
// extra cost.
class TBestChangesPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShown = 5;
    // A change of a grid row: option Option of Row in package Package.
    struct TChange {
        int Package = 0;
        const TMeasureRow* Row = nullptr;
        int Option = 0;
    };
    TBestChangesPanel(const TWhatIfEffects& effects, QWidget* parent = nullptr);
    TplixGrid* Grid() const { return FGrid; }
    void Refresh();
    // The change of a grid row; none for a heading or a note.
    std::optional<TChange> ChangeAt(int row) const;

private:
    const TWhatIfEffects& FEffects;
    TplixGrid* FGrid;
    std::vector<std::optional<TChange>> FChanges;  // by grid row
};

// The best single changes in a window of their own: a change is applied from it (one step the
// adviser can undo) with "Toepassen" or a double click.
class TBestChangesWindow : public QDialog {
    Q_OBJECT
public:
    TBestChangesWindow(const TWhatIfEffects& effects, QWidget* parent = nullptr);
    TBestChangesPanel* Panel() const { return FPanel; }
    QPushButton* ApplyButton() const { return FApply; }
    // Applies a change; set by the pane that opens the window.
    std::function<void(const TBestChangesPanel::TChange& change)> OnApply;
    // Applies the change of the selected row, if it has one.
    void ApplySelected();

private:
    void UpdateButtons();
    TBestChangesPanel* FPanel;
    QPushButton* FApply;
};

}  // namespace ravelo
