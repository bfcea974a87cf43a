/*
 * Builds the zone model: zones with an envelope, use functions and the designations between them,
 * calculation zones and climate-control zones, with their codes. A climate zone owns a list of
 * calculation zones, and each of those owns a list of use functions. The calculation type flows
 * down from the project to the climate zone to each calculation zone, and on the way it coerces
 * the kinds of the use functions. Codes are built in the same downward order: the climate-zone
 * list hands out letter codes, each calculation-zone list turns them into "<letter>.<n>", and then
 * it numbers all use functions of the climate zone by ID. Designations are kept on both sides, so
 * destroying either function unlinks the pair.
 */
#include "model/zones.h"

#include <algorithm>
#include <map>

#include "core/errors.h"
#include "model/project.h"

namespace ravelo {

// ---------------------------------------------------------------------------------------------
// Zones with an envelope

RAVELO_DEFINE_CLASS(TZone, TEpgBaseData,
    Prop("TransmissieData", &Self::TransmissieData))

RAVELO_DEFINE_CLASS(TAORuimteData, TZone)

RAVELO_DEFINE_CLASS(TAOSerreData, TZone,
    Prop("qvInst", &Self::qvInst))

RAVELO_DEFINE_CLASS(TInterneWarmteData, TEpgBaseData,
    Prop("Qint", &Self::Qint))

TZone::TZone(TEpgBaseData* parent)
    : TEpgBaseData(parent), TransmissieData(std::make_unique<TTransmissieData>(this)) {}

TAORuimteData::TAORuimteData(TEpgBaseData* parent) : TZone(parent) { Omschrijving = "Onverwarmde ruimte"; }

TAOSerreData::TAOSerreData(TEpgBaseData* parent) : TZone(parent) { Omschrijving = "Onverwarmde serre"; }

// ---------------------------------------------------------------------------------------------
// Use functions

RAVELO_DEFINE_CLASS(TAangewezenGebrFuncLijst, TPersistent)

RAVELO_DEFINE_CLASS(TGebrFunc, TEpgBaseData,
    Prop("AangewezenFunc", &Self::AangewezenFunc),
    Prop("GebrFunc", &Self::GebrFunc).Default(gfWoning_0),
    Prop("Ag", &Self::Ag).NotNegative())

RAVELO_DEFINE_CLASS(TGebrFuncLijst, TEpgCollection)

namespace {
// Only the first match is erased. Add pushes one back-link and Remove erases one, so the back-list
// keeps one entry per designation, even when the same function was added twice.
template <class T>
void EraseFirst(std::vector<T*>& v, const T* item) {
    if (auto it = std::find(v.begin(), v.end(), item); it != v.end()) v.erase(it);
}
}  // namespace

// Clear takes each item out of its target's back-list before the vector goes, so no function keeps
// a pointer back to this list's owner.
TAangewezenGebrFuncLijst::~TAangewezenGebrFuncLijst() { Clear(); }

TGebrFunc* TAangewezenGebrFuncLijst::Item(int index) const {
    // An out-of-range index throws EListError with the index, for both negative and too-large
    // values.
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
    return FItems[static_cast<size_t>(index)];
}

int TAangewezenGebrFuncLijst::IndexOf(const TGebrFunc* item) const {
    const auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

// A null item is ignored. Duplicates are not checked, so a function added twice appears twice and
// gets two back-links.
void TAangewezenGebrFuncLijst::Add(TGebrFunc* item) {
    if (!item) return;
    FItems.push_back(item);
    if (FOwner) item->FAangewezenDoor.push_back(FOwner);
}

// Removes the first occurrence and exactly one matching back-link. An item that is not in the list
// changes nothing.
void TAangewezenGebrFuncLijst::Remove(TGebrFunc* item) {
    const int index = IndexOf(item);
    if (index < 0) return;
    FItems.erase(FItems.begin() + index);
    if (FOwner) EraseFirst(item->FAangewezenDoor, FOwner);
}

// Removing from the back means each erase happens at the vector's end.
void TAangewezenGebrFuncLijst::Clear() {
    while (!FItems.empty()) Remove(FItems.back());
}

TGebrFunc::TGebrFunc(TEpgBaseData* parent) : TEpgBaseData(parent) {}

// First the function drops its own designations, which takes it out of its targets' back-lists.
// Then every designator removes it. Each such Remove erases one entry of FAangewezenDoor, so the
// loop ends.
TGebrFunc::~TGebrFunc() {
    AangewezenFunc.Clear();
    // Designations elsewhere must not keep pointing at a function that is gone.
    while (!FAangewezenDoor.empty()) FAangewezenDoor.back()->AangewezenFunc.Remove(this);
}

// Sums Ag per kind, keeping the order of first appearance, with a linear search per function.
// Example: Woning 50, Kantoor 30, Woning 20 gives sums Woning 70 and Kantoor 30, so Woning wins.
// With Kantoor at 70 the sums tie and Kantoor, which comes later, wins. Empty input returns
// nothing.
std::optional<TGebrFuncEnum> GrootsteFunctie(const std::vector<const TGebrFunc*>& functies) {
    std::vector<std::pair<TGebrFuncEnum, double>> sommen;  // in order of first appearance
    for (const TGebrFunc* f : functies) {
        auto it = std::find_if(sommen.begin(), sommen.end(), [f](const auto& s) { return s.first == f->GebrFunc; });
        if (it == sommen.end()) sommen.emplace_back(f->GebrFunc, f->Ag);
        else it->second += f->Ag;
    }
    if (sommen.empty()) return std::nullopt;
    // Of kinds with equal sums the one met last wins.
    auto beste = sommen.begin();
    // The test is >=, so a later equal sum replaces the current best. Starting at begin means the
    // first element is compared with itself, which does no harm.
    for (auto it = sommen.begin(); it != sommen.end(); ++it)
        if (it->second >= beste->second) beste = it;
    return beste->first;
}

std::optional<TGebrFuncEnum> TGebrFunc::GrootsteAangwFunctieType() const {
    std::vector<const TGebrFunc*> functies;
    for (int i = 0; i < AangewezenFunc.Count(); ++i) functies.push_back(AangewezenFunc.Item(i));
    return GrootsteFunctie(functies);
}

// Returns an empty string when there are no designations and when GetGebrFuncKental gives null for
// the kind.
std::string TGebrFunc::GrootsteAangwFunctie() const {
    const auto soort = GrootsteAangwFunctieType();
    const TGebrFuncKental* kentallen = soort ? GetGebrFuncKental(*soort) : nullptr;
    return kentallen ? kentallen->Omschrijving : std::string();
}

// After the base renumbering, the parent calculation zone is told about the change. That runs the
// callback which TRekenzoneLijst::RenumberCodes installs to number the functions across the
// climate zone. Nothing more happens when the parent is not a TRekenzone or has no callback.
void TGebrFuncLijst::RenumberCodes() {
    TEpgCollection::RenumberCodes();
    if (auto* zone = dynamic_cast<TRekenzone*>(Parent()); zone && zone->OnGebrFuncListChanged)
        zone->OnGebrFuncListChanged();
}

// ---------------------------------------------------------------------------------------------
// Calculation zones

RAVELO_DEFINE_CLASS(TRekenzone, TZone,
    Prop("GebrFuncLijst", &Self::GebrFuncLijst),
    Prop("VerlichtingsData", &Self::VerlichtingsData),
    Prop("BevochtigingsData", &Self::BevochtigingsData),
    Prop("TapwaterData", &Self::TapwaterData),
    Prop("ThermCapaciteitData", &Self::ThermCapaciteitData),
    Prop("VentilatieData", &Self::VentilatieData),
    Prop("VerwarmingData", &Self::VerwarmingData),
    Prop("InterneWarmteData", &Self::InterneWarmteData),
    Prop("VentilatorData", &Self::VentilatorData),
    Prop("KoelingData", &Self::KoelingData),
    Prop("Woningbouw", &Self::Woningbouw, &Self::SetWoningbouw),
    Prop("Nwoon", &Self::Nwoon).Range(0.0, kMaxDwellings),
    Prop("Ag", &Self::Ag).NotNegative())

RAVELO_DEFINE_CLASS(TRekenzoneLijst, TEpgCollection)

TRekenzone::TRekenzone(TEpgBaseData* parent)
    : TZone(parent),
      GebrFuncLijst(std::make_unique<TGebrFuncLijst>(this)),
      VerlichtingsData(std::make_unique<TVerlichtingsData>(this)),
      BevochtigingsData(std::make_unique<TBevochtigingsData>(this)),
      TapwaterData(std::make_unique<TTapwaterData>(this)),
      ThermCapaciteitData(std::make_unique<TThermischeCapaciteitData>(this)),
      VentilatieData(std::make_unique<TVentilatieData>(this)),
      VerwarmingData(std::make_unique<TVerwarmingData>(this)),
      InterneWarmteData(std::make_unique<TInterneWarmteData>(this)),
      VentilatorData(std::make_unique<TVentilatorData>(this)),
      KoelingData(std::make_unique<TKoelingData>(this)) {
    // Adds one use function of the default kind gfWoning_0, then takes over the climate zone's
    // type. A climate zone of type ebWoning_0 matches the starting FBerekeningsType, so the setter
    // returns early and nothing is coerced.
    Omschrijving = "[Rekenzone]";
    GebrFuncLijst->Add();
    if (const auto* klimzone = dynamic_cast<const TKlimatiseringsZoneData*>(parent))
        SetBerekeningsType(klimzone->BerekeningsType());
}

// Depends only on the first use function. An empty list is not residential.
bool TRekenzone::Woningbouw() const {
    return GebrFuncLijst->Count() > 0 && IsWoonfunctie(GebrFuncLijst->Item(0)->GebrFunc);
}

double TRekenzone::Ag() const {
    double som = 0;
    for (int i = 0; i < GebrFuncLijst->Count(); ++i) som += GebrFuncLijst->Item(i)->Ag;
    return som;
}

namespace {
// Maps a use function's kind onto one the calculation type allows. For ebUtiliteit_3, kinds from
// gfBijeenKinder_2 through gfOverig_14 (by enumerator order) are kept and everything else, for
// example gfWoning_0, becomes gfKantoor_4. ebCombinatie_2 replaces only gfWoonwagen_16. The return
// after the switch covers values that no case names.
TGebrFuncEnum Coerce(TEPBerekeningsType type, TGebrFuncEnum gf) {
    switch (type) {
        case ebWoning_0: return gfWoning_0;
        case ebWoongebouw_1: return gfWoongebouw_1;
        case ebCombinatie_2: return gf == gfWoonwagen_16 ? gfKantoor_4 : gf;
        case ebUtiliteit_3: return gf >= gfBijeenKinder_2 && gf <= gfOverig_14 ? gf : gfKantoor_4;
        case ebWoonwagen_4: return gfWoonwagen_16;
        case ebWoonLogie_5: return gfLogiesNietInGebouw_15;
    }
    return gf;
}
}  // namespace

// Setting the same type returns early and keeps Nwoon. A real change zeroes Nwoon and coerces
// every use function. It does not fire OnGebrFuncListChanged.
void TRekenzone::SetBerekeningsType(TEPBerekeningsType type) {
    if (type == FBerekeningsType) return;
    FBerekeningsType = type;
    Nwoon = 0;
    for (int i = 0; i < GebrFuncLijst->Count(); ++i) {
        TGebrFunc* f = GebrFuncLijst->Item(i);
        f->GebrFunc = Coerce(type, f->GebrFunc);
    }
}

void TRekenzone::GebrFuncListChanged() {
    if (OnGebrFuncListChanged) OnGebrFuncListChanged();
}

// The callback fires after the kind is set, so renumbering sees the finished function.
TGebrFunc* TRekenzone::AddGebrFunc(TGebrFuncEnum gebrFunc) {
    TGebrFunc* f = GebrFuncLijst->Add();
    f->GebrFunc = gebrFunc;
    GebrFuncListChanged();
    return f;
}

// A use function from another list is extracted, which hands over ownership, then reparented and
// adopted here. The old zone is notified as well, so its numbering follows. An item without an
// owning list, or one its list will not extract, returns nullptr and nothing changes. An item that
// is already here only triggers the notification.
TGebrFunc* TRekenzone::AddGebrFunc(TGebrFunc* item) {
    if (!item) return nullptr;
    if (item->OwningList() != GebrFuncLijst.get()) {
        TEpgCollection* from = item->OwningList();
        std::unique_ptr<TCollectionItem> moved = from ? from->Extract(item) : nullptr;
        if (!moved) return nullptr;  // only items of a list can move
        item->MoveTo(this);
        GebrFuncLijst->Adopt(std::move(moved));
        if (auto* vorige = dynamic_cast<TRekenzone*>(from->Parent())) vorige->GebrFuncListChanged();
    }
    GebrFuncListChanged();
    return item;
}

void TRekenzone::DeleteGebrFunc(TGebrFunc* item) {
    GebrFuncLijst->Remove(item);
    GebrFuncListChanged();
}

void TRekenzone::DeleteAllGebrFunc() {
    GebrFuncLijst->Clear();
    GebrFuncListChanged();
}

// True as soon as any separating construction has a boundary that IsAOSBegrenzing accepts.
bool TRekenzone::GrenstAanSerre() const {
    const TScheidingsConstructieLijst& lijst = *TransmissieData->SchConstrLijst;
    for (int i = 0; i < lijst.Count(); ++i)
        if (IsAOSBegrenzing(lijst.Item(i)->Begrenzing())) return true;
    return false;
}

// True for an empty list.
bool TRekenzone::AlleenGemRuimten() const {
    for (int i = 0; i < GebrFuncLijst->Count(); ++i)
        if (GebrFuncLijst->Item(i)->GebrFunc != gfGemeenschappelijk_13) return false;
    return true;
}

// A function matches directly, or through the designations of a common-space function. Only one
// level of designation is followed.
bool TRekenzone::SportMatigInZone() const {
    for (int i = 0; i < GebrFuncLijst->Count(); ++i) {
        const TGebrFunc* f = GebrFuncLijst->Item(i);
        if (f->GebrFunc == gfSportMatig_9) return true;
        if (f->GebrFunc == gfGemeenschappelijk_13)
            for (int j = 0; j < f->AangewezenFunc.Count(); ++j)
                if (f->AangewezenFunc.Item(j)->GebrFunc == gfSportMatig_9) return true;
    }
    return false;
}

std::optional<TGebrFuncEnum> TRekenzone::HoofdGebrFuncType() const {
    std::vector<const TGebrFunc*> functies;
    for (int i = 0; i < GebrFuncLijst->Count(); ++i) functies.push_back(GebrFuncLijst->Item(i));
    return GrootsteFunctie(functies);
}

const TGebrFuncKental* TRekenzone::HoofdGebrFunc() const {
    const auto soort = HoofdGebrFuncType();
    return soort ? GetGebrFuncKental(*soort) : nullptr;
}

// Stores the climate-zone code first, because RenumberCodes builds every calculation-zone code
// from KlimCode.
void TRekenzoneLijst::CreateRZCodes(const std::string& klimCode) {
    KlimCode = klimCode;
    RenumberCodes();
}

// Zone codes come from the 1-based position, for example "B.2". Each zone's callback is pointed at
// this list, so a later change to any zone's functions renumbers the functions of all zones in the
// list.
void TRekenzoneLijst::RenumberCodes() {
    for (int i = 0; i < Count(); ++i) {
        TRekenzone* zone = Item(i);
        zone->Code = KlimCode + "." + std::to_string(i + 1);
        zone->OnGebrFuncListChanged = [this] { NummerGebrFuncs(); };
    }
    NummerGebrFuncs();
}

// Gathers the functions of every zone and sorts them by ID; the stable sort keeps list order for
// equal IDs. Codes then run "1", "2", and so on. Example: IDs 7, 3, 9 in list order get codes "2",
// "1", "3".
void TRekenzoneLijst::NummerGebrFuncs() {
    std::vector<TGebrFunc*> functies;
    for (int i = 0; i < Count(); ++i) {
        const TGebrFuncLijst& lijst = *Item(i)->GebrFuncLijst;
        for (int j = 0; j < lijst.Count(); ++j) functies.push_back(lijst.Item(j));
    }
    std::stable_sort(functies.begin(), functies.end(), [](auto* a, auto* b) { return a->ID() < b->ID(); });
    for (size_t i = 0; i < functies.size(); ++i) functies[i]->Code = std::to_string(i + 1);
}

// ---------------------------------------------------------------------------------------------
// Climate-control zones

RAVELO_DEFINE_CLASS(TKlimatiseringsZoneData, TEpgBaseData,
    Prop("nHdis", &Self::nHdis),
    Prop("nCdis", &Self::nCdis),
    Prop("QHdis", &Self::QHdis),
    Prop("QCdis", &Self::QCdis),
    Prop("Agverw", &Self::Agverw),
    Prop("KeuzeWarmtetransport", &Self::KeuzeWarmtetransport).Default(wktWater_0),
    Prop("KeuzeKoudetransport", &Self::KeuzeKoudetransport).Default(wktLokaal_3),
    Prop("Woningbouw", &Self::Woningbouw),
    Prop("VerwSysID", &Self::VerwSysID, &Self::SetVerwSysID),
    Prop("KoelSysID", &Self::KoelSysID, &Self::SetKoelSysID),
    Prop("VentSysID", &Self::VentSysID, &Self::SetVentSysID),
    Prop("RekenzoneLijst", &Self::RekenzoneLijst))

RAVELO_DEFINE_CLASS(TKlimatiseringsZoneDataLijst, TEpgCollection)

TKlimatiseringsZoneData::TKlimatiseringsZoneData(TEpgBaseData* parent) : TEpgBaseData(parent) {
    // The calculation type is set before the list and its first calculation zone are made, so a
    // zone that reads the type from this zone during construction sees the project's type.
    Omschrijving = "[Klimatiseringszone]";
    if (const auto* project = dynamic_cast<const TProjectData*>(parent)) FBerekeningsType = project->Berekeningstype();
    RekenzoneLijst = std::make_unique<TRekenzoneLijst>(this);
    RekenzoneLijst->Add();
}

double TKlimatiseringsZoneData::Agverw() const {
    double som = 0;
    for (int i = 0; i < RekenzoneLijst->Count(); ++i) som += RekenzoneLijst->Item(i)->Ag();
    return som;
}

bool TKlimatiseringsZoneData::Woningbouw() const {
    return RekenzoneLijst->Count() > 0 && RekenzoneLijst->Item(0)->Woningbouw();
}

int32_t TKlimatiseringsZoneData::VerwSysID() const { return FVerwSys.ID(); }
void TKlimatiseringsZoneData::SetVerwSysID(int32_t id) { FVerwSys = ResolveReference<TVerwarmingSysteemData>(*this, id); }
int32_t TKlimatiseringsZoneData::KoelSysID() const { return FKoelSys.ID(); }
void TKlimatiseringsZoneData::SetKoelSysID(int32_t id) { FKoelSys = ResolveReference<TKoelSysteemData>(*this, id); }
int32_t TKlimatiseringsZoneData::VentSysID() const { return FVentSys.ID(); }
void TKlimatiseringsZoneData::SetVentSysID(int32_t id) { FVentSys = ResolveReference<TVentilatieSysteemData>(*this, id); }

// True only for systems B and D. Without a ventilation system it is false.
bool TKlimatiseringsZoneData::MechToevoer() const {
    const TVentilatieSysteemData* sys = VentSys();
    if (!sys) return false;
    const TVentilatieSysteem type = sys->VentSys();
    return type == vsB_MechToeNatAf_1 || type == vsD_MechToeMechAf_3;
}

// True for C, D and X. Without a ventilation system it is false.
bool TKlimatiseringsZoneData::MechAfvoer() const {
    const TVentilatieSysteemData* sys = VentSys();
    if (!sys) return false;
    const TVentilatieSysteem type = sys->VentSys();
    return type == vsC_NatToeMechAf_2 || type == vsD_MechToeMechAf_3 || type == vsX_Anders_4;
}

// The type is stored without checking for a change. Each calculation zone then applies it and
// returns early on its own when the type is unchanged.
void TKlimatiseringsZoneData::SetBerekeningsType(TEPBerekeningsType type) {
    FBerekeningsType = type;
    for (int i = 0; i < RekenzoneLijst->Count(); ++i) RekenzoneLijst->Item(i)->SetBerekeningsType(type);
}

// The type is applied explicitly, so the new zone matches this climate zone whatever its
// constructor picked up.
TRekenzone* TKlimatiseringsZoneData::AddRekenzone() {
    TRekenzone* zone = RekenzoneLijst->Add();
    zone->SetBerekeningsType(FBerekeningsType);
    return zone;
}

// Walks backwards so that deleting does not shift indices still to be visited. Every zone with a
// matching ID is deleted, and the BeginUpdate/EndUpdate pair brackets the whole pass.
void TKlimatiseringsZoneData::DeleteRekenzoneByID(int32_t id) {
    RekenzoneLijst->BeginUpdate();
    for (int i = RekenzoneLijst->Count() - 1; i >= 0; --i)
        if (RekenzoneLijst->Item(i)->ID() == id) RekenzoneLijst->Delete(i);
    RekenzoneLijst->EndUpdate();
}

// Bijective base 26. For 28: (27 % 26) gives 'B' and n becomes 1, then (0 % 26) gives 'A' in
// front, so the result is "AB". A position of 0 or less gives an empty string.
std::string KlimZoneLetterCode(int position) {
    std::string code;
    for (int n = position; n > 0; n = (n - 1) / 26) code.insert(code.begin(), static_cast<char>('A' + (n - 1) % 26));
    return code;
}

// Each zone gets its letter from its 1-based position, and then its calculation-zone list rebuilds
// its own codes and the use-function numbering from that letter.
void TKlimatiseringsZoneDataLijst::RenumberCodes() {
    for (int i = 0; i < Count(); ++i) {
        TKlimatiseringsZoneData* zone = Item(i);
        zone->Code = KlimZoneLetterCode(i + 1);
        zone->RekenzoneLijst->CreateRZCodes(zone->Code);
    }
}

}  // namespace ravelo
