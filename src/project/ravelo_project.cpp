/*
 * Holds the two packages of a comparison in one project list and gives access to them: the project
 * file, the stored choice values kept as extra properties, the template's model objects, the
 * calculation and the undo state. Every accessor goes through Package, which raises for any index
 * the list does not hold. The template accessors raise when a package lacks the expected object.
 * LoadFromFile swaps the new list in, checks it and swaps the old list back on any error, so a
 * failed load keeps the previous packages.
 */
#include "project/ravelo_project.h"

#include <cstdio>
#include <sstream>

#include "calc/driver.h"
#include "core/errors.h"
#include "core/format_settings.h"
#include "files/envelope.h"
#include "files/importer.h"
#include "files/project_list.h"
#include "model/project.h"
#include "project/stored_checks.h"

namespace ravelo {

// Both packages are added here, so indexes 0 and 1 are valid before any template is built.
TRaveloProject::TRaveloProject() : FRefProjectLijst(std::make_unique<TEPGProjectenLijst>()) {
    FRefProjectLijst->Add();
    FRefProjectLijst->Add();
}

TRaveloProject::~TRaveloProject() = default;

TProjectData& TRaveloProject::Package(int Idx) const {
    // The bound is the list's current count; for example, Idx 2 raises "Pakket 2 bestaat niet.".
    if (Idx < 0 || Idx >= FRefProjectLijst->Count()) throw EEpgError(Format("Pakket %d bestaat niet.", Idx));
    return *FRefProjectLijst->Item(Idx);
}

// ---------------------------------------------------------------------------------------------
// Files

void TRaveloProject::SaveToFile() {
    // The list is written to memory first and then handed whole to SaveProjectFile under
    // FProjectFile.
    std::stringstream document;
    FRefProjectLijst->SaveToStream(document);
    SaveProjectFile(FProjectFile, document);
}

bool TRaveloProject::LoadFromFile() {
    // A file no importer accepts, or an importer that yields no list, gives false and leaves the
    // current packages untouched.
    std::unique_ptr<TEpgImporter> importer = CreateFromFile(FProjectFile);
    if (!importer) return false;
    std::unique_ptr<TEPGProjectenLijst> list = importer->TakeProjects();
    if (!list) return false;
    // Everything else indexes packages 0 and 1 without looking.
    if (list->Count() != kPackageCount)
        throw EEpgImportError(Format("%s bevat %d projecten; een vergelijking bestaat uit precies twee pakketten "
                                     "(referentiepakket en keuzepakket).",
                                     FProjectFile.c_str(), list->Count()));
    // Values no screen could have made are refused; the project keeps its packages then.
    std::swap(FRefProjectLijst, list);
    // CheckStoredValues reads through *this, so the new list must be in place before it runs. On
    // any exception the old list is swapped back and the error is raised again.
    try {
        CheckStoredValues(*this);
    } catch (...) {
        std::swap(FRefProjectLijst, list);
        throw;
    }
    // On success, `list` holds the previous packages, and they are destroyed when it goes out of
    // scope.
    return true;
}


// ---------------------------------------------------------------------------------------------
// Stored values

void TRaveloProject::ShowFieldNotFound(std::string_view name) const {
    // Without a message sink, a missing key is not reported at all.
    if (FMessages) FMessages->ShowMessage("Veld " + std::string(name) + " niet gevonden");
}

void TRaveloProject::SetIndexValue(std::string_view Name, int ItemIndex, int Idx) {
    TExtraProperty* property = Package(Idx).Extra().FindProperty(Name);
    // A missing property is reported and the write is dropped.
    if (!property) return ShowFieldNotFound(Name);
    property->SetAsInteger(ItemIndex);
}

void TRaveloProject::SetFloatIndexValue(std::string_view Name, int Idx, double Value) {
    TExtraProperty* property = Package(Idx).Extra().FindProperty(Name);
    if (!property) return ShowFieldNotFound(Name);
    property->SetAsDecimal(Value);
}

int TRaveloProject::GetIndexValue(std::string_view Name, int Idx) const {
    const TExtraProperty* property = Package(Idx).Extra().FindProperty(Name);
    if (!property) {
        ShowFieldNotFound(Name);
        // A missing key reads as -1.
        return -1;
    }
    return static_cast<int>(property->AsInteger());
}

double TRaveloProject::GetFloatIndexValue(std::string_view Name, int Idx) const {
    const TExtraProperty* property = Package(Idx).Extra().FindProperty(Name);
    if (!property) {
        ShowFieldNotFound(Name);
        return -1.0;
    }
    return property->AsDecimal();
}

TPackageChoices TRaveloProject::Choices(int Idx) const { return TPackageChoices::Of(Package(Idx)); }

// An index outside the catalogue gives no value. The own-value option reads the stored number,
// which is -1 when the key is missing; every other option gives the catalogue's value.
std::optional<double> TRaveloProject::OptionValue(TOwnValueList list, int i, int Idx) const {
    const TOwnValueInfo& info = OwnValueInfo(list);
    const std::optional<TCatalogueOption> option = OptionAt(info.Options, i);
    if (!option) return std::nullopt;
    if (i == kOwnValueOption) return GetFloatIndexValue(info.ValueKey, Idx);
    return option->Value;
}

std::string TRaveloProject::OptionText(TOwnValueList list, int i, int Idx) const {
    const TOwnValueInfo& info = OwnValueInfo(list);
    const std::optional<TCatalogueOption> option = OptionAt(info.Options, i);
    if (!option) return {};
    std::string text(option->Text);
    // Options before the own-value option use the plain catalogue text.
    if (i < kOwnValueOption) return text;
    const double own = GetFloatIndexValue(info.ValueKey, Idx);
    // -1 counts as no stored own value and leaves the bare text.
    if (own == -1.0) return text;
    // The number is formatted with the list's format, then each '.' becomes the decimal separator.
    // If the format prints 6.50 and the separator is a comma, the text ends in " ( 6,50 )", with
    // spaces inside the brackets.
    std::string number = Format(info.Format, own);
    for (char& c : number)
        if (c == '.') c = FormatSettings().DecimalSeparator;
    return text + " ( " + number + " )";
}

// ---------------------------------------------------------------------------------------------
// Positions of the template

namespace {

// The item at a position of the template, or an error that says the package is not a dwelling
// of this program.
template <class TList>
auto& TemplateItem(const TList& list, int index, int Idx, const char* what) {
    // The position is checked against the list's count, so a package without the template object
    // raises EEpgError naming the missing part.
    if (index < 0 || index >= list.Count())
        throw EEpgError(Format("Pakket %d heeft niet de opbouw van een Ravelo-woning: %s ontbreekt.", Idx, what));
    return *list.Item(index);
}

}  // namespace

TKlimatiseringsZoneData& TRaveloProject::KlimZone(int Idx) const {
    return TemplateItem(*Package(Idx).KlimZoneLijst, 0, Idx, "de klimatiseringszone");
}

// This goes through KlimZone, so a missing climate zone is reported before a missing calculation
// zone.
TRekenzone& TRaveloProject::Rekenzone(int Idx) const {
    return TemplateItem(*KlimZone(Idx).RekenzoneLijst, 0, Idx, "de rekenzone");
}

TScheidingsConstructieData& TRaveloProject::Partition(int number, int Idx) const {
    // `number` is a partition position from kBeganeGrondvloer to kVloerBovenBuitenlucht; any other
    // value raises.
    return TemplateItem(*Rekenzone(Idx).TransmissieData->SchConstrLijst, number, Idx, "een scheidingsconstructie");
}

TVerwarmingSysteemData& TRaveloProject::HeatingSystem(int Idx) const {
    return TemplateItem(*Package(Idx).VerwSysLijst, 0, Idx, "het verwarmingssysteem");
}

TVentilatieSysteemData& TRaveloProject::VentilationSystem(int Idx) const {
    return TemplateItem(*Package(Idx).VentSysLijst, 0, Idx, "het ventilatiesysteem");
}

TTapwaterSysteemData& TRaveloProject::TapWaterSystem(int Idx) const {
    return TemplateItem(*Package(Idx).TapwSysLijst, 0, Idx, "het tapwatersysteem");
}

// ---------------------------------------------------------------------------------------------
// Calculation

void TRaveloProject::Calculate(int Idx) { RekenProject(Package(Idx)); }

void TRaveloProject::CalculateBoth() {
    // The reference package is calculated first. If it raises, the choice package is not
    // calculated.
    Calculate(kReferencePackage);
    Calculate(kChoicePackage);
}

// The snapshot covers only the package list; FProjectFile and FMeerKosten are not part of it.
TObjectState TRaveloProject::State() const { return TObjectState::Of(*FRefProjectLijst); }

// The state is written back into the current list object in place.
void TRaveloProject::RestoreState(const TObjectState& state) { state.Restore(*FRefProjectLijst); }

}  // namespace ravelo
