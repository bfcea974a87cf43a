#pragma once
// One building project and the list of projects that a project file holds.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/program_info.h"
#include "core/base.h"
#include "core/collection.h"
#include "core/extra_properties.h"
#include "core/stored_form.h"
#include "core/value_sets.h"
#include "model/envelope.h"
#include "model/gebrfunc_enum.h"
#include "model/zones.h"

namespace ravelo {

class TProjectData;


constexpr int kHuidigeDataversie = 101;

class TProjectonderdeelGegevensData : public TEpgBaseData {
    RAVELO_CLASS(TProjectonderdeelGegevensData)
public:
    explicit TProjectonderdeelGegevensData(TEpgBaseData* parent);
    bool NieuwBouw = true;
    std::string Adres;
    std::string Huisnr;
    std::string Postcode;
    std::string Plaatsnaam;
    std::string Volgnr;
    int32_t Bouwjaar = 0;  // the current year at creation
    std::string OverigeGebouwGegevens;
};

class TNVN7125 : public TEpgBaseData {
    RAVELO_CLASS(TNVN7125)
public:
    explicit TNVN7125(TEpgBaseData* parent) : TEpgBaseData(parent) {}
    bool BerekeningNVN7125 = false;
    double NopwKoudenet = 0;
    double NopwWarmtenet = 0;
    double NopwTapwater = 0;
    double ElektrProductieM2 = 0;
};

// ---------------------------------------------------------------------------------------------
// Designations of common-space use functions, as they travel in files

class TGemRuimteRefLijst;

// One function with designations: its ID and the IDs of the functions it is designated to.
// On each assignment, once both are known, the entry links the functions it names.
class TGemRuimteRef : public TCollectionItem {
    RAVELO_CLASS(TGemRuimteRef)
public:
    TGemRuimteRef() = default;
    explicit TGemRuimteRef(std::nullptr_t) {}

    int32_t ID() const { return FID; }
    void SetID(int32_t value);
    const std::string& AangewezenIDs() const { return FAangewezenIDs; }
    void SetAangewezenIDs(std::string value);

private:
    friend class TProjectData;
    void Resolve();
    int32_t FID = -1;
    std::string FAangewezenIDs = " ";
};

class TGemRuimteRefLijst : public TCollectionBase {
    RAVELO_CLASS(TGemRuimteRefLijst)
public:
    explicit TGemRuimteRefLijst(TProjectData* project) : FProject(project) {}
    TProjectData* Project() const { return FProject; }
    TGemRuimteRef* Item(int index) const { return static_cast<TGemRuimteRef*>(GetItem(index)); }
    TGemRuimteRef* Add() { return static_cast<TGemRuimteRef*>(AddNew()); }
    const ClassInfo& ItemClassInfo() const override { return TGemRuimteRef::StaticClassInfo(); }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() override { return std::make_unique<TGemRuimteRef>(); }

private:
    TProjectData* FProject;
};

// ---------------------------------------------------------------------------------------------
// Adjacent unheated spaces and sunspaces

class TAORuimteLijst : public TEpgBaseList<TAORuimteData> {
    RAVELO_CLASS(TAORuimteLijst)
public:
    explicit TAORuimteLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

class TAOSerreLijst : public TEpgBaseList<TAOSerreData> {
    RAVELO_CLASS(TAOSerreLijst)
public:
    explicit TAOSerreLijst(TEpgBaseData* parent) : TEpgBaseList(parent) {}
};

// ---------------------------------------------------------------------------------------------
// The project

using TRekenzoneFilter = std::function<bool(const TRekenzone&)>;

enum class TVastEigenGebruik { Berekend, Productie, Gebruik };

class TProjectData : public TEpgBaseDataRoot {
    RAVELO_CLASS(TProjectData)
public:
    explicit TProjectData(TEpgBaseData* parent);
    ~TProjectData() override;

    // Always 101; the value read from a file is kept apart.
    int32_t Dataversie() const { return kHuidigeDataversie; }
    void SetDataversie(int32_t value) { FDataversieBijLaden = value; }
    int32_t DataversieBijLaden() const { return FDataversieBijLaden; }

    TOwned<TProjectonderdeelGegevensData> Projectgegevens;
    bool VerlichtingForfaitair = true;
    bool VentilatorenForfaitair = true;
    bool KoudebruggenForfaitair = true;
    TEPBerekeningsType Berekeningstype() const { return FBerekeningstype; }
    // A different type propagates to every climate zone and calculation zone.
    void SetBerekeningstype(TEPBerekeningsType value);
    TOwned<TVerwarmingsystemenLijst> VerwSysLijst;
    TOwned<TKoelSysteemLijst> KoelSysLijst;
    TOwned<TVentilatieSystemenLijst> VentSysLijst;
    TOwned<TBevochtigingsSysteemLijst> BevSysLijst;
    TOwned<TTapwaterSysteemLijst> TapwSysLijst;
    TOwned<TZonnecollectorLijst> ZonnecollLijst;
    TOwned<TPVLijst> PVLijst;
    TOwned<TPVTLijst> PVTLijst;
    TOwned<TKlimatiseringsZoneDataLijst> KlimZoneLijst;
    // Rebuilt from the use functions' designations on every call.
    TGemRuimteRefLijst& GemeenschappelijkeRuimtes();
    // The same, as a new list: what is written.
    std::unique_ptr<TGemRuimteRefLijst> BuildGemeenschappelijkeRuimtes() const;
    TOwned<TAORuimteLijst> AORuimteLijst;
    TOwned<TAOSerreLijst> AOSerreLijst;
    TOwned<TNVN7125> NVN7125;
    bool InfiltratieAlleRZ = true;
    bool ThermCapAlleRZ = false;

    TEnergiedragerMaandWaarden EH, EC, EW, Ehum;
    TMaandWaarden ESC, EL, EV, Waux, WHaux, WCaux, WWaux;
    TEnergiedragerMaandWaarden EHP, ECP, EWP, EhumP;
    TMaandWaarden ESCP, ELP, EVP, WauxP, WHauxP, WCauxP, WWauxP;
    double EPC = 0;
    double EI = 0;
    double EPTot = 0;
    double EPadmTot = 0;
    TEnergiedragerWaarden EPEPdel, EEPdel, EEPus, EPEPus;
    double EPprEPusEl = 0;
    double EexpEl = 0;
    double EexpT = 0;
    double EnEPusEl = 0;
    double EprusEl = 0;
    double EprEPusEl = 0;
    double EprnEPusEl = 0;
    double EPexpEl = 0;
    double EPexpT = 0;
    double EPprnEPusEl = 0;
    // Not stored, for the optimiser's bounds: above 0, the ground-source factor wherever
    // regeneration would decide it; and whether the last run reached that decision.
    double VasteBodemFactor = 0;
    bool BodemFactorBepaald = false;
    // Not stored, for the optimiser: own use of own production taken as all the small producers'
    // production or as all the electricity used, instead of the smaller of the two.
    TVastEigenGebruik VastEigenGebruik = TVastEigenGebruik::Berekend;
    double AgVerw() const;
    double AgWoon() const;
    double Nwoon() const;
    double ALsWoon = 0;
    double ALsUbouw = 0;
    double Alse = 0;
    TExtraProperties& Extra() const { return *FExtra; }

    // False stores a snapshot of the stored form; reading compares with it; true drops it.
    // Cheap enough to ask on every refresh of a screen.
    bool Modified() const;
    void SetModified(bool value);

    TVerwarmingSysteemData* AddVerwSys();
    TVentilatieSysteemData* AddVentSys();
    // A climate zone served by the first heating and the first ventilation system; both lists
    // must hold one (the list's index error otherwise).
    TKlimatiseringsZoneData* AddKlimZone();
    // One heating, one hot tap water and one ventilation system and one climate zone.
    void FillDefaultNewProject(TEPBerekeningsType berekeningstype);
    TAORuimteData* AddAORuimte();
    TAOSerreData* AddAOSerre();
    // A sunspace that takes over the envelope and the ID of the unheated space, which goes.
    TAOSerreData* SwitchToAOS(TAORuimteData* aor);
    TAORuimteData* SwitchToAOR(TAOSerreData* aos);

    // All calculation zones that pass the filter (null passes all), climate zone by climate zone.
    std::vector<TRekenzone*> GetListOfRekenzones(const TRekenzoneFilter& filter = nullptr) const;
    // The first object that uses the system, or null.
    TEpgBaseData* VerwSysInUseBy(const TVerwarmingSysteemData* sys) const;
    TEpgBaseData* KoelSysInUseBy(const TKoelSysteemData* sys) const;
    TEpgBaseData* VentSysInUseBy(const TVentilatieSysteemData* sys) const;
    bool VerwSysInUse(const TVerwarmingSysteemData* sys) const { return VerwSysInUseBy(sys) != nullptr; }
    bool KoelSysInUse(const TKoelSysteemData* sys) const { return KoelSysInUseBy(sys) != nullptr; }
    bool VentSysInUse(const TVentilatieSysteemData* sys) const { return VentSysInUseBy(sys) != nullptr; }
    // Hot water and solar systems that use the heating system (after the climate zones).
    TEpgBaseData* VerwSysInUseByInstallaties(const TVerwarmingSysteemData* sys) const;
    TEpgBaseData* TapwSysInUseBy(const TTapwaterSysteemData* sys) const;
    bool TapwSysInUse(const TTapwaterSysteemData* sys) const { return TapwSysInUseBy(sys) != nullptr; }
    // Whether a hot tap water system has a heat-pump-type appliance.
    bool WPBoilerAanwezig() const;
    // Brings the collectors coupled to the hot tap water system in line with its appliances.
    void CheckZonnecollector(TTapwaterSysteemData* sys);
    // Dwellings in the climate zones that the heating system serves.
    double GetNwoonVerwSys(const TVerwarmingSysteemData* sys) const;
    // The last heating system whose preferred generator is a heat pump, or null; the hot tap
    // water system does not influence the answer.
    TVerwarmingSysteemData* VerwSysBijCombiWPTapw(const TTapwaterSysteemData* sys) const;
    // Heating and hot tap water count as collective above 500 m2 per dwelling or per
    // non-residential zone.
    bool MoetVerwTapwSysCollectief() const;

private:
    static void FillGemeenschappelijkeRuimtes(const TProjectData& project, TGemRuimteRefLijst& lijst);
    std::optional<TStoredSnapshot> FSnapshot;
    int32_t FDataversieBijLaden = kHuidigeDataversie;
    TEPBerekeningsType FBerekeningstype = ebWoning_0;
    TOwned<TGemRuimteRefLijst> FGemeenschappelijkeRuimtes;
    TOwned<TExtraProperties> FExtra;
};

// I, II, III, IV ... (subtractive notation).
std::string RomeinsCijfer(int value);

}  // namespace ravelo
