/*
 * Builds and queries the project root. It registers the stored properties of the project and its
 * parts, creates every system and zone list in the constructor, and answers questions that span
 * those lists, such as which zone uses a system or how much floor area the zones have. Links
 * between user functions are stored as references holding one ID and a space-separated list of
 * IDs. FillGemeenschappelijkeRuimtes writes these references from the live links, and Resolve
 * turns them back into links when their setters run. A new project needs its heating and
 * ventilation systems before its first climate zone, and FillDefaultNewProject keeps that order.
 */
#include "model/project.h"

#include <chrono>
#include <sstream>

#include "core/errors.h"
#include "core/format_settings.h"
#include "core/numbers.h"

namespace ravelo {

// ---------------------------------------------------------------------------------------------

RAVELO_DEFINE_CLASS(TProjectonderdeelGegevensData, TEpgBaseData,
    Prop("NieuwBouw", &Self::NieuwBouw).Default(true),
    Prop("Adres", &Self::Adres),
    Prop("Huisnr", &Self::Huisnr),
    Prop("Postcode", &Self::Postcode),
    Prop("Plaatsnaam", &Self::Plaatsnaam),
    Prop("Volgnr", &Self::Volgnr),
    Prop("Bouwjaar", &Self::Bouwjaar),
    Prop("OverigeGebouwGegevens", &Self::OverigeGebouwGegevens))

RAVELO_DEFINE_CLASS(TNVN7125, TEpgBaseData,
    Prop("BerekeningNVN7125", &Self::BerekeningNVN7125).Default(false),
    Prop("NopwKoudenet", &Self::NopwKoudenet),
    Prop("NopwWarmtenet", &Self::NopwWarmtenet),
    Prop("NopwTapwater", &Self::NopwTapwater),
    Prop("ElektrProductieM2", &Self::ElektrProductieM2))

TProjectonderdeelGegevensData::TProjectonderdeelGegevensData(TEpgBaseData* parent) : TEpgBaseData(parent) {
    Omschrijving = "[Projectomschrijving]";
    // system_clock counts time in UTC, so Bouwjaar is the UTC year. Shortly after midnight on 1
    // January in a time zone ahead of UTC, the previous year is taken.
    const std::chrono::year_month_day vandaag{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    Bouwjaar = static_cast<int32_t>(vandaag.year());
}

// ---------------------------------------------------------------------------------------------
// Designations

RAVELO_DEFINE_CLASS(TGemRuimteRef, TPersistent,
    Prop("ID", &Self::ID, &Self::SetID).Default(-1),
    Prop("AangewezenIDs", &Self::AangewezenIDs, &Self::SetAangewezenIDs))

RAVELO_DEFINE_CLASS(TGemRuimteRefLijst, TPersistent)

void TGemRuimteRef::SetID(int32_t value) {
    FID = value;
    // Both setters call Resolve, so ID and AangewezenIDs can be loaded in either order; the links
    // are made once the second value has arrived.
    Resolve();
}

void TGemRuimteRef::SetAangewezenIDs(std::string value) {
    FAangewezenIDs = std::move(value);
    Resolve();
}

void TGemRuimteRef::Resolve() {
    // -1 is the default registered for ID, so a reference whose ID was never loaded is left
    // unresolved.
    if (FID == -1 || FAangewezenIDs == " ") return;
    // The project is reached through the owning collection, so a reference that is not in a
    // TGemRuimteRefLijst links nothing.
    const auto* lijst = dynamic_cast<const TGemRuimteRefLijst*>(Collection());
    TProjectData* project = lijst ? lijst->Project() : nullptr;
    if (!project) return;
    // The ID must name a TGebrFunc. Any other item, or no item at all, ends resolving without an
    // error.
    auto* functie = dynamic_cast<TGebrFunc*>(project->FindItemByID(FID));
    if (!functie) return;
    std::istringstream delen(FAangewezenIDs);
    std::string deel;
    // Reads whitespace-separated tokens. For "12 40", the functions with IDs 12 and 40 are added
    // to AangewezenFunc; a token that names no TGebrFunc is skipped and the remaining tokens are
    // still processed.
    while (delen >> deel) {
        const auto id = StrToInt64(deel);
        if (auto* aangewezen = dynamic_cast<TGebrFunc*>(project->FindItemByID(static_cast<int32_t>(id))))
            functie->AangewezenFunc.Add(aangewezen);
    }
}

// ---------------------------------------------------------------------------------------------
// Lists of unheated spaces

RAVELO_DEFINE_CLASS(TAORuimteLijst, TEpgCollection)
RAVELO_DEFINE_CLASS(TAOSerreLijst, TEpgCollection)

// ---------------------------------------------------------------------------------------------
// The project

RAVELO_DEFINE_CLASS(TProjectData, TEpgBaseDataRoot,
    Prop("Dataversie", &Self::Dataversie, &Self::SetDataversie),
    Prop("Projectgegevens", &Self::Projectgegevens),
    Prop("VerlichtingForfaitair", &Self::VerlichtingForfaitair).Default(true),
    Prop("VentilatorenForfaitair", &Self::VentilatorenForfaitair).Default(true),
    Prop("KoudebruggenForfaitair", &Self::KoudebruggenForfaitair).Default(true),
    Prop("Berekeningstype", &Self::Berekeningstype, &Self::SetBerekeningstype).Default(ebWoning_0),
    Prop("VerwSysLijst", &Self::VerwSysLijst),
    Prop("KoelSysLijst", &Self::KoelSysLijst),
    Prop("VentSysLijst", &Self::VentSysLijst),
    Prop("BevSysLijst", &Self::BevSysLijst),
    Prop("TapwSysLijst", &Self::TapwSysLijst),
    Prop("ZonnecollLijst", &Self::ZonnecollLijst),
    Prop("PVLijst", &Self::PVLijst),
    Prop("PVTLijst", &Self::PVTLijst),
    Prop("KlimZoneLijst", &Self::KlimZoneLijst),
    Prop("GemeenschappelijkeRuimtes", &Self::BuildGemeenschappelijkeRuimtes, &Self::FGemeenschappelijkeRuimtes),
    Prop("AORuimteLijst", &Self::AORuimteLijst),
    Prop("AOSerreLijst", &Self::AOSerreLijst),
    Prop("NVN7125", &Self::NVN7125),
    Prop("InfiltratieAlleRZ", &Self::InfiltratieAlleRZ).Default(true),
    Prop("ThermCapAlleRZ", &Self::ThermCapAlleRZ).Default(false),
    Prop("EH", &Self::EH),
    Prop("EC", &Self::EC),
    Prop("EW", &Self::EW),
    Prop("Ehum", &Self::Ehum),
    Prop("ESC", &Self::ESC),
    Prop("EL", &Self::EL),
    Prop("EV", &Self::EV),
    Prop("Waux", &Self::Waux),
    Prop("WHaux", &Self::WHaux),
    Prop("WCaux", &Self::WCaux),
    Prop("WWaux", &Self::WWaux),
    Prop("EHP", &Self::EHP),
    Prop("ECP", &Self::ECP),
    Prop("EWP", &Self::EWP),
    Prop("EhumP", &Self::EhumP),
    Prop("ESCP", &Self::ESCP),
    Prop("ELP", &Self::ELP),
    Prop("EVP", &Self::EVP),
    Prop("WauxP", &Self::WauxP),
    Prop("WHauxP", &Self::WHauxP),
    Prop("WCauxP", &Self::WCauxP),
    Prop("WWauxP", &Self::WWauxP),
    Prop("EPC", &Self::EPC),
    Prop("EI", &Self::EI),
    Prop("EPTot", &Self::EPTot),
    Prop("EPadmTot", &Self::EPadmTot),
    Prop("EPEPdel", &Self::EPEPdel),
    Prop("EEPdel", &Self::EEPdel),
    Prop("EEPus", &Self::EEPus),
    Prop("EPEPus", &Self::EPEPus),
    Prop("EPprEPusEl", &Self::EPprEPusEl),
    Prop("EexpEl", &Self::EexpEl),
    Prop("EexpT", &Self::EexpT),
    Prop("EnEPusEl", &Self::EnEPusEl),
    Prop("EprusEl", &Self::EprusEl),
    Prop("EprEPusEl", &Self::EprEPusEl),
    Prop("EprnEPusEl", &Self::EprnEPusEl),
    Prop("EPexpEl", &Self::EPexpEl),
    Prop("EPexpT", &Self::EPexpT),
    Prop("EPprnEPusEl", &Self::EPprnEPusEl),
    Prop("AgVerw", &Self::AgVerw),
    Prop("AgWoon", &Self::AgWoon),
    Prop("Nwoon", &Self::Nwoon),
    Prop("ALsWoon", &Self::ALsWoon),
    Prop("ALsUbouw", &Self::ALsUbouw),
    Prop("Alse", &Self::Alse),
    Prop("Extra", &Self::Extra))

TProjectData::TProjectData(TEpgBaseData* parent)
    : TEpgBaseDataRoot(parent),
      Projectgegevens(std::make_unique<TProjectonderdeelGegevensData>(this)),
      VerwSysLijst(std::make_unique<TVerwarmingsystemenLijst>(this)),
      KoelSysLijst(std::make_unique<TKoelSysteemLijst>(this)),
      VentSysLijst(std::make_unique<TVentilatieSystemenLijst>(this)),
      BevSysLijst(std::make_unique<TBevochtigingsSysteemLijst>(this)),
      TapwSysLijst(std::make_unique<TTapwaterSysteemLijst>(this)),
      ZonnecollLijst(std::make_unique<TZonnecollectorLijst>(this)),
      PVLijst(std::make_unique<TPVLijst>(this)),
      PVTLijst(std::make_unique<TPVTLijst>(this)),
      KlimZoneLijst(std::make_unique<TKlimatiseringsZoneDataLijst>(this)),
      AORuimteLijst(std::make_unique<TAORuimteLijst>(this)),
      AOSerreLijst(std::make_unique<TAOSerreLijst>(this)),
      NVN7125(std::make_unique<TNVN7125>(this)),
      FGemeenschappelijkeRuimtes(std::make_unique<TGemRuimteRefLijst>(this)),
      FExtra(std::make_unique<TExtraProperties>()) {}

TProjectData::~TProjectData() {
    // Climate zones first: their calculation zones may still look at the other lists.
    KlimZoneLijst.reset();
}

void TProjectData::SetBerekeningstype(TEPBerekeningsType value) {
    // Returns early when the type is unchanged, so the zones hear only of a real change; on a
    // change every climate zone receives the new type.
    if (value == FBerekeningstype) return;
    FBerekeningstype = value;
    for (int i = 0; i < KlimZoneLijst->Count(); ++i) KlimZoneLijst->Item(i)->SetBerekeningsType(value);
}

TGemRuimteRefLijst& TProjectData::GemeenschappelijkeRuimtes() {
    // Rebuilds the member list from the live links on every call and clears whatever it held
    // before, so the returned list matches the zones' current links.
    FillGemeenschappelijkeRuimtes(*this, *FGemeenschappelijkeRuimtes);
    return *FGemeenschappelijkeRuimtes;
}

std::unique_ptr<TGemRuimteRefLijst> TProjectData::BuildGemeenschappelijkeRuimtes() const {
    // A fresh, parent-less list lets the const property getter produce the stored form without
    // touching FGemeenschappelijkeRuimtes.
    auto lijst = std::make_unique<TGemRuimteRefLijst>(nullptr);
    FillGemeenschappelijkeRuimtes(*this, *lijst);
    return lijst;
}

void TProjectData::FillGemeenschappelijkeRuimtes(const TProjectData& project, TGemRuimteRefLijst& lijst) {
    // Cleared first so that a second call does not add every reference twice.
    lijst.Clear();
    for (TRekenzone* zone : project.GetListOfRekenzones()) {
        for (int i = 0; i < zone->GebrFuncLijst->Count(); ++i) {
            const TGebrFunc* functie = zone->GebrFuncLijst->Item(i);
            // Functions that have no linked functions get no entry.
            if (functie->AangewezenFunc.Count() == 0) continue;
            std::string ids;
            for (int j = 0; j < functie->AangewezenFunc.Count(); ++j) {
                // IDs are joined with single spaces. For example, links to IDs 7 and 9 give "7 9",
                // the form that Resolve splits again with operator>>.
                if (j > 0) ids += ' ';
                ids += std::to_string(functie->AangewezenFunc.Item(j)->ID());
            }
            // Filled directly: the links exist already.
            TGemRuimteRef* ref = lijst.Add();
            ref->FID = functie->ID();
            ref->FAangewezenIDs = ids;
        }
    }
}

double TProjectData::AgVerw() const {
    double som = 0;
    // Sums Ag over every calculation zone of every climate zone, whether it is housing or not.
    for (const TRekenzone* zone : GetListOfRekenzones()) som += zone->Ag();
    return som;
}

double TProjectData::AgWoon() const {
    double som = 0;
    // Only zones that have at least one user function and report Woningbouw count; a housing zone
    // without functions adds nothing.
    for (const TRekenzone* zone : GetListOfRekenzones())
        if (zone->GebrFuncLijst->Count() > 0 && zone->Woningbouw()) som += zone->Ag();
    return som;
}

double TProjectData::Nwoon() const {
    double som = 0;
    for (const TRekenzone* zone : GetListOfRekenzones()) som += zone->Nwoon;
    return som;
}

// The project counts as modified when no snapshot exists or the snapshot no longer matches the
// data. SetModified(false) takes a snapshot; SetModified(true) drops it, so the next check reports
// a change.
bool TProjectData::Modified() const { return !FSnapshot || !FSnapshot->Matches(*this); }

void TProjectData::SetModified(bool value) {
    if (value) FSnapshot.reset();
    else FSnapshot = TStoredSnapshot::Of(*this);
}

TVerwarmingSysteemData* TProjectData::AddVerwSys() { return VerwSysLijst->Add(); }

TVentilatieSysteemData* TProjectData::AddVentSys() { return VentSysLijst->Add(); }

TKlimatiseringsZoneData* TProjectData::AddKlimZone() {
    // Takes the first heating and ventilation systems, so both lists need at least one entry
    // before a zone is added.
    TVerwarmingSysteemData* verwSys = VerwSysLijst->Item(0);
    TVentilatieSysteemData* ventSys = VentSysLijst->Item(0);
    TKlimatiseringsZoneData* zone = KlimZoneLijst->Add();
    zone->SetVerwSys(verwSys);
    zone->SetVentSys(ventSys);
    // A new zone follows the project's current type, matching what SetBerekeningstype pushes to
    // existing zones.
    zone->SetBerekeningsType(FBerekeningstype);
    return zone;
}

void TProjectData::FillDefaultNewProject(TEPBerekeningsType berekeningstype) {
    // Set directly rather than through SetBerekeningstype, which only passes the value on to
    // existing zones; AddKlimZone below gives the new zone this value.
    FBerekeningstype = berekeningstype;
    AddVerwSys();
    TapwSysLijst->Add();
    // Heating and ventilation systems are added before AddKlimZone because it reads Item(0) of
    // both lists.
    AddVentSys();
    AddKlimZone();
}

TEpgBaseData* TProjectData::VerwSysInUseBy(const TVerwarmingSysteemData* sys) const {
    if (!sys) return nullptr;
    // The first climate zone that uses the system is returned. Only when none does are the other
    // installations asked, through VerwSysInUseByInstallaties.
    for (int i = 0; i < KlimZoneLijst->Count(); ++i)
        if (KlimZoneLijst->Item(i)->VerwSys() == sys) return KlimZoneLijst->Item(i);
    return VerwSysInUseByInstallaties(sys);
}

TEpgBaseData* TProjectData::KoelSysInUseBy(const TKoelSysteemData* sys) const {
    if (!sys) return nullptr;
    for (int i = 0; i < KlimZoneLijst->Count(); ++i) {
        // Unlike heating and ventilation, a zone counts only while cooling is present. A zone that
        // still names the system with cooling switched off does not hold it in use.
        TKlimatiseringsZoneData* zone = KlimZoneLijst->Item(i);
        if (zone->KoelingAanwezig() && zone->KoelSys() == sys) return zone;
    }
    return nullptr;
}

TEpgBaseData* TProjectData::VentSysInUseBy(const TVentilatieSysteemData* sys) const {
    if (!sys) return nullptr;
    for (int i = 0; i < KlimZoneLijst->Count(); ++i)
        if (KlimZoneLijst->Item(i)->VentSys() == sys) return KlimZoneLijst->Item(i);
    return nullptr;
}

double TProjectData::GetNwoonVerwSys(const TVerwarmingSysteemData* sys) const {
    double som = 0;
    if (!sys) return som;
    // Adds Nwoon of each calculation zone in the climate zones served by sys. A null sys, or a
    // system that no zone uses, gives 0.
    for (int i = 0; i < KlimZoneLijst->Count(); ++i) {
        const TKlimatiseringsZoneData& zone = *KlimZoneLijst->Item(i);
        if (zone.VerwSys() != sys) continue;
        for (int j = 0; j < zone.RekenzoneLijst->Count(); ++j) som += zone.RekenzoneLijst->Item(j)->Nwoon;
    }
    return som;
}

TAORuimteData* TProjectData::AddAORuimte() { return AORuimteLijst->Add(); }

TAOSerreData* TProjectData::AddAOSerre() { return AOSerreLijst->Add(); }

TAOSerreData* TProjectData::SwitchToAOS(TAORuimteData* aor) {
    // The room must belong to this project's list; otherwise nullptr is returned and nothing
    // changes.
    if (!aor || AORuimteLijst->IndexOf(aor) < 0) return nullptr;
    // The ID is read before Remove, and aor is not used after it. The new serre then takes over
    // the same ID.
    const int32_t id = aor->ID();
    TAOSerreData* aos = AOSerreLijst->Add();
    // Only the transmission data is copied across to the new object.
    aos->TransmissieData->Assign(*aor->TransmissieData);
    AORuimteLijst->Remove(aor);
    aos->SetID(id);
    return aos;
}

TAORuimteData* TProjectData::SwitchToAOR(TAOSerreData* aos) {
    // Mirror of SwitchToAOS, with the same checks and the same order of copy, removal and ID
    // hand-over.
    if (!aos || AOSerreLijst->IndexOf(aos) < 0) return nullptr;
    const int32_t id = aos->ID();
    TAORuimteData* aor = AORuimteLijst->Add();
    aor->TransmissieData->Assign(*aos->TransmissieData);
    AOSerreLijst->Remove(aos);
    aor->SetID(id);
    return aor;
}

std::vector<TRekenzone*> TProjectData::GetListOfRekenzones(const TRekenzoneFilter& filter) const {
    std::vector<TRekenzone*> zones;
    // An empty filter keeps every zone. The result lists zones by climate zone, then in the order
    // of each climate zone's own list.
    for (int i = 0; i < KlimZoneLijst->Count(); ++i) {
        const TRekenzoneLijst& lijst = *KlimZoneLijst->Item(i)->RekenzoneLijst;
        for (int j = 0; j < lijst.Count(); ++j)
            if (!filter || filter(*lijst.Item(j))) zones.push_back(lijst.Item(j));
    }
    return zones;
}

bool TProjectData::MoetVerwTapwSysCollectief() const {
    double woningen = 0;
    for (int i = 0; i < KlimZoneLijst->Count(); ++i) {
        const TKlimatiseringsZoneData& klimzone = *KlimZoneLijst->Item(i);
        if (klimzone.Woningbouw()) {
            for (int j = 0; j < klimzone.RekenzoneLijst->Count(); ++j) {
                const double nwoon = klimzone.RekenzoneLijst->Item(j)->Nwoon;
                // A calculation zone with Nwoon zero counts as one dwelling, so the divisor is
                // never smaller than the number of housing calculation zones.
                woningen += IsNul(nwoon) ? 1 : nwoon;
            }
        } else if (klimzone.Agverw() > 500) {
            return true;
        }
    }
    // With no housing zones the divisor becomes 1, so the test compares the whole AgVerw with 500.
    if (IsNul(woningen)) woningen = 1;
    // Example: housing calculation zones with Nwoon 0 and 2 count as 1 and 2 dwellings. With
    // AgVerw 1200 the ratio is 1200 / 3 = 400, so the result is false. AgVerw also includes the
    // area of non-housing zones.
    return AgVerw() / woningen > 500;
}

std::string RomeinsCijfer(int value) {
    // Greedy conversion from the largest value down. The subtractive pairs such as 900 and 4 are
    // in the table, so 1994 becomes M, CM, XC, IV, giving "MCMXCIV".
    static const std::pair<int, const char*> kTekens[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"},
                                                          {100, "C"},  {90, "XC"},  {50, "L"},  {40, "XL"},
                                                          {10, "X"},   {9, "IX"},   {5, "V"},   {4, "IV"},
                                                          {1, "I"}};
    std::string out;
    for (const auto& [waarde, teken] : kTekens)
        while (value >= waarde) {
            out += teken;
            value -= waarde;
        }
    // Zero or a negative value never enters the loop, so it gives an empty string.
    return out;
}

}  // namespace ravelo
