#pragma once
// The recently used project files: a ring of 16 names, oldest first in storage ("Bestand1" is
// the oldest), newest first when asked for.

#include <QString>
#include <array>

namespace ravelo {

enum TStorageLocation { slUserRegistry, slGlobalRegistry, slInifile };

class TPlixRecentFiles {
public:
    static constexpr int kCapacity = 16;

    TStorageLocation StorageLocation = slUserRegistry;
    QString IniFilename;
    // The application title; the storage is keyed by the program's application key instead.
    QString Application;

    // Empties the list, then reads it from the storage.
    void Load();
    // Nothing when the list is empty.
    void Save() const;
    void AddFile(const QString& fileName);
    // 1 is the newest; empty text when there is no such entry. Raises for an index outside 1..16.
    QString GetFile(int index) const;
    int FirstIndex() const { return FFirstIndex; }
    int LastIndex() const { return FLastIndex; }

private:
    static int Next(int position) { return position == kCapacity ? 1 : position + 1; }
    static int Previous(int position) { return position == 1 ? kCapacity : position - 1; }
    QString& At(int position) { return FRecentFiles[static_cast<size_t>(position - 1)]; }
    const QString& At(int position) const { return FRecentFiles[static_cast<size_t>(position - 1)]; }
    void Clear();

    std::array<QString, kCapacity> FRecentFiles;
    int FFirstIndex = 0;
    int FLastIndex = 0;
};

}  // namespace ravelo
