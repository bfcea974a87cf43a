/*
 * TOpenComparison holds the open project, its cost tables, an undo baseline and a cached
 * comparison. Every change runs through Edit, which takes a snapshot first, restores it if the
 * edit throws, and increments FGeneration when something changed. Comparison recalculates only
 * when FGeneration has moved since the last run, and the what-if tables are updated after it.
 * While FSavedIsCurrent is true, the project itself is the saved state; the first change then
 * copies the pre-edit snapshot into FSaved, against which FModified is judged.
 */
#include "project/open_comparison.h"

#include <cmath>
#include <sstream>

#include "core/errors.h"
#include "core/user_messages.h"
#include "files/envelope.h"
#include "files/importer.h"
#include "files/project_file.h"
#include "files/project_list.h"
#include "project/input_choices.h"

namespace ravelo {

// The project made here is not initialised; New and Open supply initialised or loaded projects.
TOpenComparison::TOpenComparison(IUserMessages* messages)
    : FMessages(messages), FProject(std::make_unique<TRaveloProject>()) {
    FProject->SetMessages(FMessages);
}

TOpenComparison::~TOpenComparison() = default;

// ---------------------------------------------------------------------------------------------
// The file

void TOpenComparison::Replace(std::unique_ptr<TRaveloProject> project) {
    // The what-if tables belong to the old project, so they are cleared. MarkSaved increments
    // FGeneration, so the next Comparison recalculates.
    FProject = std::move(project);
    FWhatIf.Clear();
    MarkSaved();
}

void TOpenComparison::MarkSaved() {
    FModified = false;
    FSavedIsCurrent = true;
    ++FGeneration;
}

void TOpenComparison::New() {
    auto project = std::make_unique<TRaveloProject>();
    project->SetMessages(FMessages);
    project->Initialize();
    Replace(std::move(project));
}

void TOpenComparison::Open(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload turns a missing or unreadable path into false, which is reported
    // here as EEpgError instead of a filesystem exception.
    if (!std::filesystem::is_regular_file(file, ec)) throw EEpgError("Kan " + file.string() + " niet openen: geen bestand.");
    auto project = std::make_unique<TRaveloProject>();
    project->SetMessages(FMessages);
    project->SetProjectFile(file.string());
    if (!project->LoadFromFile())
        throw EEpgImportError("Kan dit project niet lezen: " + file.string() + " is geen projectbestand.");
    // A file may hold a roof slope or other trace that does not follow its dwelling type; the
    // screen has always shown the type's rules, and so does every other road.
    for (int p = 0; p < kPackageCount; ++p) project->SetBuildingType(project->GetBuildingType(p), p);
    Replace(std::move(project));
}

void TOpenComparison::SaveAs(const std::filesystem::path& file) {
    // Xml files are written by WriteProjectFile; every other format is serialised to a stream and
    // then saved.
    if (ProjectFileFormatOf(file) == TProjectFileFormat::Xml) {
        WriteProjectFile(FProject->RefProjectLijst(), file);
    } else {
        std::stringstream document;
        FProject->RefProjectLijst().SaveToStream(document);
        SaveProjectFile(file, document);
    }
    FProject->SetProjectFile(file.string());
    // FGeneration is not incremented, since saving changes no figure. With FSavedIsCurrent set,
    // the project itself becomes the saved baseline.
    FModified = false;
    FSavedIsCurrent = true;
}

void TOpenComparison::Save() {
    if (FileName().empty()) throw EEpgError("Het project heeft nog geen bestandsnaam.");
    SaveAs(FileName());
}

// ---------------------------------------------------------------------------------------------
// Prices

void TOpenComparison::LoadCosts(const std::filesystem::path& file, IUserMessages& warnings) {
    TCostManager costs;
    // If loading throws, the rows read up to that point are still installed before the exception
    // propagates.
    try {
        costs.LoadFromFile(file, warnings);
    } catch (...) {
        // The rows before the damage still price what they can.
        SetCosts(costs);
        throw;
    }
    SetCosts(costs);
}

void TOpenComparison::SetCosts(const TCostManager& costs) {
    // Equal costs leave FGeneration alone, which avoids a recalculation. Costs never set
    // FModified.
    if (costs == FCosts) return;
    FCosts = costs;
    ++FGeneration;
}

// ---------------------------------------------------------------------------------------------
// Edits

bool TOpenComparison::Edit(const std::function<bool(TRaveloProject&)>& edit) {
    // The snapshot is taken before the edit runs, so an edit that throws partway through leaves
    // the project exactly as it was.
    TObjectState before = FProject->State();
    bool changed = false;
    try {
        changed = edit(*FProject);
    } catch (...) {
        FProject->RestoreState(before);
        throw;
    }
    if (changed) {
        // Only the first change after a save records the baseline. Example: open, edit A, edit B:
        // FSaved still holds the state at open.
        if (FSavedIsCurrent) FSaved = std::move(before);
        FSavedIsCurrent = false;
        FModified = true;
        ++FGeneration;
    }
    return changed;
}

bool TOpenComparison::Choose(const TMeasureRow& row, int option, int Idx, std::optional<double> ownValue) {
    return Edit([&](TRaveloProject& project) { return ApplyMeasureChoice(project, row, option, Idx, ownValue); });
}

bool TOpenComparison::ChooseAll(const std::vector<std::pair<TKey, int>>& choices, int Idx) {
    return Edit([&](TRaveloProject& project) {
        bool changed = false;
        for (const auto& [key, option] : choices) {
            const TMeasureRow* row = FindMeasureRow(KeyName(key));
            if (!row) throw EChoiceError(std::string(KeyName(key)) + " is geen maatregel.");
            // ApplyMeasureChoice comes before `||`, so every choice is applied even after an
            // earlier one changed something. Because the whole loop is one Edit, an unknown key
            // rolls back the choices applied before it.
            changed = ApplyMeasureChoice(project, *row, option, Idx) || changed;
        }
        return changed;
    });
}

bool TOpenComparison::SetOwnValue(TOwnValueList list, double value, int Idx) {
    return Edit([&](TRaveloProject& project) { return ApplyOwnValue(project, list, value, Idx); });
}

bool TOpenComparison::SetGeometry(TGeometry cell, double value) {
    return Edit([&](TRaveloProject& project) { return ApplyGeometryEdit(project, cell, value); });
}

bool TOpenComparison::SetGeometryEditable(bool editable) {
    return Edit([&](TRaveloProject& project) {
        if (project.GetEditable() == editable) return false;
        project.SetEditable(editable);
        return true;
    });
}

bool TOpenComparison::SetDwellingType(int type) {
    // An invalid type is rejected before Edit, so no snapshot is taken.
    if (type < 0 || type >= kDwellingTypeCount)
        throw EChoiceError(Format("Woningtype %d bestaat niet (kies 0 tot en met %d).", type, kDwellingTypeCount - 1));
    return Edit([&](TRaveloProject& project) {
        // The call counts as no change only when both packages already hold the type.
        if (project.GetBuildingType(kReferencePackage) == type && project.GetBuildingType(kChoicePackage) == type)
            return false;
        project.ApplyDwellingType(type);
        return true;
    });
}

namespace {

bool SetAmount(TRaveloProject& project, TKey key, int Idx, double amount) {
    // NaN and infinities are refused; a NaN would also never compare equal and would always count
    // as a change.
    if (!std::isfinite(amount)) throw EChoiceError(std::string(KeyName(key)) + ": geen getal.");
    if (project.GetFloatIndexValue(key, Idx) == amount) return false;
    project.SetFloatIndexValue(key, Idx, amount);
    return true;
}

}  // namespace

bool TOpenComparison::SetExtraCosts(int Idx, double amount) {
    return Edit([&](TRaveloProject& project) { return SetAmount(project, TKey::ExtraKosten, Idx, amount); });
}

bool TOpenComparison::SetSubsidies(int Idx, double amount) {
    return Edit([&](TRaveloProject& project) { return SetAmount(project, TKey::Subsidies, Idx, amount); });
}

// ---------------------------------------------------------------------------------------------
// Undo

void TOpenComparison::Restore(const TObjectState& state) {
    // If the project is still the saved state, it is captured before being overwritten, so
    // FModified can compare the restored state against it.
    if (FSavedIsCurrent) FSaved = FProject->State();
    FSavedIsCurrent = false;
    FProject->RestoreState(state);
    FModified = !(state == FSaved);
    ++FGeneration;
}

// ---------------------------------------------------------------------------------------------
// Figures

const TComparison& TOpenComparison::Comparison() {
    // The cached comparison is returned while no change or cost load has happened since it was
    // calculated.
    if (FCalculated == FGeneration) return FComparison;
    try {
        FComparison = ravelo::Compare(*FProject, FCosts);
    } catch (...) {
        // No figure of a failed calculation is shown, none of the one before either.
        FComparison = TComparison{};
        // FCalculated is not advanced, so the next call tries the calculation again.
        throw;
    }
    FCalculated = FGeneration;
    // The results written into the packages are no change of the adviser's.
    if (!FModified && !FSavedIsCurrent) FSaved = FProject->State();
    return FComparison;
}

// The tables know a package by its state, results included: calculated first, a package that did
// not change keeps its table.
const TWhatIf& TOpenComparison::WhatIf(int Idx) {
    if (Idx < 0 || Idx >= kPackageCount) throw EChoiceError(Format("Pakket %d bestaat niet (0 of 1).", Idx));
    // The comparison runs first, so the tables see a package with its results already included.
    Comparison();
    FWhatIf.Update(*FProject, FCosts, Idx);
    return *FWhatIf.Table(Idx);
}

const TWhatIfTables& TOpenComparison::WhatIfBoth() {
    Comparison();
    FWhatIf.Update(*FProject, FCosts);
    return FWhatIf;
}

}  // namespace ravelo
