#pragma once
// The list of projects that a project file holds, and its document: an EPG element with the
// running program's name and file version, and the project list under Projecten.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "core/persistent.h"
#include "model/project.h"

namespace ravelo {

// The projects of one file

class TEPGProjectenLijst : public TEpgBaseList<TProjectData> {
    RAVELO_CLASS(TEPGProjectenLijst)
public:
    explicit TEPGProjectenLijst(TEpgBaseData* parent = nullptr);

    std::string Filename;
    int32_t Dataversie() const { return FDataversie; }
    // Anything but the current version is refused.
    void SetDataversie(int32_t value);
    const std::string& SoftwareOorspronkelijk() const { return FSoftwareOorspronkelijk; }
    std::string Software() const { return RunningProgram().Name; }
    void SetSoftware(std::string value) { FSoftwareOorspronkelijk = std::move(value); }
    const std::string& VersieOorspronkelijk() const { return FVersieOorspronkelijk; }
    std::string Versie() const { return RunningProgram().VersionText; }
    void SetVersie(std::string value) { FVersieOorspronkelijk = std::move(value); }
    const std::string& Projectomschrijving() const { return FProjectomschrijving; }
    void SetProjectomschrijving(std::string value);
    const std::string& Opdrachtgever() const { return FOpdrachtgever; }
    void SetOpdrachtgever(std::string value);
    const std::string& Projectgegevens() const { return FProjectgegevens; }
    void SetProjectgegevens(std::string value);

    // Marks the list modified.
    TProjectData* Add();
    // Roman numerals in list order on each project's Projectgegevens.
    void RenumberCodes() override;

    // Set by the list, by any project, or when the list is empty.
    bool Modified() const;
    void SetModified(bool value);

    // The project-file document (EPG wrapper). The get position of the stream is set back to
    // where writing began, so the caller can read the document at once.
    void SaveToStream(std::iostream& stream) const;
    std::string SaveToString() const;
    // A new list from a project-file document; null when the document is not one.
    static std::unique_ptr<TEPGProjectenLijst> CreateFromStream(std::istream& stream);
    static std::unique_ptr<TEPGProjectenLijst> CreateFromString(std::string_view text);

private:
    int32_t FDataversie = kHuidigeDataversie;
    std::string FSoftwareOorspronkelijk;
    std::string FVersieOorspronkelijk;
    std::string FProjectomschrijving = "Nieuw project";
    std::string FOpdrachtgever;
    std::string FProjectgegevens;
    bool FModified = false;
};

// The object that forms the EPG element. Reading never changes the running program's name or
// version: the setters ignore their values.
class TEPGDocument : public TPersistent {
    RAVELO_CLASS(TEPGDocument)
public:
    explicit TEPGDocument(TEPGProjectenLijst* projecten) : FProjecten(projecten) {}

    std::string Software() const;
    void SetSoftware(std::string) {}
    std::string Versie() const;
    void SetVersie(std::string) {}
    TEPGProjectenLijst* Projecten() const { return FProjecten; }

private:
    TEPGProjectenLijst* FProjecten;
};

}  // namespace ravelo
