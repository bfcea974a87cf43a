#include "model/solar.h"

#include <functional>

#include "core/errors.h"
#include "core/xml_form.h"
#include "model/project.h"

namespace ravelo {

namespace {
// The largest area the screens take.
constexpr double kMaxCollectorArea = 99999.0;
// Peak power per square metre at the standard irradiance of 1000 W/m²: a panel cannot give more
// than falls on it.
constexpr double kMaxPeakPower = 1000.0;
}  // namespace


RAVELO_DEFINE_CLASS(TVerlichtingsZoneData, TEpgBaseData,
    Prop("EL", &Self::EL),
    Prop("WL", &Self::WL),
    Prop("WLspec", &Self::WLspec),
    Prop("RegelingVerlichting", &Self::RegelingVerlichting).Default(rvVeeg_0),
    Prop("AVerlZone", &Self::AVerlZone).NotNegative(),
    Prop("ADayl", &Self::ADayl).NotNegative(),
    Prop("Pnspec", &Self::Pnspec),
    Prop("FDart", &Self::FDart),
    Prop("FDdayl", &Self::FDdayl),
    Prop("FD", &Self::FD),
    Prop("fdayl", &Self::fdayl))

RAVELO_DEFINE_CLASS(TVerlichtingsZoneLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TVerlichtingsData, TEpgBaseData,
    Prop("tD", &Self::tD),
    Prop("tN", &Self::tN),
    Prop("FoD", &Self::FoD),
    Prop("FoN", &Self::FoN),
    Prop("FDtot", &Self::FDtot),
    Prop("Pn", &Self::Pn),
    Prop("ep", &Self::ep),
    Prop("EL", &Self::EL),
    Prop("WL", &Self::WL),
    Prop("WLspec", &Self::WLspec),
    Prop("WP", &Self::WP),
    Prop("fdayl", &Self::fdayl),
    Prop("Sectoren", &Self::Sectoren),
    Prop("ArmatuurAfzuiging", &Self::ArmatuurAfzuiging).Default(false),
    Prop("AanwezigheidsDetectie", &Self::AanwezigheidsDetectie).Default(false))

RAVELO_DEFINE_CLASS(TZonneEnergiesysteemData, TEpgBaseData,
    Prop("Orientatie", &Self::Orientatie),
    Prop("Hellingshoek", &Self::Hellingshoek).Range(0, 180),
    Prop("BelemmeringsData", &Self::BelemmeringsData),
    Prop("PVTsysteem", &Self::PVTsysteem).Default(false),
    Prop("PVTafgedekt", &Self::PVTafgedekt).Default(false),
    Prop("A", &Self::A).NotNegative())

RAVELO_DEFINE_CLASS(TZonnecollectorData, TZonneEnergiesysteemData,
    Prop("Orientatie", &Self::Orientatie).Default(orZuid_4),
    Prop("Hellingshoek", &Self::Hellingshoek).Default(45).Range(0, 180),
    Prop("BelemmeringsData", &Self::BelemmeringsData),
    Prop("PVTsysteem", &Self::PVTsysteem).Default(false),
    Prop("PVTafgedekt", &Self::PVTafgedekt).Default(false),
    Prop("QWbuLsSto", &Self::QWbuLsSto),
    Prop("QWsol", &Self::QWsol),
    Prop("QWren", &Self::QWren),
    Prop("Isol", &Self::Isol),
    Prop("fW", &Self::fW),
    Prop("fH", &Self::fH),
    Prop("QHsol", &Self::QHsol),
    Prop("QHren", &Self::QHren),
    Prop("WHauxSol", &Self::WHauxSol),
    Prop("TypeZonnecol", &Self::TypeZonnecol).Default(zcTapw_0),
    Prop("TypeVerwarming", &Self::TypeVerwarming).Default(zvVoor_0),
    Prop("WarmteOpslag", &Self::WarmteOpslag).Default(woVerwarmd_0),
    Prop("Collectortype", &Self::Collectortype).Default(ctPlaatGeenAfdekking_0),
    Prop("VermogenCollectorpomp", &Self::VermogenCollectorpomp).Default(vcForfaitair_1),
    Prop("Acol", &Self::Acol).Range(0.0, kMaxCollectorArea),
    Prop("Vsto", &Self::Vsto).NotNegative(),
    Prop("Zonnekeur", &Self::Zonnekeur).Default(false),
    Prop("MethodeBbijlageI", &Self::MethodeBbijlageI).Default(false),
    Prop("GekoppeldTapwSysID", &Self::GekoppeldTapwSysID, &Self::SetGekoppeldTapwSysID),
    Prop("GekoppeldVerwSysID", &Self::GekoppeldVerwSysID, &Self::SetGekoppeldVerwSysID),
    Prop("QWsol45zuidAnForf", &Self::QWsol45zuidAnForf).Default(true),
    Prop("NaverwOpNachtstroom", &Self::NaverwOpNachtstroom).Default(false),
    Prop("HStoForfaitair", &Self::HStoForfaitair).Default(true),
    Prop("LeidTusWarmteopslagEnCollGeisoleerd", &Self::LeidTusWarmteopslagEnCollGeisoleerd).Default(false),
    Prop("Vbu", &Self::Vbu).NotNegative(),
    Prop("QL", &Self::QL),
    Prop("Qpar", &Self::Qpar),
    Prop("QauxNet", &Self::QauxNet),
    Prop("LambdaIso", &Self::LambdaIso).Default(0.05),
    Prop("dIso", &Self::dIso).NotNegative().Default(0.05),
    Prop("Asto", &Self::Asto).NotNegative(),
    Prop("n0", &Self::n0),
    Prop("a1", &Self::a1),
    Prop("a2", &Self::a2),
    Prop("IAM", &Self::IAM),
    Prop("nLoop", &Self::nLoop),
    Prop("UstoHx", &Self::UstoHx),
    Prop("VorstbeveilingAanwezig", &Self::VorstbeveilingAanwezig).Default(false),
    Prop("Pdefrost", &Self::Pdefrost),
    Prop("Ppump", &Self::Ppump),
    Prop("Pctr", &Self::Pctr).Default(2.0),
    Prop("WWauxSolAn", &Self::WWauxSolAn),
    Prop("WWauxSolPumpAn", &Self::WWauxSolPumpAn),
    Prop("Regeneratie", &Self::Regeneratie).Default(false),
    Prop("KwalVerklaring", &Self::KwalVerklaring),
    Prop("Aantal", &Self::Aantal).Default(1).Range(1, kMaxDwellings))

RAVELO_DEFINE_CLASS(TPVdata, TZonneEnergiesysteemData,
    Prop("Orientatie", &Self::Orientatie).Default(orZuid_4),
    Prop("Hellingshoek", &Self::Hellingshoek).Default(45).Range(0, 180),
    Prop("BelemmeringsData", &Self::BelemmeringsData),
    Prop("PVTsysteem", &Self::PVTsysteem).Default(false),
    Prop("PVTafgedekt", &Self::PVTafgedekt).Default(false),
    Prop("Isol", &Self::Isol),
    Prop("Apv", &Self::Apv).NotNegative(),
    Prop("Spv", &Self::Spv).Range(0.0, kMaxPeakPower),
    Prop("RFpv", &Self::RFpv).Fraction(),
    Prop("fPVTpv", &Self::fPVTpv),
    Prop("csPV", &Self::csPV),
    Prop("QpvOpv", &Self::QpvOpv),
    Prop("BouwintegratieType", &Self::BouwintegratieType),
    Prop("PaneelType", &Self::PaneelType),
    Prop("EprElPV", &Self::EprElPV),
    Prop("EexpEl", &Self::EexpEl))

RAVELO_DEFINE_CLASS(TPVTdata, TEpgBaseData,
    Prop("Zonnecoll", &Self::ZonnecollForm),
    Prop("PV", &Self::PVForm))

RAVELO_DEFINE_CLASS(TZonnecollectorLijst, TEpgCollection)
RAVELO_DEFINE_CLASS(TPVLijst, TEpgCollection)
RAVELO_DEFINE_CLASS(TPVTLijst, TEpgCollection)

// ---------------------------------------------------------------------------------------------
// Lighting

TVerlichtingsZoneData::TVerlichtingsZoneData(TEpgBaseData* parent) : TEpgBaseData(parent) {}

TVerlichtingsData::TVerlichtingsData(TEpgBaseData* parent)
    : TEpgBaseData(parent), Sectoren(std::make_unique<TVerlichtingsZoneLijst>(this)) {
    Sectoren->Add()->RegelingVerlichting = rvCentraal_2;
}

TVerlichtingsData::~TVerlichtingsData() = default;

// ---------------------------------------------------------------------------------------------
// Solar systems

TZonneEnergiesysteemData::TZonneEnergiesysteemData(TEpgBaseData* parent)
    : TEpgBaseData(parent), BelemmeringsData(std::make_unique<TBelemmeringsData>(this)) {}
TZonneEnergiesysteemData::~TZonneEnergiesysteemData() = default;

TZonnecollectorData::TZonnecollectorData(TEpgBaseData* parent)
    : TZonneEnergiesysteemData(parent), FKwalVerklaring(std::make_unique<TKwalVerklaringsdata>(this)) {}

TZonnecollectorData::~TZonnecollectorData() = default;

int32_t TZonnecollectorData::GekoppeldTapwSysID() const { return GekoppeldTapwSys.ID(); }

void TZonnecollectorData::SetGekoppeldTapwSysID(int32_t id) {
    GekoppeldTapwSys = ResolveReference<TTapwaterSysteemData>(*this, id);
}

int32_t TZonnecollectorData::GekoppeldVerwSysID() const { return GekoppeldVerwSys.ID(); }

void TZonnecollectorData::SetGekoppeldVerwSysID(int32_t id) {
    GekoppeldVerwSys = ResolveReference<TVerwarmingSysteemData>(*this, id);
}

TPVdata::TPVdata(TEpgBaseData* parent) : TZonneEnergiesysteemData(parent) {}

// ---------------------------------------------------------------------------------------------
// PVT systems
//
// The parts of a PVT system are items of the project's collector and PV lists, and the file
// writes them there and once more inside the PVT element. The list elements come first and
// create the items; the nested elements are read into stand-ins that register no IDs. After the
// PVT element the system takes the list item the stand-in names by ID and drops the fresh part
// its constructor appended. A stand-in whose ID names no free list item (another PVT system
// holds it, or the lists lack it) fills the fresh part instead, so that every PVT system has
// parts of its own.

namespace {

// Reads like its class but keeps IDs to itself, so that it can receive an element whose IDs
// belong to objects of the project.
template <class T>
class TStandIn : public T {
public:
    explicit TStandIn(TEpgBaseData* lookup) : T(nullptr), FLookup(lookup) {}
    int32_t RegisterID(TEpgBaseData*, int32_t id) override { return id; }
    void UnregisterID(int32_t) override {}
    TEpgBaseData* FindItemByID(int32_t id) const override { return FLookup ? FLookup->FindItemByID(id) : nullptr; }
    void BeginRead() override {
        T::BeginRead();
        FRead = true;
    }
    // Whether an element was read into it (an absent element leaves the part alone).
    bool Read() const { return FRead; }

private:
    TEpgBaseData* FLookup;
    bool FRead = false;
};

// Every model object owned by object, object itself included.
void ForEachOwned(TPersistent& object, const std::function<void(TEpgBaseData&)>& fn) {
    if (auto* data = dynamic_cast<TEpgBaseData*>(&object)) fn(*data);
    for (const PropertyInfo& p : object.GetClassInfo().Properties())
        if (p.IsObject())
            if (TPersistent* owned = p.object(object)) ForEachOwned(*owned, fn);
    if (ICollection* list = object.AsCollection())
        for (int i = 0; i < list->ItemCount(); ++i) ForEachOwned(*list->ItemAt(i), fn);
}

TProjectData* ProjectOf(const TEpgBaseData* object) {
    for (const TEpgBaseData* p = object; p; p = p->GetOwner())
        if (auto* project = dynamic_cast<const TProjectData*>(p)) return const_cast<TProjectData*>(project);
    return nullptr;
}

// Whether a PVT system other than self has part as its collector or PV part.
bool HeldByOtherPVT(const TPVTdata& self, const TEpgBaseData* part) {
    const TProjectData* project = ProjectOf(&self);
    if (!project) return false;
    for (int i = 0; i < project->PVTLijst->Count(); ++i) {
        const TPVTdata* other = project->PVTLijst->Item(i);
        if (other != &self && (other->Zonnecoll() == part || other->PV() == part)) return true;
    }
    return false;
}

// Settles one part after reading: the list item the stand-in names, or the fresh part filled
// from the stand-in.
template <class T, class L>
T* SettlePart(TPVTdata& self, T* fresh, TStandIn<T>& standIn, L* list) {
    if (!standIn.Read()) return fresh;
    T* named = nullptr;
    if (standIn.ID() > 0 && list)
        if (auto* found = dynamic_cast<T*>(self.FindItemByID(standIn.ID()));
            found && found->OwningList() == list && !HeldByOtherPVT(self, found))
            named = found;
    if (named) {
        if (fresh && fresh != named) {
            if (list->IndexOf(fresh) >= 0)
                list->Remove(fresh);
        }
        named->PVTsysteem = true;
        return named;
    }
    if (!fresh) return nullptr;
    // Reading the stand-in's form hands its IDs to the fresh part; an object that held them
    // reads its own form again and so takes them back, leaving the fresh part with fresh IDs.
    TEpgBaseData* holder = standIn.ID() > 0 ? self.FindItemByID(standIn.ID()) : nullptr;
    if (holder == fresh) holder = nullptr;
    const std::string own = holder ? ObjectToXml(*holder) : std::string();
    ObjectFromXml(*fresh, ObjectToXml(standIn));
    if (holder) ObjectFromXml(*holder, own);
    // An element without IDs (written outside a project) leaves objects without one.
    ForEachOwned(*fresh, [](TEpgBaseData& o) {
        if (o.ID() <= 0) o.SetID(o.RegisterID(&o, 0));
    });
    fresh->PVTsysteem = true;
    if (TCollectionBase* own = fresh->Collection()) own->Update();
    return fresh;
}

}  // namespace

TPVTdata::TPVTdata(TEpgBaseData* parent) : TEpgBaseData(parent) {
    if (TProjectData* project = dynamic_cast<TProjectData*>(parent)) {
        FZonnecoll = project->ZonnecollLijst->Add();
        FPV = project->PVLijst->Add();
    } else {
        FOwnZonnecoll = std::make_unique<TZonnecollectorData>(this);
        FOwnPV = std::make_unique<TPVdata>(this);
        FZonnecoll = FOwnZonnecoll.get();
        FPV = FOwnPV.get();
    }
    FZonnecoll->PVTsysteem = true;
    FPV->PVTsysteem = true;
}

// The parts stay in the project's lists.
TPVTdata::~TPVTdata() = default;

TZonnecollectorData* TPVTdata::ZonnecollForm() const { return FReadZonnecoll ? FReadZonnecoll.get() : FZonnecoll; }

TPVdata* TPVTdata::PVForm() const { return FReadPV ? FReadPV.get() : FPV; }

void TPVTdata::BeginRead() {
    FReadZonnecoll = std::make_unique<TStandIn<TZonnecollectorData>>(this);
    FReadPV = std::make_unique<TStandIn<TPVdata>>(this);
}

void TPVTdata::EndRead() {
    TOwned<TZonnecollectorData> readZonnecoll = std::move(FReadZonnecoll);
    TOwned<TPVdata> readPV = std::move(FReadPV);
    if (!readZonnecoll || !readPV) return;
    TProjectData* project = FOwnZonnecoll ? nullptr : ProjectOf(this);
    FZonnecoll = SettlePart(*this, FZonnecoll.get(), static_cast<TStandIn<TZonnecollectorData>&>(*readZonnecoll),
                            project ? project->ZonnecollLijst.get() : nullptr);
    FPV = SettlePart(*this, FPV.get(), static_cast<TStandIn<TPVdata>&>(*readPV), project ? project->PVLijst.get() : nullptr);
}

// ---------------------------------------------------------------------------------------------
// Lists

void TPVTLijst::NameNewItem(TEpgBaseData& item) {
    TNamedEpgList::NameNewItem(item);
    auto& pvt = static_cast<TPVTdata&>(item);
    if (pvt.Zonnecoll()) pvt.Zonnecoll()->Omschrijving = item.Omschrijving;
    if (pvt.PV()) pvt.PV()->Omschrijving = item.Omschrijving;
}

}  // namespace ravelo
