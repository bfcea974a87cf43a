/*
 * Registers the published properties of the heating, cooling and humidification classes, with
 * their defaults, non-negative checks and one conditional store, and implements their constructors
 * and consistency rules. Constructors create the owned sub-lists and give several of them a first
 * item. Setters keep dependent fields in step: a heat generator's kind picks its carrier and heat
 * pump data, and a cooling generator's kind and subtype pull its carrier into an allowed value. A
 * heating system keeps its generator list and its auxiliary list paired by index. The project
 * query looks through the heating systems for a heat pump.
 */
#include "model/heating.h"

#include "core/errors.h"
#include "model/project.h"
#include "model/zones.h"

namespace ravelo {


// ---------------------------------------------------------------------------------------------
// Published properties

RAVELO_DEFINE_CLASS(TVerwarmingsToestel, TEpgBaseData,
    Prop("SoortVerwSysteem", &Self::SoortVerwSysteem, &Self::SetSoortVerwSysteem).Default(svIndivCVsysteem_0),
    Prop("Energiedrager", &Self::Energiedrager).Default(edGas_1),
    Prop("SubtypeVerwToestel", &Self::SubtypeVerwToestel).Default(stHR107_4),
    Prop("Binnen", &Self::Binnen).Default(true),
    Prop("BronWarmtePompWoon", &Self::BronWarmtePompWoon).Default(bwwBodem_0),
    Prop("BronWarmtePompUbouw", &Self::BronWarmtePompUbouw).Default(bwuBodem_0),
    Prop("AanvoertempWarmtePomp", &Self::AanvoertempWarmtePomp).Default(atKleinerGelijk30_0),
    Prop("VoldoetAanT1414", &Self::VoldoetAanT1414).Default(false),
    Prop("ElektrVermogenWKK", &Self::ElektrVermogenWKK).Default(evKleinerGelijk2kW_0),
    Prop("TypeKwalVerkl", &Self::TypeKwalVerkl).Default(tkWKK_0),
    Prop("bouwjaarWKKNa2006", &Self::bouwjaarWKKNa2006).Default(false),
    Prop("WKK_LT", &Self::WKK_LT).Default(false),
    Prop("eHchpTh", &Self::eHchpTh),
    Prop("eHchpEl", &Self::eHchpEl),
    Prop("BetaHgen", &Self::BetaHgen),
    Prop("FHGen", &Self::FHGen),
    Prop("nHGen", &Self::nHGen),
    Prop("PHgen", &Self::PHgen),
    Prop("PHgenForf", &Self::PHgenForf).Default(false),
    Prop("LuchtWaterWarmtepomp", &Self::LuchtWaterWarmtepomp, &Self::SetLuchtWaterWarmtepomp),
    Prop("EH", &Self::EH),
    Prop("EPrElHchp", &Self::EPrElHchp),
    Prop("EexpEl", &Self::EexpEl))

RAVELO_DEFINE_CLASS(TVerwarmingsToestelLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(THulpenergieVerwToestelData, TEpgBaseData,
    Prop("WHAuxGen", &Self::WHAuxGen),
    Prop("mMin", &Self::mMin).Default(1.0),
    Prop("Berekeningswijze", &Self::Berekeningswijze).Default(btForfaitair_0),
    Prop("PHAuxGenE", &Self::PHAuxGenE).Default(10.0),
    Prop("PHAuxGenSpecTot", &Self::PHAuxGenSpecTot),
    Prop("fHgenCtr", &Self::fHgenCtr),
    Prop("A", &Self::A),
    Prop("B", &Self::B),
    Prop("C", &Self::C),
    Prop("Bnom", &Self::Bnom),
    Prop("N", &Self::N).Default(1),
    Prop("KwalVerklaring", &Self::KwalVerklaring)
        .StoredWhen<Self>([](const Self& h) { return h.Berekeningswijze == btKwaliteit_1; }))

RAVELO_DEFINE_CLASS(THulpenergieVerwToestelDataLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(THulpenergieVerwData, TEpgBaseData,
    Prop("AantalToestMetWaakvlam", &Self::AantalToestMetWaakvlam).Default(0),
    Prop("AanvCircPompAanwezig", &Self::AanvCircPompAanwezig).Default(false),
    Prop("AgHoofdCircPomp", &Self::AgHoofdCircPomp).NotNegative(),
    Prop("AgAanvCircPomp", &Self::AgAanvCircPomp).NotNegative(),
    Prop("PompRegelingHoofdCircPomp", &Self::PompRegelingHoofdCircPomp).Default(false),
    Prop("PompRegelingAanvCircPomp", &Self::PompRegelingAanvCircPomp).Default(false),
    Prop("PHauxPuHd", &Self::PHauxPuHd),
    Prop("tHauxPuHd", &Self::tHauxPuHd),
    Prop("PHauxPuAd", &Self::PHauxPuAd),
    Prop("tHauxPuAd", &Self::tHauxPuAd),
    Prop("HulpenergieToestelLijst", &Self::HulpenergieToestelLijst))

RAVELO_DEFINE_CLASS(TVerwLeidingdeel, TEpgBaseData,
    Prop("Lj", &Self::Lj).NotNegative(),
    Prop("Duj_diameterisolatie", &Self::Duj_diameterisolatie),
    Prop("duj_diameterleiding", &Self::duj_diameterleiding),
    Prop("lambdaKj", &Self::lambdaKj),
    Prop("lambdaGj", &Self::lambdaGj),
    Prop("hj", &Self::hj),
    Prop("fxj", &Self::fxj))

RAVELO_DEFINE_CLASS(TVerwLeidingdeelLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TVerwarmingSysteemData, TEpgBaseData,
    Prop("IndivdueelSys", &Self::IndivdueelSys).Default(true),
    Prop("GebouwGebondenWarmte", &Self::GebouwGebondenWarmte).Default(false),
    Prop("ExtDistrForfaitair", &Self::ExtDistrForfaitair).Default(true),
    Prop("LeidingDelenLijst", &Self::LeidingDelenLijst),
    Prop("TemperatuurNiveau", &Self::TemperatuurNiveau).Default(tnHT_1),
    Prop("EnergiefrNietprefObvAantToest", &Self::EnergiefrNietprefObvAantToest).Default(false),
    Prop("HulpenergieData", &Self::HulpenergieData),
    Prop("VerwToestellenLijst", &Self::VerwToestellenLijst),
    Prop("IndividueleRegeling", &Self::IndividueleRegeling).Default(true),
    Prop("GeisoleerdeLeidingen", &Self::GeisoleerdeLeidingen).Default(false),
    Prop("Koelmiddel", &Self::Koelmiddel).Default(false),
    Prop("GeisoleerdeLeidingenKruipruimte", &Self::GeisoleerdeLeidingenKruipruimte).Default(false),
    Prop("OngeisoleerdeLeidingenKruipruimte", &Self::OngeisoleerdeLeidingenKruipruimte).Default(false),
    Prop("GeisoleerdeLeidingenBinnenOnverwRuimte", &Self::GeisoleerdeLeidingenBinnenOnverwRuimte).Default(false),
    Prop("OngeisoleerdeLeidingenBinnenOnverwRuimte", &Self::OngeisoleerdeLeidingenBinnenOnverwRuimte).Default(false),
    Prop("OngeisoleerdeVerdelerVerzamelaar", &Self::OngeisoleerdeVerdelerVerzamelaar).Default(false),
    Prop("InblGevelGeisoleerdeKanalen", &Self::InblGevelGeisoleerdeKanalen).Default(false),
    Prop("InblGevelOngeisoleerdeKanalen", &Self::InblGevelOngeisoleerdeKanalen).Default(false),
    Prop("BuffervatBuitenVerwRuimte", &Self::BuffervatBuitenVerwRuimte).Default(false),
    Prop("IndivBemetering", &Self::IndivBemetering).Default(false),
    Prop("DoubletRegeneratie", &Self::DoubletRegeneratie).Default(false),
    Prop("BodemRegeneratie", &Self::BodemRegeneratie).Default(false),
    Prop("CSource", &Self::CSource),
    Prop("EH", &Self::EH),
    Prop("VerwLevering", &Self::VerwLevering).Default(vlWoon_0),
    Prop("QHdis", &Self::QHdis),
    Prop("QHdisNren", &Self::QHdisNren),
    Prop("nHgen", &Self::nHgen),
    Prop("EHaux", &Self::EHaux),
    Prop("PHem", &Self::PHem),
    Prop("WHauxNgen", &Self::WHauxNgen),
    Prop("WHauxGen", &Self::WHauxGen),
    Prop("WHaux", &Self::WHaux),
    Prop("EPrElHchp", &Self::EPrElHchp))

RAVELO_DEFINE_CLASS(TVerwarmingsystemenLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TAfgifteSysteem, TEpgBaseData,
    Prop("AfgifteType", &Self::AfgifteType).Default(asRadBuitenwGrGelijk25_1),
    Prop("KleinerDan8m", &Self::KleinerDan8m).Default(true),
    Prop("TEmAvgGroterDan50", &Self::TEmAvgGroterDan50).Default(true),
    Prop("nHemAfgSys", &Self::nHemAfgSys).Default(0.95))

RAVELO_DEFINE_CLASS(TAfgifteSystemenLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TAfgifteVerwPerVerdiepingData, TEpgBaseData,
    Prop("AfgifteSysLijst", &Self::AfgifteSysLijst),
    Prop("nHemPerVerd", &Self::nHemPerVerd))

RAVELO_DEFINE_CLASS(TAfgifteVerwPerVerdiepingLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TAfgifteVerwData, TEpgBaseData,
    Prop("Verdiepingen", &Self::Verdiepingen),
    Prop("nHem", &Self::nHem))

RAVELO_DEFINE_CLASS(TLBKData, TEpgBaseData,
    Prop("QHnd", &Self::QHnd),
    Prop("bHVEMechAHU", &Self::bHVEMechAHU),
    Prop("qHAHUVeMn", &Self::qHAHUVeMn),
    Prop("qHAHUVe", &Self::qHAHUVe),
    Prop("THAHUSup", &Self::THAHUSup),
    Prop("THAHUMix", &Self::THAHUMix),
    Prop("DeltaTHAHUfans", &Self::DeltaTHAHUfans),
    Prop("fHAHUVe", &Self::fHAHUVe),
    Prop("fHAHUMix", &Self::fHAHUMix),
    Prop("THAHUReturn", &Self::THAHUReturn),
    Prop("InGebruik", &Self::InGebruik).Default(false))

RAVELO_DEFINE_CLASS(TVerwarmingData, TEpgBaseData,
    Prop("QHnd", &Self::QHnd),
    Prop("QHgn", &Self::QHgn),
    Prop("QHht", &Self::QHht),
    Prop("fHnd", &Self::fHnd),
    Prop("QHem", &Self::QHem),
    Prop("QHAhu", &Self::QHAhu),
    Prop("AfgifteData", &Self::AfgifteData),
    Prop("LBK", &Self::LBK),
    Prop("MaaktGebruikVanHoofdCircPomp", &Self::MaaktGebruikVanHoofdCircPomp).Default(true),
    Prop("MaaktGebruikVanAanvCircPomp", &Self::MaaktGebruikVanAanvCircPomp).Default(false))

RAVELO_DEFINE_CLASS(THulpKoelToestel, TEpgBaseData,
    Prop("PCAuxGenE", &Self::PCAuxGenE),
    Prop("PCAuxGenSpec", &Self::PCAuxGenSpec),
    Prop("PCAuxGenSource", &Self::PCAuxGenSource),
    Prop("fCgenCtr", &Self::fCgenCtr),
    Prop("nCgenExcl", &Self::nCgenExcl),
    Prop("OokVerw", &Self::OokVerw),
    Prop("NopwInclStandBy", &Self::NopwInclStandBy))

RAVELO_DEFINE_CLASS(TKoelToestel, TEpgBaseData,
    Prop("SoortKoelSysteem", &Self::SoortKoelSysteem, &Self::SetSoortKoelSysteem).Default(skCompressie_0),
    Prop("Energiedrager", &Self::Energiedrager).Default(edGas_1),
    Prop("SubtypeKoelToestel", &Self::SubtypeKoelToestel, &Self::SetSubtypeKoelToestel).Default(sskStandaard_0),
    Prop("TypeKwalVerkl", &Self::TypeKwalVerkl).Default(tkWKK_0),
    Prop("ElektrVermogen", &Self::ElektrVermogen).Default(evKleinerGelijk2kW_0),
    Prop("PasTotCMK", &Self::PasTotCMK),
    Prop("PcgenTotAMK", &Self::PcgenTotAMK),
    Prop("PhiStoTotSTO", &Self::PhiStoTotSTO),
    Prop("eCchpTh", &Self::eCchpTh),
    Prop("eCchpEl", &Self::eCchpEl),
    Prop("PCgen", &Self::PCgen),
    Prop("BerekenPCgen", &Self::BerekenPCgen).Default(false),
    Prop("FCGen", &Self::FCGen),
    Prop("nCGen", &Self::nCGen),
    Prop("fPdel", &Self::fPdel),
    Prop("Hulpenergie", &Self::Hulpenergie),
    Prop("EC", &Self::EC),
    Prop("EPrElCchp", &Self::EPrElCchp))

RAVELO_DEFINE_CLASS(TKoelToestellenLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TKoelSysteemData, TEpgBaseData,
    Prop("TemperatuurNiveau", &Self::TemperatuurNiveau).Default(tnLT_0),
    Prop("QCemSys", &Self::QCemSys),
    Prop("nCgen", &Self::nCgen),
    Prop("nCem", &Self::nCem),
    Prop("nCdis", &Self::nCdis),
    Prop("nCdisExt", &Self::nCdisExt),
    Prop("nCdisDist", &Self::nCdisDist),
    Prop("tConMi", &Self::tConMi),
    Prop("BetaCgen", &Self::BetaCgen),
    Prop("QCdis", &Self::QCdis),
    Prop("QdhumNdSys", &Self::QdhumNdSys),
    Prop("QCAHUSys", &Self::QCAHUSys),
    Prop("QCdisNren", &Self::QCdisNren),
    Prop("Koelmiddel", &Self::Koelmiddel).Default(false),
    Prop("NopwInclVentilator", &Self::NopwInclVentilator).Default(false),
    Prop("GeslotenCircuit", &Self::GeslotenCircuit).Default(false),
    Prop("ToerenRegOpwekkers", &Self::ToerenRegOpwekkers).Default(false),
    Prop("ToerenRegCircPompen", &Self::ToerenRegCircPompen).Default(false),
    Prop("KoelLevering", &Self::KoelLevering).Default(vlWoon_0),
    Prop("KoelToestellenLijst", &Self::KoelToestellenLijst),
    Prop("PCgenForf", &Self::PCgenForf).Default(false),
    Prop("PCGenTot", &Self::PCGenTot),
    Prop("PCAuxGenSpec", &Self::PCAuxGenSpec),
    Prop("PCAuxGenSource", &Self::PCAuxGenSource),
    Prop("EC", &Self::EC),
    Prop("WCauxNgen", &Self::WCauxNgen),
    Prop("WCauxGen", &Self::WCauxGen),
    Prop("WCaux", &Self::WCaux))

RAVELO_DEFINE_CLASS(TKoelSysteemLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TLBK_KoelData, TEpgBaseData,
    Prop("QCSensAhuNd", &Self::QCSensAhuNd),
    Prop("bCVEMechAHU", &Self::bCVEMechAHU),
    Prop("qCAHUVeMn", &Self::qCAHUVeMn),
    Prop("qCAHUVe", &Self::qCAHUVe),
    Prop("TCAHUSup", &Self::TCAHUSup),
    Prop("TCAHUMix", &Self::TCAHUMix),
    Prop("TCAHUReturn", &Self::TCAHUReturn),
    Prop("DeltaTCAHUfans", &Self::DeltaTCAHUfans),
    Prop("fCAHUVe", &Self::fCAHUVe),
    Prop("fCAHUMix", &Self::fCAHUMix),
    Prop("fCdHum", &Self::fCdHum),
    Prop("InGebruik", &Self::InGebruik).Default(false))

RAVELO_DEFINE_CLASS(TKoelingData, TEpgBaseData,
    Prop("Gekoeld", &Self::Gekoeld, &Self::SetGekoeld).Default(false),
    Prop("LBK", &Self::LBK),
    Prop("QCnd", &Self::QCnd),
    Prop("QCgn", &Self::QCgn),
    Prop("QCht", &Self::QCht),
    Prop("fCnd", &Self::fCnd),
    Prop("QCAhu", &Self::QCAhu),
    Prop("QCDhumNd", &Self::QCDhumNd))

RAVELO_DEFINE_CLASS(TBevochtigingsSysteemData, TEpgBaseData,
    Prop("BevType", &Self::BevType).Default(bsElektr_0),
    Prop("VochtTerugwinning", &Self::VochtTerugwinning),
    Prop("nHum", &Self::nHum),
    Prop("nHgen", &Self::nHgen),
    Prop("Energiedrager", &Self::Energiedrager).Default(edElektr_0))

RAVELO_DEFINE_CLASS(TBevochtigingsSysteemLijst, TEpgCollection)

RAVELO_DEFINE_CLASS(TBevochtigingsData, TEpgBaseData,
    Prop("BevSysID", &Self::BevSysID, &Self::SetBevSysID),
    Prop("AgHum", &Self::AgHum).NotNegative(),
    Prop("Ehum", &Self::Ehum),
    Prop("QhumNd", &Self::QhumNd),
    Prop("qveHum", &Self::qveHum),
    Prop("Xhum", &Self::Xhum),
    Prop("qvgSpec", &Self::qvgSpec))

// ---------------------------------------------------------------------------------------------
// TVerwarmingsToestel

TVerwarmingsToestel::TVerwarmingsToestel(TEpgBaseData* parent) : TEpgBaseData(parent) {}

// Casts the direct parent, so the result is null whenever Parent() is not a
// TVerwarmingSysteemData. SetSoortVerwSysteem then skips setting BodemRegeneratie.
TVerwarmingSysteemData* TVerwarmingsToestel::Systeem() const { return dynamic_cast<TVerwarmingSysteemData*>(Parent()); }

// The early return means that setting the same kind again changes nothing else; only a real change
// of kind resets the dependent fields below.
void TVerwarmingsToestel::SetSoortVerwSysteem(TSoortVerwSysteem value) {
    if (value == FSoortVerwSysteem) return;
    FSoortVerwSysteem = value;
    // Picks the carrier for the new kind: edElektr_0 for the two electric kinds, edExterneWarmte_4
    // for external heat and edGas_1 for every other kind except svKwalVerkl_11, which keeps its
    // current carrier. Example: going from svExterneWarmte_10 to svIndivCVsysteem_0 sets
    // Energiedrager back to edGas_1.
    switch (value) {
        case svLokaalCentraalElektr_5:
        case svElektrWarmtepomp_6: Energiedrager = edElektr_0; break;
        case svExterneWarmte_10: Energiedrager = edExterneWarmte_4; break;
        case svKwalVerkl_11: break;  // the declaration names its own carrier
        default: Energiedrager = edGas_1; break;
    }
    // Both heat pump kinds reset the dwelling source to bwwBodem_0, the supply temperature class
    // to at45TotEnMet50_4 and VoldoetAanT1414 to false, and switch on BodemRegeneratie of the
    // owning system. BronWarmtePompUbouw is left as it was.
    if (value == svElektrWarmtepomp_6 || value == svGasWarmtepomp_7) {
        BronWarmtePompWoon = bwwBodem_0;
        AanvoertempWarmtePomp = at45TotEnMet50_4;
        VoldoetAanT1414 = false;
        if (TVerwarmingSysteemData* sys = Systeem()) sys->BodemRegeneratie = true;
    }
}

// Derives the answer from the current fields on each call. For the two heat pump kinds it is true
// when the utility source is bwuBuitenlucht_1 or bwuRetourlucht_2, or when the dwelling source is
// bwwBuitenlucht_2. For svKwalVerkl_11 it follows the declaration type, and every other kind gives
// false. Example: svElektrWarmtepomp_6 with bwuBodem_0 and bwwBuitenlucht_2 gives true.
bool TVerwarmingsToestel::LuchtWaterWarmtepomp() const {
    switch (FSoortVerwSysteem) {
        case svElektrWarmtepomp_6:
        case svGasWarmtepomp_7:
            return BronWarmtePompUbouw == bwuBuitenlucht_1 || BronWarmtePompUbouw == bwuRetourlucht_2 ||
                   BronWarmtePompWoon == bwwBuitenlucht_2;
        case svKwalVerkl_11: return TypeKwalVerkl == tkLuchtWaterWarmtepomp_3;
        default: return false;
    }
}

// svMicroWKK_8 counts as below 60 kW without looking at the power class. For svWKK_9, and for a
// tkWKK_0 quality declaration, the power class is compared by ordinal, so every class up to
// ev20kWtot60kW_3 gives true; evKleinerGelijk2kW_0 is one such class. All other kinds give false.
bool TVerwarmingsToestel::ElVermKleinerDan60() const {
    if (FSoortVerwSysteem == svMicroWKK_8) return true;
    if (FSoortVerwSysteem == svWKK_9 || (FSoortVerwSysteem == svKwalVerkl_11 && TypeKwalVerkl == tkWKK_0))
        return ElektrVermogenWKK <= ev20kWtot60kW_3;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Auxiliary energy

THulpenergieVerwToestelData::THulpenergieVerwToestelData(TEpgBaseData* parent)
    : TEpgBaseData(parent), FKwalVerklaring(std::make_unique<TKwalVerklaringsdata>(this)) {}

// Seeds the auxiliary list with one item, so that it lines up with the single generator a new
// heating system creates.
THulpenergieVerwData::THulpenergieVerwData(TEpgBaseData* parent)
    : TEpgBaseData(parent), HulpenergieToestelLijst(std::make_unique<THulpenergieVerwToestelDataLijst>(this)) {
    HulpenergieToestelLijst->Add();
}

// ---------------------------------------------------------------------------------------------
// TVerwarmingSysteemData

TVerwarmingSysteemData::TVerwarmingSysteemData(TEpgBaseData* parent)
    : TEpgBaseData(parent),
      LeidingDelenLijst(std::make_unique<TVerwLeidingdeelLijst>(this)),
      HulpenergieData(std::make_unique<THulpenergieVerwData>(this)),
      VerwToestellenLijst(std::make_unique<TVerwarmingsToestelLijst>(this)) {
    // The auxiliary data come with their first item already.
    TVerwarmingsToestel* first = VerwToestellenLijst->Add();
    // The first generator is added straight to the list because AddVerwToestel would also add a
    // second auxiliary item and break the index pairing. It still gets the name AddVerwToestel
    // would give the first generator.
    first->Omschrijving = "Preferent toestel";
    // Only this first generator starts with PHgenForf set; generators added later keep the default
    // false.
    first->PHgenForf = true;
}

// Appends a generator and an auxiliary item, so index i in both lists stays on the same generator.
// The name is chosen after the add, so a count of 1 means the list was empty. An empty list gives
// the new item the preferred name; a list that already holds one gives it the non-preferred name.
TVerwarmingsToestel* TVerwarmingSysteemData::AddVerwToestel() {
    TVerwarmingsToestel* toestel = VerwToestellenLijst->Add();
    toestel->Omschrijving = VerwToestellenLijst->Count() == 1 ? "Preferent toestel" : "Niet-preferent toestel";
    HulpenergieData->HulpenergieToestelLijst->Add();
    return toestel;
}

// Removes the generator first, then uses the index Remove returns to delete the auxiliary item at
// the same position. If that index is negative or past the end of the auxiliary list, EListError
// is raised with the index in its message; this happens after the Remove call.
void TVerwarmingSysteemData::DelVerwToestel(TVerwarmingsToestel* toestel) {
    const int index = VerwToestellenLijst->Remove(toestel);
    THulpenergieVerwToestelDataLijst& hulp = *HulpenergieData->HulpenergieToestelLijst;
    if (index < 0 || index >= hulp.Count())
        throw EListError(Format("List index out of bounds (%d)", index));
    hulp.Delete(index);
}

// Index 0 is the preferred generator. An empty list gives null, which VerwSysBijCombiWPTapw checks
// for.
TVerwarmingsToestel* TVerwarmingSysteemData::PreferentToestel() const {
    return VerwToestellenLijst->Count() > 0 ? VerwToestellenLijst->Item(0) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Heating per zone

TAfgifteVerwPerVerdiepingData::TAfgifteVerwPerVerdiepingData(TEpgBaseData* parent)
    : TEpgBaseData(parent), AfgifteSysLijst(std::make_unique<TAfgifteSystemenLijst>(this)) {
    // A new floor starts with one emission system.
    AfgifteSysLijst->Add();
}

TAfgifteVerwData::TAfgifteVerwData(TEpgBaseData* parent)
    : TEpgBaseData(parent), Verdiepingen(std::make_unique<TAfgifteVerwPerVerdiepingLijst>(this)) {
    // Emission data start with one floor, which in turn holds one emission system.
    Verdiepingen->Add();
}

TVerwarmingData::TVerwarmingData(TEpgBaseData* parent)
    : TEpgBaseData(parent),
      AfgifteData(std::make_unique<TAfgifteVerwData>(this)),
      LBK(std::make_unique<TLBKData>(this)) {}

// ---------------------------------------------------------------------------------------------
// Cooling generators

TKoelToestel::TKoelToestel(TEpgBaseData* parent)
    : TEpgBaseData(parent), Hulpenergie(std::make_unique<THulpKoelToestel>(this)) {}

// Only compression and absorption take a subtype; for every other kind the setters skip the
// subtype checks.
bool TKoelToestel::GeenSubtype(TSoortKoelSysteem kind) { return kind != skCompressie_0 && kind != skAbsorptie_1; }

// Subtypes are split by ordinal. Compression accepts sskStandaard_0 to sskLTKoudebron_2,
// absorption accepts sskExtWarmteAbs_3 and up, and any other kind accepts none. Example:
// compression with sskWKKAbs_4 is rejected.
bool TKoelToestel::SubtypeToegestaan(TSoortKoelSysteem kind, TSubTypeKoelToestel subtype) {
    switch (kind) {
        case skCompressie_0: return subtype <= sskLTKoudebron_2;
        case skAbsorptie_1: return subtype >= sskExtWarmteAbs_3;
        default: return false;
    }
}

// Compression allows edElektr_0 or edGas_1. For absorption, sskExtWarmteAbs_3 allows only
// edExterneWarmte_4, sskWKKAbs_4 allows edGas_1, edStookolie_2 or edHout_3, and sskGasAbs_5 allows
// only edGas_1. skKoudeopslag_2 and skDauwpunt_3 allow only edElektr_0. Any other absorption
// subtype, and any other kind, accepts every carrier.
bool TKoelToestel::DragerToegestaan(TSoortKoelSysteem kind, TSubTypeKoelToestel subtype, TEnergiedrager carrier) {
    switch (kind) {
        case skCompressie_0: return carrier == edElektr_0 || carrier == edGas_1;
        case skAbsorptie_1:
            switch (subtype) {
                case sskExtWarmteAbs_3: return carrier == edExterneWarmte_4;
                case sskWKKAbs_4: return carrier == edGas_1 || carrier == edStookolie_2 || carrier == edHout_3;
                case sskGasAbs_5: return carrier == edGas_1;
                default: return true;
            }
        case skKoudeopslag_2:
        case skDauwpunt_3: return carrier == edElektr_0;
        default: return true;
    }
}

// Keeps the current subtype when the kind takes none or already allows it. Otherwise it returns
// the lowest allowed ordinal from sskStandaard_0 to sskGasAbs_5. Example: absorption with
// sskStandaard_0 rejects 0, 1 and 2 and returns sskExtWarmteAbs_3.
TSubTypeKoelToestel TKoelToestel::StandaardSubtype(TSoortKoelSysteem kind, TSubTypeKoelToestel current) {
    if (GeenSubtype(kind) || SubtypeToegestaan(kind, current)) return current;
    for (int s = sskStandaard_0; s <= sskGasAbs_5; ++s)
        if (SubtypeToegestaan(kind, static_cast<TSubTypeKoelToestel>(s))) return static_cast<TSubTypeKoelToestel>(s);
    return current;
}

// Walks the carriers from the highest ordinal down, counting the allowed ones and keeping the
// lowest allowed. A single allowed carrier is returned as is; with several, edGas_1 wins if
// allowed, else the lowest allowed. Examples: compression allows edElektr_0 and edGas_1 and gives
// edGas_1; skKoudeopslag_2 gives edElektr_0; sskExtWarmteAbs_3 gives edExterneWarmte_4. With none
// allowed the result is edElektr_0.
TEnergiedrager TKoelToestel::StandaardDrager(TSoortKoelSysteem kind, TSubTypeKoelToestel subtype) {
    int allowed = 0;
    TEnergiedrager lowest = edElektr_0;
    for (int c = kEnergiedragerCount - 1; c >= 0; --c)
        if (DragerToegestaan(kind, subtype, static_cast<TEnergiedrager>(c))) {
            ++allowed;
            lowest = static_cast<TEnergiedrager>(c);
        }
    if (allowed != 1 && DragerToegestaan(kind, subtype, edGas_1)) return edGas_1;
    return lowest;
}

// The kind is stored before the checks because SetSubtypeKoelToestel reads FSoortKoelSysteem. A
// subtype that still fits only needs the carrier checked; otherwise the default subtype goes
// through its setter, which then fixes the carrier. Example: compression, sskStandaard_0, edGas_1
// switched to absorption becomes sskExtWarmteAbs_3 with edExterneWarmte_4.
void TKoelToestel::SetSoortKoelSysteem(TSoortKoelSysteem value) {
    if (value == FSoortKoelSysteem) return;
    FSoortKoelSysteem = value;
    if (GeenSubtype(value) || SubtypeToegestaan(value, FSubtypeKoelToestel)) {
        if (!DragerToegestaan(value, FSubtypeKoelToestel, Energiedrager))
            Energiedrager = StandaardDrager(value, FSubtypeKoelToestel);
    } else {
        SetSubtypeKoelToestel(StandaardSubtype(value, FSubtypeKoelToestel));
    }
}

// Stores the subtype as given. The carrier is kept when the kind and subtype pair allows it;
// otherwise StandaardDrager picks one.
void TKoelToestel::SetSubtypeKoelToestel(TSubTypeKoelToestel value) {
    if (value == FSubtypeKoelToestel) return;
    FSubtypeKoelToestel = value;
    if (!DragerToegestaan(FSoortKoelSysteem, value, Energiedrager))
        Energiedrager = StandaardDrager(FSoortKoelSysteem, value);
}

// A Count() of 1 is taken to mean the new item is the only one, so it gets the preferred name.
void TKoelToestellenLijst::NameNewItem(TEpgBaseData& item) {
    item.Omschrijving = Count() == 1 ? "Preferent toestel" : "Niet-preferent toestel";
}

TKoelSysteemData::TKoelSysteemData(TEpgBaseData* parent)
    : TEpgBaseData(parent), KoelToestellenLijst(std::make_unique<TKoelToestellenLijst>(this)) {
    // A new cooling system starts with one generator, the preferred one.
    KoelToestellenLijst->Add();
}

// ---------------------------------------------------------------------------------------------
// Cooling and humidification per zone

TKoelingData::TKoelingData(TEpgBaseData* parent)
    : TEpgBaseData(parent), LBK(std::make_unique<TLBK_KoelData>(this)) {}

// The reference is published as an id. The getter reads it from the held reference, and
// SetBevSysID turns an id back into a system through ResolveReference.
int32_t TBevochtigingsData::BevSysID() const { return FBevSys.ID(); }

void TBevochtigingsData::SetBevSysID(int32_t id) { FBevSys = ResolveReference<TBevochtigingsSysteemData>(*this, id); }

// The stored flag alone is not enough: the zone counts as cooled only when its grandparent is a
// climate zone reporting KoelingAanwezig. FGekoeld stays set, so the answer turns true again once
// that climate zone gets cooling. The published Gekoeld property reads through this method.
bool TKoelingData::Gekoeld() const {
    if (!FGekoeld) return false;
    // calculation zone -> climate zone
    const auto* zone = dynamic_cast<const TKlimatiseringsZoneData*>(Parent() ? Parent()->Parent() : nullptr);
    // A missing parent, or a grandparent of another type, leaves zone null and gives false.
    return zone && zone->KoelingAanwezig();
}

// ---------------------------------------------------------------------------------------------
// Project queries about heating

TVerwarmingSysteemData* TProjectData::VerwSysBijCombiWPTapw(const TTapwaterSysteemData* /*sys*/) const {
    // Scans from the last system to the first, so with several matches the last one in the list
    // wins. Example: systems A (svElektrWarmtepomp_6), B (svIndivCVsysteem_0) and C
    // (svGasWarmtepomp_7) give C; with no heat pump at all the result is null.
    for (int i = VerwSysLijst->Count() - 1; i >= 0; --i) {
        TVerwarmingSysteemData* verwSys = VerwSysLijst->Item(i);
        // Only the preferred generator is checked; a heat pump at a later index does not count.
        const TVerwarmingsToestel* first = verwSys->PreferentToestel();
        if (first && (first->SoortVerwSysteem() == svElektrWarmtepomp_6 || first->SoortVerwSysteem() == svGasWarmtepomp_7))
            return verwSys;
    }
    return nullptr;
}

}  // namespace ravelo
