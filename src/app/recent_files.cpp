/*
 * Keeps the recent file names in a fixed ring of kCapacity slots, addressed from 1 through At.
 * FFirstIndex marks the oldest entry and FLastIndex the newest; both are 0 when the list is empty.
 * AddFile appends a new name after the newest, pushing out the oldest once the ring is full. A
 * name already present makes AddFile rewrite the ring from slot 1 with that name moved to the end.
 * Load and Save map the ring to numbered values, oldest first, so a loaded list always starts at
 * slot 1.
 */
#include "app/recent_files.h"

#include <QSettings>
#include <memory>
#include <vector>

#include "app/version.h"
#include "core/errors.h"

namespace ravelo {

namespace {

constexpr const char* kOrganisation = "Plix";
constexpr const char* kIniSection = "Recent";

// Step i of the ring, counted from 1 for the oldest entry, is stored under "Bestand" followed by
// i.
QString ValueName(int i) { return QString("Bestand%1").arg(i); }

}  // namespace

void TPlixRecentFiles::Clear() {
    FRecentFiles.fill(QString());
    FFirstIndex = 0;
    FLastIndex = 0;
}

void TPlixRecentFiles::AddFile(const QString& fileName) {
    // found is the slot of the name, or 0 when it is absent; every slot is scanned, including
    // empty ones.
    int found = 0;
    for (int position = 1; position <= kCapacity; ++position)
        if (At(position) == fileName) found = position;
    if (found != 0) {
        // Walks the whole ring from the oldest slot, so the kept names stay in age order. Example:
        // slots 1..3 hold a, b, c with first 1 and last 3; adding b gives a, c, b in slots 1..3,
        // with last 3.
        std::vector<QString> names;
        for (int step = 0, position = FFirstIndex; step < kCapacity; ++step, position = Next(position))
            if (position != found && !At(position).isEmpty()) names.push_back(At(position));
        names.push_back(fileName);
        FRecentFiles.fill(QString());
        for (size_t i = 0; i < names.size(); ++i) FRecentFiles[i] = names[i];
        FFirstIndex = 1;
        FLastIndex = static_cast<int>(names.size());
        // The compacted ring must end with the added name as its newest entry.
        if (At(FLastIndex) != fileName) throw EAssertionFailed("Fout bij toevoegen al bestaand bestand aan recent files");
        return;
    }
    // On an empty ring the first name goes into slot 1 and is both the oldest and the newest
    // entry.
    if (FLastIndex == 0) {
        At(1) = fileName;
        FFirstIndex = 1;
        FLastIndex = 1;
        return;
    }
    // Next wraps, so with last at 16 the new name goes into slot 1.
    FLastIndex = Next(FLastIndex);
    At(FLastIndex) = fileName;
    // A full ring has just overwritten its oldest entry.
    if (FLastIndex == FFirstIndex) FFirstIndex = Next(FFirstIndex);
}

QString TPlixRecentFiles::GetFile(int index) const {
    // The range is checked before the empty test, so a bad index raises even on an empty list.
    if (index < 1 || index > kCapacity) throw EAssertionFailed("Recent file index out of range");
    if (FLastIndex == 0) return {};
    // Counts back from the newest entry and wraps. Example: first 1, last 3, index 5 steps 3 → 2 →
    // 1 → 16 → 15 and returns the empty slot 15.
    int position = FLastIndex;
    for (int step = 1; step < index; ++step) position = Previous(position);
    return At(position);
}

namespace {

std::unique_ptr<QSettings> OpenStorage(TStorageLocation location, const QString& iniFilename) {
    if (location == slInifile) {
        auto settings = std::make_unique<QSettings>(iniFilename, QSettings::IniFormat);
        settings->beginGroup(kIniSection);
        return settings;
    }
    return std::make_unique<QSettings>(location == slGlobalRegistry ? QSettings::SystemScope : QSettings::UserScope,
                                       kOrganisation, ProgramKey());
}

}  // namespace

void TPlixRecentFiles::Load() {
    // Reading stops at the first missing or empty value; the number of names read becomes the
    // newest slot.
    Clear();
    auto storage = OpenStorage(StorageLocation, IniFilename);
    int count = 0;
    for (int i = 1; i <= kCapacity; ++i) {
        const QString name = storage->value(ValueName(i)).toString();
        if (name.isEmpty()) break;
        At(i) = name;
        count = i;
    }
    if (count > 0) {
        FFirstIndex = 1;
        FLastIndex = count;
    }
}

void TPlixRecentFiles::Save() const {
    // An empty list writes nothing, so whatever is stored stays as it is.
    if (FFirstIndex == 0 || FLastIndex == 0) return;
    auto storage = OpenStorage(StorageLocation, IniFilename);
    if (!storage->isWritable()) return;
    // Renumbers from 1, starting at the oldest entry, which is the order Load reads. An ini file
    // also gets empty values for empty slots; other storage skips them.
    for (int step = 1, position = FFirstIndex; step <= kCapacity; ++step, position = Next(position)) {
        if (StorageLocation == slInifile)
            storage->setValue(ValueName(step), At(position));
        else if (!At(position).isEmpty())
            storage->setValue(ValueName(step), At(position));
    }
    storage->sync();
}

}  // namespace ravelo
