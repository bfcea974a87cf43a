#pragma once
// The open comparison: the one road from a file to the figures, for the desktop program, every
// comparison command and the printed report. It opens a project file and puts it in order as the
// screen shows it, holds the cost table, applies every kind of edit through the one function that
// exists for it, keeps the one modified flag, gives its exact state for undo, and makes the
// figures and what-if tables of the comparison when something asks for them after a change.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/object_state.h"
#include "costs/cost_table.h"
#include "project/comparison.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"
#include "project/whatif.h"

namespace ravelo {

class IUserMessages;

class TOpenComparison {
public:
    // An empty comparison until New or Open; messages (the stored keys a package lacks) go to
    // `messages`, or nowhere.
    explicit TOpenComparison(IUserMessages* messages = nullptr);
    ~TOpenComparison();
    TOpenComparison(const TOpenComparison&) = delete;
    TOpenComparison& operator=(const TOpenComparison&) = delete;

    // ---- The file ----
    // The reference dwelling with the default measures; nothing to save, no file name.
    void New();
    // Any project file the importers know, put in order as the screen shows it (the dwelling
    // type's rules applied again to each package); nothing to save. Raises EEpgError (and below
    // it) when the file cannot be read; the document is then as it was.
    void Open(const std::filesystem::path& file);
    // Writes the file safely (the old one stays until the new one is complete): plain XML for
    // ".xml", the enciphered project file for any other name. The name becomes the document's;
    // nothing left to save.
    void SaveAs(const std::filesystem::path& file);
    // SaveAs under the document's own name; raises without one.
    void Save();
    const std::string& FileName() const { return FProject->ProjectFile(); }
    // Changes since New, Open or the last save.
    bool Modified() const { return FModified; }
    // Changes, or a comparison that has never been saved.
    bool SaveRequired() const { return FModified || FileName().empty(); }

    // ---- The prices ----
    // kosten.csv: a missing table is said once and prices everything at 0; a damaged one raises
    // ECostTableError and keeps the prices of the rows before the damage.
    void LoadCosts(const std::filesystem::path& file, IUserMessages& warnings);
    void SetCosts(const TCostManager& costs);
    const TCostManager& Costs() const { return FCosts; }

    // ---- The comparison as it stands ----
    const TRaveloProject& Project() const { return *FProject; }
    // Counts every change of the comparison, from whatever road: a view that showed generation g
    // shows an old comparison when this differs.
    std::uint64_t Generation() const { return FGeneration; }

    // ---- Edits: true when something changed; an edit that raises leaves everything as it was ----
    // Option i of a measure row of package Idx as the measures grid chooses it (follow-ups
    // included); the option the row shows already changes nothing.
    bool Choose(const TMeasureRow& row, int option, int Idx, std::optional<double> ownValue = std::nullopt);
    // Several rows at once, in the order given (the grid's): the optimiser's package.
    bool ChooseAll(const std::vector<std::pair<TKey, int>>& choices, int Idx);
    bool SetOwnValue(TOwnValueList list, double value, int Idx);
    bool SetGeometry(TGeometry cell, double value);
    bool SetGeometryEditable(bool editable);
    // The type with its geometry and every choice that depends on it, in both packages; the type
    // the comparison has already changes nothing.
    bool SetDwellingType(int type);
    // The adviser's extra costs and subsidies of a package, in euro.
    bool SetExtraCosts(int Idx, double amount);
    bool SetSubsidies(int Idx, double amount);

    // ---- Undo ----
    // Everything the comparison stores, to the bit.
    TObjectState State() const { return FProject->State(); }
    // Puts a state back; modified unless it is the saved one.
    void Restore(const TObjectState& state);

    // ---- Figures ----
    // Both packages calculated and priced; made again only after a change. A calculation whose
    // figures are no finite numbers raises ERekenfout (and the next call tries again).
    const TComparison& Comparison();
    // What each option of package Idx would do; made again only for a package that changed.
    const TWhatIf& WhatIf(int Idx);
    // Both packages' tables.
    const TWhatIfTables& WhatIfBoth();

private:
    // Runs an edit; raises after putting the state back when it raises.
    bool Edit(const std::function<bool(TRaveloProject&)>& edit);
    void Replace(std::unique_ptr<TRaveloProject> project);
    void MarkSaved();

    IUserMessages* FMessages;
    std::unique_ptr<TRaveloProject> FProject;
    TCostManager FCosts;
    bool FModified = false;
    // The state New, Open or the last save left; taken only when it is about to go (at the first
    // edit or restore after it), as long as FSavedIsCurrent says the comparison is still in it.
    TObjectState FSaved;
    bool FSavedIsCurrent = true;
    std::uint64_t FGeneration = 0;
    std::uint64_t FCalculated = ~std::uint64_t(0);  // the generation FComparison was made of
    TComparison FComparison;
    TWhatIfTables FWhatIf;
};

}  // namespace ravelo
