#include "model/solar.h"

#include "model/hot_water.h"
#include "model/errors.h"

namespace ravelo {

namespace {
// The object registered under id, or null; an object of another class is a broken file.
template <class T>
T* Resolve(TEpgBaseData& self, int32_t id) {
    TEpgBaseData* found = self.FindItemByID(id);
    if (!found) return nullptr;
    auto* typed = dynamic_cast<T*>(found);
    if (!typed) throw EInvalidCast("Invalid class typecast");
    return typed;
}
}  // namespace

RAVELO_DEFINE_CLASS(TVerlichtingsZoneData, TEpgBaseData,
    Prop("EL", &Self::EL),
    Prop("WL", &Self::WL),
    Prop("WLspec", &Self::WLspec),
    Prop("RegelingVerlichting", &Self::RegelingVerlichting).Default(rvVeeg_0),
    Prop("AVerlZone", &Self::AVerlZone),
    Prop("ADayl", &Self::ADayl),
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
    Prop("Hellingshoek", &Self::Hellingshoek),
    Prop("PVTsysteem", &Self::PVTsysteem).Default(false),
    Prop("PVTafgedekt", &Self::PVTafgedekt).Default(false),
    Prop("A", &Self::A))

RAVELO_DEFINE_CLASS(TZonnecollectorData, TZonneEnergiesysteemData,
    Prop("Hellingshoek", &Self::Hellingshoek).Default(45),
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
    Prop("Acol", &Self::Acol),
    Prop("Vsto", &Self::Vsto),
    Prop("Zonnekeur", &Self::Zonnekeur).Default(false),
    Prop("MethodeBbijlageI", &Self::MethodeBbijlageI).Default(false),
    Prop("GekoppeldTapwSysID", &Self::GekoppeldTapwSysID, &Self::SetGekoppeldTapwSysID),
    Prop("QWsol45zuidAnForf", &Self::QWsol45zuidAnForf).Default(true),
    Prop("NaverwOpNachtstroom", &Self::NaverwOpNachtstroom).Default(false),
    Prop("HStoForfaitair", &Self::HStoForfaitair).Default(true),
    Prop("LeidTusWarmteopslagEnCollGeisoleerd", &Self::LeidTusWarmteopslagEnCollGeisoleerd).Default(false),
    Prop("Vbu", &Self::Vbu),
    Prop("QL", &Self::QL),
    Prop("Qpar", &Self::Qpar),
    Prop("QauxNet", &Self::QauxNet),
    Prop("LambdaIso", &Self::LambdaIso),
    Prop("dIso", &Self::dIso),
    Prop("Asto", &Self::Asto),
    Prop("n0", &Self::n0),
    Prop("a1", &Self::a1),
    Prop("a2", &Self::a2),
    Prop("IAM", &Self::IAM),
    Prop("nLoop", &Self::nLoop),
    Prop("UstoHx", &Self::UstoHx),
    Prop("VorstbeveilingAanwezig", &Self::VorstbeveilingAanwezig).Default(false),
    Prop("Pdefrost", &Self::Pdefrost),
    Prop("Ppump", &Self::Ppump),
    Prop("Pctr", &Self::Pctr),
    Prop("WWauxSolAn", &Self::WWauxSolAn),
    Prop("WWauxSolPumpAn", &Self::WWauxSolPumpAn),
    Prop("Regeneratie", &Self::Regeneratie).Default(false))

RAVELO_DEFINE_CLASS(TPVdata, TZonneEnergiesysteemData,
    Prop("Hellingshoek", &Self::Hellingshoek).Default(45),
    Prop("PVTsysteem", &Self::PVTsysteem).Default(false),
    Prop("PVTafgedekt", &Self::PVTafgedekt).Default(false),
    Prop("Isol", &Self::Isol),
    Prop("Apv", &Self::Apv),
    Prop("Spv", &Self::Spv),
    Prop("RFpv", &Self::RFpv),
    Prop("fPVTpv", &Self::fPVTpv),
    Prop("csPV", &Self::csPV),
    Prop("QpvOpv", &Self::QpvOpv),
    Prop("BouwintegratieType", &Self::BouwintegratieType),
    Prop("PaneelType", &Self::PaneelType),
    Prop("EprElPV", &Self::EprElPV),
    Prop("EexpEl", &Self::EexpEl))

RAVELO_DEFINE_CLASS(TPVTdata, TEpgBaseData,
    Prop("Zonnecoll", &Self::Zonnecoll),
    Prop("PV", &Self::PV))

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

TZonneEnergiesysteemData::TZonneEnergiesysteemData(TEpgBaseData* parent) : TEpgBaseData(parent) {}
TZonneEnergiesysteemData::~TZonneEnergiesysteemData() = default;

TZonnecollectorData::TZonnecollectorData(TEpgBaseData* parent) : TZonneEnergiesysteemData(parent) {}
TZonnecollectorData::~TZonnecollectorData() = default;

int32_t TZonnecollectorData::GekoppeldTapwSysID() const { return GekoppeldTapwSys ? GekoppeldTapwSys->ID() : 0; }

void TZonnecollectorData::SetGekoppeldTapwSysID(int32_t id) {
    GekoppeldTapwSys = Resolve<TTapwaterSysteemData>(*this, id);
}

TPVdata::TPVdata(TEpgBaseData* parent) : TZonneEnergiesysteemData(parent) {}

TPVTdata::TPVTdata(TEpgBaseData* parent) : TEpgBaseData(parent) {}
TPVTdata::~TPVTdata() = default;

}  // namespace ravelo
