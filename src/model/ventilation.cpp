/*
 * Registers the published properties of the ventilation classes with their names, defaults and
 * limits, and defines the few methods that are more than field access: mapping a variant number to
 * its main system type, building a fan system with its first fan, and finding a zone's fan system
 * through its climate zone. Each Default in the lists below repeats the field's initializer in
 * ventilation.h, so a changed initial value has to be changed in both places. Some entries point
 * at getters rather than fields, so what they publish is computed on demand, not held.
 */
#include "model/ventilation.h"

#include "model/zones.h"

namespace ravelo {

namespace {
// The building's length, width and height for the wind factor: no building is a kilometre high,
// and a plan of a kilometre a side holds ten times the largest floor area the screens take.
constexpr double kMaxBuildingSize = 1000.0;
}  // namespace

// Every property list below follows one pattern: each Prop pairs a published name with a field or
// getter, and the chained calls attach a default, a range, a fraction or not-negative marking, a
// storing condition, or exclusion from storing. In the ventilation system, the quality declaration
// is stored only while WTWtype is wtwKwaliteit_10, though the object always exists. TerugRegPerc
// is held to 0..100, and the zone's Lengte, Hoogte and Breedte are held to 0..kMaxBuildingSize.
RAVELO_DEFINE_CLASS(TVentilator, TEpgBaseData,
    Prop("Pnom", &Self::Pnom),
    Prop("Peff", &Self::Peff),
    Prop("Pas", &Self::Pas),
    Prop("nElforf", &Self::nElforf),
    Prop("nElwerk", &Self::nElwerk),
    Prop("I", &Self::I),
    Prop("e", &Self::e),
    Prop("Uelm", &Self::Uelm),
    Prop("fRegfan", &Self::fRegfan),
    Prop("Aantal", &Self::Aantal).Default(1),
    Prop("InstallJaarNa2005", &Self::InstallJaarNa2005).Default(true),
    Prop("VentilatorRegeling", &Self::VentilatorRegeling).Default(vrInlaatKlep_4),
    Prop("VentilatorMotorkeuze", &Self::VentilatorMotorkeuze).Default(mkGelijkstroom_0),
    Prop("Gelijkstroom", &Self::Gelijkstroom).Default(false),
    Prop("Arbeidsfactor", &Self::Arbeidsfactor),
    Prop("RekenType", &Self::RekenType).Default(rtNelmForf_1))

RAVELO_DEFINE_CLASS(TVentilatorenLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TVentilatorSysteemData, TEpgBaseData,
    Prop("VentilatorenLijst", &Self::VentilatorenLijst),
    Prop("Gelijkstroom", &Self::Gelijkstroom).Default(false),
    Prop("EVel", &Self::EVel),
    Prop("Peff", &Self::Peff),
    Prop("Pnom", &Self::Pnom),
    Prop("PeffForf", &Self::PeffForf),
    Prop("f_Peff", &Self::f_Peff),
    Prop("fTPeff", &Self::fTPeff),
    Prop("qveMechToeH", &Self::qveMechToeH),
    Prop("qveMechAfH", &Self::qveMechAfH),
    Prop("qveMechCircH", &Self::qveMechCircH),
    Prop("qveMechH", &Self::qveMechH),
    Prop("qveMechToeC", &Self::qveMechToeC),
    Prop("qveMechAfC", &Self::qveMechAfC),
    Prop("qveMechCircC", &Self::qveMechCircC),
    Prop("qveMechC", &Self::qveMechC),
    Prop("fSFP", &Self::fSFP),
    Prop("qveMechMax", &Self::qveMechMax),
    Prop("NelmForfaitair", &Self::NelmForfaitair).Default(false))

RAVELO_DEFINE_CLASS(TVentilatieSysteemData, TEpgBaseData,
    Prop("Ventilatoren", &Self::Ventilatoren),
    Prop("VentLevering", &Self::VentLevering).Default(vlWoon_0),
    Prop("finvp", &Self::finvp),
    Prop("fT", &Self::fT),
    Prop("VentSysVariantEnum", &Self::VentSysVariantEnum).Default(7),
    Prop("fkan", &Self::fkan),
    Prop("frecirc", &Self::frecirc),
    Prop("fregH", &Self::fregH),
    Prop("fregC", &Self::fregC),
    Prop("fsysH", &Self::fsysH),
    Prop("fsysC", &Self::fsysC),
    Prop("fTerugRegel", &Self::fTerugRegel),
    Prop("TerugRegPerc", &Self::TerugRegPerc).Default(0).Range(0, 100),
    Prop("TerugRegeling", &Self::TerugRegeling).Default(trGeen_0),
    Prop("WTWtype", &Self::WTWtype).Default(wtwGeen_0),
    Prop("nWTW", &Self::nWTW).Fraction(),
    Prop("FByPass", &Self::FByPass).Fraction(),
    Prop("Frend", &Self::Frend).Default(0.8).Fraction(),
    Prop("KwalVerklaring", &Self::KwalVerklaring)
        .StoredWhen<Self>([](const Self& s) { return s.WTWtype == wtwKwaliteit_10; }),
    Prop("SpuiVoorziening", &Self::SpuiVoorziening).Default(svGeen_0),
    Prop("DissipatieMeegenomen", &Self::DissipatieMeegenomen).Default(false),
    Prop("MaxVentCapaciteit", &Self::MaxVentCapaciteit).Default(false),
    Prop("MaxSpuiCapaciteit", &Self::MaxSpuiCapaciteit).Default(false),
    Prop("MetKanaalToevoer", &Self::MetKanaalToevoer).Default(false),
    Prop("OverventilatieWP", &Self::OverventilatieWP).Default(false),
    Prop("OverventilatieBBGezondheid", &Self::OverventilatieBBGezondheid).Default(true),
    Prop("fThpOn", &Self::fThpOn),
    Prop("LuchtDichtheidsKlasse", &Self::LuchtDichtheidsKlasse).Default(ldOnbekend_0),
    Prop("qvInst", &Self::qvInst),
    Prop("qvRef", &Self::qvRef),
    Prop("qveInst1a", &Self::qveInst1a),
    Prop("qveInst1b", &Self::qveInst1b),
    Prop("qveInst1c", &Self::qveInst1c),
    Prop("qveInst1d", &Self::qveInst1d),
    Prop("qveInstRecirc", &Self::qveInstRecirc).NotNegative(),
    Prop("qveHp", &Self::qveHp),
    Prop("qveSysH", &Self::qveSysH),
    Prop("qveSysC", &Self::qveSysC),
    Prop("qveVerbrH", &Self::qveVerbrH),
    Prop("qveVerbrC", &Self::qveVerbrC),
    Prop("qvInstForfaitair", &Self::qvInstForfaitair).Default(true),
    Prop("VentSysVariant", &Self::VentSysVariant))

RAVELO_DEFINE_CLASS(TVentilatieSystemenLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TVentilatieData, TEpgBaseData,
    Prop("qvgSpec", &Self::qvgSpec),
    Prop("qvRefSpec", &Self::qvRefSpec),
    Prop("qvRef", &Self::qvRef),
    Prop("qvRefEis", &Self::qvRefEis),
    Prop("qvInst", &Self::qvInst),
    Prop("qveSpecSpuiC", &Self::qveSpecSpuiC),
    Prop("qveSpecSpuiH", &Self::qveSpecSpuiH),
    Prop("qvemnH", &Self::qvemnH),
    Prop("qvemnC", &Self::qvemnC),
    Prop("qv10Spec", &Self::qv10Spec),
    Prop("qv10SpecReken", &Self::qv10SpecReken),
    Prop("qveHP", &Self::qveHP),
    Prop("qveInstForf", &Self::qveInstForf).Default(false),
    Prop("qveInst1a", &Self::qveInst1a),
    Prop("qveInst1b", &Self::qveInst1b),
    Prop("qveInst1c", &Self::qveInst1c),
    Prop("qveInst1d", &Self::qveInst1d),
    Prop("qveInstRecirc", &Self::qveInstRecirc).NotNegative(),
    Prop("qveSysRekenC", &Self::qveSysRekenC),
    Prop("qveSysRekenH", &Self::qveSysRekenH),
    Prop("qveSysInstC", &Self::qveSysInstC),
    Prop("qveSysInstH", &Self::qveSysInstH),
    Prop("finvp", &Self::finvp),
    Prop("fT", &Self::fT),
    Prop("fwind", &Self::fwind),
    Prop("ftype", &Self::ftype),
    Prop("ftype2", &Self::ftype2),
    Prop("fjaar", &Self::fjaar),
    Prop("fTerugRegelH", &Self::fTerugRegelH),
    Prop("fTerugRegelC", &Self::fTerugRegelC),
    Prop("DecentraleWTW", &Self::DecentraleWTW).Default(false),
    Prop("Lengte", &Self::Lengte).Range(0.0, kMaxBuildingSize),
    Prop("Hoogte", &Self::Hoogte).Range(0.0, kMaxBuildingSize).Default(2.7),
    Prop("Breedte", &Self::Breedte).Range(0.0, kMaxBuildingSize),
    Prop("GevelType", &Self::GevelType).Default(gtStandaard_0),
    Prop("GebouwType", &Self::GebouwType).Default(btTussenKap_0),
    Prop("EigenWaardeqv10Spec", &Self::EigenWaardeqv10Spec).Default(false),
    Prop("fnat", &Self::fnat),
    Prop("fpreNat", &Self::fpreNat),
    Prop("fpreMech", &Self::fpreMech),
    Prop("fpreInf", &Self::fpreInf),
    Prop("frecirc", &Self::frecirc),
    Prop("bve_normaal", &Self::bve_normaal),
    Prop("bHve_serre", &Self::bHve_serre),
    Prop("bCve_serre", &Self::bCve_serre),
    Prop("bCve_LBK", &Self::bCve_LBK),
    Prop("bCve_WTW_Corr", &Self::bCve_WTW_Corr),
    Prop("bCve_WTW_OngeCorr", &Self::bCve_WTW_OngeCorr),
    Prop("bHve_WTW_Corr", &Self::bHve_WTW_Corr),
    Prop("bHve_WTW_OngeCorr", &Self::bHve_WTW_OngeCorr),
    Prop("bHve_LBK", &Self::bHve_LBK),
    Prop("fveNatH", &Self::fveNatH),
    Prop("fveNatC", &Self::fveNatC),
    Prop("fveMechH", &Self::fveMechH),
    Prop("fveMechC", &Self::fveMechC),
    Prop("fveInfH", &Self::fveInfH),
    Prop("fveInfC", &Self::fveInfC),
    Prop("qveSysH", &Self::qveSysH),
    Prop("qveSysC", &Self::qveSysC),
    Prop("qveSpuiH", &Self::qveSpuiH),
    Prop("qveSpuiC", &Self::qveSpuiC),
    Prop("qveVerbrH", &Self::qveVerbrH),
    Prop("qveVerbrC", &Self::qveVerbrC),
    Prop("qveInf", &Self::qveInf),
    Prop("HHveAdj", &Self::HHveAdj),
    Prop("HCveAdj", &Self::HCveAdj),
    Prop("QHve", &Self::QHve),
    Prop("QCve", &Self::QCve))

RAVELO_DEFINE_CLASS(TVentilatorData, TEpgBaseData,
    Prop("EVel", &Self::EVel),
    Prop("PeffZone", &Self::PeffZone),
    Prop("PeffForf", &Self::PeffForf),
    Prop("fSEFP", &Self::fSEFP),
    Prop("ExtraCirculatie", &Self::ExtraCirculatie),
    Prop("VentilatorSys", &Self::VentilatorSys).NotStored())

// ---------------------------------------------------------------------------------------------

TVentilatieSysteem VentilatieSysteemVanVariant(int32_t variant) {
    // Only the low byte counts, so 0x119 (281) is treated as 25 and maps to type D. The tests run
    // in ascending order and each one returns at once, so every line only covers the numbers above
    // the previous bound: 0–3 A, 4–6 B, 7–16 C, 17–23 D.
    const int v = variant & 0xFF;
    if (v <= 3) return vsA_NatToeNatAf_0;
    if (v <= 6) return vsB_MechToeNatAf_1;
    if (v <= 16) return vsC_NatToeMechAf_2;
    if (v <= 23) return vsD_MechToeMechAf_3;
    // 24 is the only number of type X, and it is tested before the D range resumes because 25 and
    // 26 lie above it.
    if (v == 24) return vsX_Anders_4;
    // 25 and 26 are the D.2b1 and D.2b2 rows of the variant table.
    if (v <= 26) return vsD_MechToeMechAf_3;
    // Numbers 27 to 255 match no variant and fall to type A, in step with GetVentVariant, which
    // falls back to the A.1 record.
    return vsA_NatToeNatAf_0;
}

// The fan list is created with this object as its parent before the body runs.
TVentilatorSysteemData::TVentilatorSysteemData(TEpgBaseData* parent)
    : TEpgBaseData(parent), VentilatorenLijst(std::make_unique<TVentilatorenLijst>(this)) {
    // Adds one fan, so a newly made fan system never has an empty list.
    VentilatorenLijst->Add();
}

// The fan system and the quality declaration are both created here with this system as their
// parent. KwalVerklaring() is therefore not null after construction, even while WTWtype does not
// ask for the declaration to be stored.
TVentilatieSysteemData::TVentilatieSysteemData(TEpgBaseData* parent)
    : TEpgBaseData(parent),
      Ventilatoren(std::make_unique<TVentilatorSysteemData>(this)),
      FKwalVerklaring(std::make_unique<TKwalVerklaringsdata>(this)) {}

// This object must sit directly below a calculation zone that sits directly below a climate zone.
// If there is no parent, or the grandparent is not a climate zone, the dynamic_cast yields null
// and so does the result.
TVentilatorSysteemData* TVentilatorData::VentilatorSys() const {
    // calculation zone -> climate zone
    const auto* zone = dynamic_cast<const TKlimatiseringsZoneData*>(Parent() ? Parent()->Parent() : nullptr);
    // A climate zone without a ventilation system also ends the lookup with null. The result is
    // worked out from the current tree on each call, so a changed system choice shows at once.
    TVentilatieSysteemData* sys = zone ? zone->VentSys() : nullptr;
    // Returns the system's own fan object; ownership stays with the ventilation system.
    return sys ? sys->Ventilatoren.get() : nullptr;
}

}  // namespace ravelo
