#pragma once
// The comparison project: a reference package (0) and a choice package (1), each a complete
// building model, and the choices made for each. Every choice is kept twice: as a stored value
// (an option index or an own number) among the package's extra properties, and as its effect on
// the package's model. The setters below are the one road by which a choice reaches a model.

#include <memory>
#include <string>
#include <string_view>

#include "core/object_state.h"
#include "core/user_messages.h"
#include "project/catalogues.h"
#include "project/stored_values.h"

namespace ravelo {

class TEPGProjectenLijst;
class TProjectData;
class TKlimatiseringsZoneData;
class TRekenzone;
class TScheidingsConstructieData;
class TVerwarmingSysteemData;
class TVentilatieSysteemData;
class TTapwaterSysteemData;

constexpr int kReferencePackage = 0;
constexpr int kChoicePackage = 1;
constexpr int kPackageCount = 2;

// The partitions of the dwelling template, in their order.
constexpr int kBeganeGrondvloer = 0;
constexpr int kDakvlak = 1;
constexpr int kVoorgevel = 2;
constexpr int kLinkergevel = 3;
constexpr int kAchtergevel = 4;
constexpr int kRechtergevel = 5;
constexpr int kVloerBovenBuitenlucht = 6;
constexpr int kPartitionCount = 7;

class TRaveloProject {
public:
    // Two empty packages and no file name.
    TRaveloProject();
    ~TRaveloProject();
    TRaveloProject(const TRaveloProject&) = delete;
    TRaveloProject& operator=(const TRaveloProject&) = delete;

    // Builds the dwelling template in both packages and calculates them; once, on a new project.
    void Initialize();

    const std::string& ProjectFile() const { return FProjectFile; }
    void SetProjectFile(std::string file) { FProjectFile = std::move(file); }
    // Writes the enciphered project file. (The open comparison keeps whether there is anything to save.)
    void SaveToFile();
    // Reads any project file the importers know. False when no reader could read it: the project
    // keeps its packages. A file that does not hold exactly two packages is refused (EEpgError),
    // as are the file layer's own errors and stored values that no screen could have made
    // (CheckStoredValues, project/stored_checks.h); the project keeps its packages then too.
    bool LoadFromFile();

    TEPGProjectenLijst& RefProjectLijst() const { return *FRefProjectLijst; }
    // Everything the comparison stores, to be put back exactly (an undo step).
    TObjectState State() const;
    void RestoreState(const TObjectState& state);
    // Package 0 or 1; any other index raises.
    TProjectData& Package(int Idx) const;

    // Extra cost of the choice package over the reference package, VAT included, in euro.
    double MeerKosten() const { return FMeerKosten; }
    void SetMeerKosten(double value) { FMeerKosten = value; }

    // Null: messages go nowhere.
    void SetMessages(IUserMessages* messages) { FMessages = messages; }

    // Stored values. A missing key shows "Veld <key> niet gevonden" and reads -1.
    void SetIndexValue(std::string_view Name, int ItemIndex, int Idx);
    void SetFloatIndexValue(std::string_view Name, int Idx, double Value);
    int GetIndexValue(std::string_view Name, int Idx) const;
    double GetFloatIndexValue(std::string_view Name, int Idx) const;
    void SetIndexValue(TKey key, int ItemIndex, int Idx) { SetIndexValue(KeyName(key), ItemIndex, Idx); }
    void SetFloatIndexValue(TKey key, int Idx, double Value) { SetFloatIndexValue(KeyName(key), Idx, Value); }
    int GetIndexValue(TKey key, int Idx) const { return GetIndexValue(KeyName(key), Idx); }
    double GetFloatIndexValue(TKey key, int Idx) const { return GetFloatIndexValue(KeyName(key), Idx); }
    // Every stored value of the package at once.
    TPackageChoices Choices(int Idx) const;

    // The stored dwelling type: a single-family dwelling (0-3) or a multi-dwelling building (4, 5).
    bool isWoning(int Idx) const { return GetBuildingType(Idx) < 4; }
    bool isWoongebouw(int Idx) const { return GetBuildingType(Idx) > 3; }

    int GetBuildingType(int Idx) const { return GetIndexValue(TKey::BuildingType, Idx); }
    int GetWoningType(int Idx) const { return GetIndexValue(TKey::GebouwType, Idx); }
    int GetOrientatie(int Idx) const { return GetIndexValue(TKey::Orientatie, Idx); }
    int GetRcGevel(int Idx) const { return GetIndexValue(TKey::RcGevelIdx, Idx); }
    int GetRcVloer(int Idx) const { return GetIndexValue(TKey::RcVloerIdx, Idx); }
    int GetRcDak(int Idx) const { return GetIndexValue(TKey::RcDakIdx, Idx); }
    int GetGlasU(int Idx) const { return GetIndexValue(TKey::BeglazingIdx, Idx); }
    int GetDeur(int Idx) const { return GetIndexValue(TKey::DeurenIdx, Idx); }
    int GetZonwering(int Idx) const { return GetIndexValue(TKey::ZonweringIdx, Idx); }
    int GetVerwarmingBron(int Idx) const { return GetIndexValue(TKey::Opwekking, Idx); }
    int GetTapwaterBron(int Idx) const { return GetIndexValue(TKey::TapwaterIdx, Idx); }
    int GetVerwarmingAfgifte(int Idx) const { return GetIndexValue(TKey::AfgifteIdx, Idx); }
    int GetVentSysteem(int Idx) const { return GetIndexValue(TKey::VentSysteemIdx, Idx); }
    int GetVentType(int Idx) const { return GetIndexValue(TKey::VentTypeIdx, Idx); }
    int GetVentStroom(int Idx) const { return GetIndexValue(TKey::VentStroomIdx, Idx); }
    int GetVentRendement(int Idx) const { return GetIndexValue(TKey::VentRedementIdx, Idx); }
    int GetKoeling(int Idx) const { return GetIndexValue(TKey::KoelingIdx, Idx); }
    int GetDoucheWTW(int Idx) const { return GetIndexValue(TKey::DoucheWTWIdx, Idx); }
    int GetZonneBoilerSysteem(int Idx) const { return GetIndexValue(TKey::ZonneboilerIdx, Idx); }
    int GetPV(int Idx) const { return GetIndexValue(TKey::PVSysteemIdx, Idx); }
    int GetThermisch(int Idx) const { return GetIndexValue(TKey::ThermoIdx, Idx); }
    int GetWarmteVerlies(int Idx) const { return GetIndexValue(TKey::WarmteverliesIdx, Idx); }
    // Whether the user may edit the geometry; kept in package 0 only.
    bool GetEditable() const { return GetIndexValue(TKey::EditableIdx, kReferencePackage) == 1; }
    void SetEditable(bool value) { SetIndexValue(TKey::EditableIdx, value ? 1 : 0, kReferencePackage); }
    int GetPVT() const { return 0; }

    // The number of option i of a list with an own value: the catalogue's value, or at option 4
    // the package's stored own value (-1 when none). None for an index outside the list.
    std::optional<double> OptionValue(TOwnValueList list, int i, int Idx) const;
    // The option's text; from option 4 on followed by the own value when one is stored.
    std::string OptionText(TOwnValueList list, int i, int Idx) const;

    // The model objects of the template; a package without them raises EEpgError.
    TKlimatiseringsZoneData& KlimZone(int Idx) const;
    TRekenzone& Rekenzone(int Idx) const;
    TScheidingsConstructieData& Partition(int number, int Idx) const;
    TVerwarmingSysteemData& HeatingSystem(int Idx) const;
    TVentilatieSysteemData& VentilationSystem(int Idx) const;
    TTapwaterSysteemData& TapWaterSystem(int Idx) const;

    // ---- Dwelling type and geometry (the same in both packages) ----
    void SetBuildingType(int type, int Idx);
    void SetWoningType(int type, int Idx);
    // Obstructions by galleries and balconies of the dwelling type.
    void SetBelemmering(int type, int Idx);
    // The handler of the type list: the type with its geometry and every choice that depends on
    // it, in both packages, which are then calculated.
    void ApplyDwellingType(int type);

    void SetGebruiksOpp(int Idx, double area);
    double GetAg(int Idx) const;
    void SetGrondVloerOpp(int Idx, double area);
    double GetGrondVloerOpp(int Idx) const;
    void SetDakOpp(int Idx, double area);
    double GetDakOpp(int Idx) const;
    void SetRamenDak(int Idx, double area);
    double GetRamenDak(int Idx) const;
    void SetVoorgevelOpp(int Idx, double area);
    double GetVoorgevelDichteDelen(int Idx) const;
    void SetRamenVoorGevel(int Idx, double area);
    double GetRamenVoorGevel(int Idx) const;
    void SetDeurenOpp(int Idx, double area);
    double GetDeurenOpp(int Idx) const;
    void SetLinkergevelOpp(int Idx, double area);
    double GetLinkergevelDichteDelen(int Idx) const;
    void SetRamenLinksGevel(int Idx, double area);
    double GetRamenLinksGevel(int Idx) const;
    void SetAchtergevelOpp(int Idx, double area);
    double GetAchtergevelDichteDelen(int Idx) const;
    void SetRamenAchterGevel(int Idx, double area);
    double GetRamenAchterGevel(int Idx) const;
    void SetRechtergevelOpp(int Idx, double area);
    double GetRechtergevelDichteDelen(int Idx) const;
    void SetRamenRechtsGevel(int Idx, double area);
    double GetRamenRechtsGevel(int Idx) const;
    void SetVloerBuiten(int Idx, double area);
    double GetVloerBuiten(int Idx) const;

    void SetAantalWoningen(int count, int Idx);
    int GetAantalWoningen(int Idx) const;
    // Loss area of the dwellings, a calculation result.
    double GetAls(int Idx) const;
    // Usable floor area per loss area; 0 before a calculation.
    double GetAgAvRatio(int Idx) const;

    // ---- Envelope ----
    void SetOrientatie(int x, int Idx);
    void SetRcGevel(int i, int Idx);
    void SetRcVloer(int i, int Idx);
    void SetRcDak(int i, int Idx);
    void SetGlasU(int i, int Idx);
    void SetDeur(int i, int Idx);
    void SetZonwering(int i, int Idx);
    void SetThermisch(int i, int Idx);
    void SetWarmteVerlies(int i, int Idx);

    // ---- Installations ----
    // Both only store; UpdateVerwarming applies them.
    void SetVerwarmingBron(int i, int Idx) { SetIndexValue(TKey::Opwekking, i, Idx); }
    void SetVerwarmingAfgifte(int i, int Idx) { SetIndexValue(TKey::AfgifteIdx, i, Idx); }
    void UpdateVerwarming(int Idx);
    void SetTapWater(int i, int Idx);
    double GetTapWaterRendement(int Idx) const { return TapWaterEfficiency(GetBuildingType(Idx)); }
    void SetDoucheWTW(int i, int Idx);
    void SetVentSysteem(int i, int Idx);
    void SetVentType(int i, int Idx);
    void SetVentStroom(int i, int Idx);
    void SetVentRendement(int i, int Idx);
    void UpdateInfiltratie(int Idx);
    // kind: the cooling kind 0-4 (not the position in the screen's list).
    void SetKoeling(int kind, int Idx);
    void SetZonneBoilerSysteem(int i, int Idx);
    void SetPV(int i, int Idx);

    // Runs the calculation of one package, or of both.
    void Calculate(int Idx);
    void CalculateBoth();

private:
    void ShowFieldNotFound(std::string_view name) const;
    void SetGeometry(const TDwellingGeometry& g, int Idx);
    void CreateTemplateModel(TProjectData& package);
    void CreateStoredValues(TProjectData& package);
    void ApplyTemplateDefaults();

    std::string FProjectFile;
    std::unique_ptr<TEPGProjectenLijst> FRefProjectLijst;
    double FMeerKosten = 0;
    IUserMessages* FMessages = nullptr;
};

}  // namespace ravelo
