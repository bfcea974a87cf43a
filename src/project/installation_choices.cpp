// Installation choices of a package: heat generation and emission, hot tap water, shower heat
// recovery, ventilation, air tightness, cooling, solar water heater and PV panels.

#include "model/project.h"
#include "project/ravelo_project.h"

namespace ravelo {

namespace {

// ---------------------------------------------------------------------------------------------
// Heat emission per generation (rows) and emission option (columns)

enum class TEmitter { None, RadiatorHot, RadiatorLow, Floor };
// How each emission cell sets the zone's flow-circuit pump flag (MaaktGebruikVanAanvCircPomp).
// Unchanged leaves whatever value the flag had. MultiDwelling turns it on only when isWoning is
// false. MicroWkk turns it on for emission option 1, or for option 2 when isWoning holds.
enum class TPump { Unchanged, On, Off, MultiDwelling, MicroWkk };
// HighOrLowInBuilding gives the high temperature level when isWoning holds for the package, and
// the low level otherwise.
enum class TLevel { High, Low, HighOrLowInBuilding };

struct TEmission {
    TEmitter First, Second;
    TPump Pump;
    TLevel Level;
};

// Indexed as [heat generation g][emission option e], with g 0 to 3 and e 0 to 2. It is read only
// after Known has checked both indices. Example: g=1, e=1 gives a low-temperature radiator plus
// floor heating, pump on and low level.
constexpr TEmission kEmission[4][3] = {
    // "Radiatoren", "Vloerverwarming en radiatoren", "Vloerverwarming"
    {{TEmitter::RadiatorHot, TEmitter::None, TPump::MultiDwelling, TLevel::High},
     {TEmitter::RadiatorHot, TEmitter::Floor, TPump::On, TLevel::High},
     {TEmitter::Floor, TEmitter::None, TPump::Off, TLevel::Low}},
    // heat pump
    {{TEmitter::RadiatorLow, TEmitter::None, TPump::Unchanged, TLevel::Low},
     {TEmitter::RadiatorLow, TEmitter::Floor, TPump::On, TLevel::Low},
     {TEmitter::Floor, TEmitter::None, TPump::Off, TLevel::Low}},
    // district heating
    {{TEmitter::RadiatorHot, TEmitter::None, TPump::Off, TLevel::High},
     {TEmitter::RadiatorLow, TEmitter::Floor, TPump::On, TLevel::Low},
     {TEmitter::Floor, TEmitter::None, TPump::Off, TLevel::Low}},
    // micro-CHP
    {{TEmitter::RadiatorHot, TEmitter::None, TPump::MicroWkk, TLevel::High},
     {TEmitter::RadiatorHot, TEmitter::Floor, TPump::MicroWkk, TLevel::High},
     {TEmitter::Floor, TEmitter::None, TPump::MicroWkk, TLevel::HighOrLowInBuilding}},
};

// Appends at most one system, so a cell whose Second is None yields a single emitter. Floor maps
// to the floor/wall type and both radiator kinds map to the radiator type. RadiatorHot and
// RadiatorLow differ only in TEmAvgGroterDan50.
void AddEmitter(TAfgifteSystemenLijst& list, TEmitter emitter) {
    if (emitter == TEmitter::None) return;
    TAfgifteSysteem* sys = list.Add();
    sys->AfgifteType = emitter == TEmitter::Floor ? asVloerWandBuitenwGrGelijk25_6 : asRadBuitenwGrGelijk25_1;
    sys->TEmAvgGroterDan50 = emitter == TEmitter::RadiatorHot;
}

struct TGeneration {
    TSoortVerwSysteem Soort;
    TAanvoertempWarmtePomp Aanvoertemp;
};
// Indexed by the same generation g as the rows of kEmission.
constexpr TGeneration kGeneration[4] = {
    {svIndivCVsysteem_0, atKleinerGelijk30_0},
    {svElektrWarmtepomp_6, at35TotEnMet40_2},
    {svExterneWarmte_10, atKleinerGelijk30_0},
    {svWKK_9, atKleinerGelijk30_0},
};

// Range check for a stored option index, so that an unset or out-of-range value never indexes
// kEmission or kGeneration.
bool Known(int option, int count) { return option >= 0 && option < count; }

}  // namespace

// Rebuilds the package's heating from the two stored indices, heat generation and emission, so the
// order in which the user picked them does not matter. It reuses the preferred appliance or adds
// one, and makes sure storey 0 exists before its emitter list is taken.
void TRaveloProject::UpdateVerwarming(int Idx) {
    const int g = GetVerwarmingBron(Idx);
    const int e = GetVerwarmingAfgifte(Idx);
    const bool single = isWoning(Idx);
    TVerwarmingSysteemData& sys = HeatingSystem(Idx);
    TVerwarmingsToestel* toestel = sys.PreferentToestel();
    if (!toestel) toestel = sys.AddVerwToestel();
    TAfgifteVerwData& afgifte = *Rekenzone(Idx).VerwarmingData->AfgifteData;
    if (afgifte.Verdiepingen->Count() == 0) afgifte.Verdiepingen->Add();
    TAfgifteSystemenLijst& emitters = *afgifte.Verdiepingen->Item(0)->AfgifteSysLijst;

    // Emitters are cleared on every call so repeated updates never pile up systems. When g or e is
    // unknown, the list stays empty.
    emitters.Clear();
    // These two fields are reset whatever g is. The fields set inside the next block keep their
    // old values when g is unknown.
    toestel->PHgen = 0;
    toestel->bouwjaarWKKNa2006 = g == 3;
    if (Known(g, 4)) {
        toestel->SetSoortVerwSysteem(kGeneration[g].Soort);
        toestel->AanvoertempWarmtePomp = kGeneration[g].Aanvoertemp;
        // eHchpEl is written only for micro-CHP; other generations leave the value already stored
        // there.
        if (g == 3) toestel->eHchpEl = 0.05;
        // Individual system for g 0 and 3, and for the heat pump only in a single dwelling.
        // Individual metering for g 2, and for the heat pump only when isWoning is false.
        sys.IndivdueelSys = g == 0 || g == 3 || (g == 1 && single);
        sys.IndividueleRegeling = true;
        sys.IndivBemetering = g == 2 || (g == 1 && !single);
        THulpenergieVerwData& hulp = *sys.HulpenergieData;
        hulp.PompRegelingHoofdCircPomp = true;
        // The flow-circuit pump counts as present and regulated only for emission option 1, the
        // combination of floor heating and radiators.
        hulp.AanvCircPompAanwezig = e == 1;
        hulp.PompRegelingAanvCircPomp = e == 1;
        // Makes sure an auxiliary-energy appliance exists before Item(0) is read.
        if (hulp.HulpenergieToestelLijst->Count() == 0) hulp.HulpenergieToestelLijst->Add();
        THulpenergieVerwToestelData& hulpToestel = *hulp.HulpenergieToestelLijst->Item(0);
        // Generation 2 uses its own-value calculation and keeps its mMin. Every other generation
        // is flat-rate with mMin 0.4.
        hulpToestel.Berekeningswijze = g == 2 ? btEigenWaarde_2 : btForfaitair_0;
        if (g != 2) hulpToestel.mMin = 0.4;
    }
    // After the kind: a change of kind clears the flag, which left a heat pump chosen once
    // without it and chosen twice with it.
    toestel->VoldoetAanT1414 = g == 1;
    // With a known generation but an unknown emission, the appliance is written but the emitters,
    // pump flag and temperature level are left as they were.
    if (!Known(g, 4) || !Known(e, 3)) return;

    const TEmission& row = kEmission[g][e];
    AddEmitter(emitters, row.First);
    AddEmitter(emitters, row.Second);
    bool& pump = Rekenzone(Idx).VerwarmingData->MaaktGebruikVanAanvCircPomp;
    switch (row.Pump) {
        case TPump::Unchanged: break;
        case TPump::On: pump = true; break;
        case TPump::Off: pump = false; break;
        case TPump::MultiDwelling: pump = !single; break;
        // Example: single dwelling, e=2: pump on. Building of several dwellings, e=2: off. e=1: on
        // either way. e=0: off either way.
        case TPump::MicroWkk: pump = (single && e == 2) || e == 1; break;
    }
    switch (row.Level) {
        case TLevel::High: sys.TemperatuurNiveau = tnHT_1; break;
        case TLevel::Low: sys.TemperatuurNiveau = tnLT_0; break;
        case TLevel::HighOrLowInBuilding: sys.TemperatuurNiveau = single ? tnHT_1 : tnLT_0; break;
    }
    // EexpEl is written only for the combination g 0, e 0; other combinations do not touch it.
    if (g == 0 && e == 0) toestel->EexpEl = 2.62;
}

// ---------------------------------------------------------------------------------------------
// Hot tap water

void TRaveloProject::SetTapWater(int i, int Idx) {
    // The index is stored first. The zone is then linked again to this package's tap-water system
    // through one single link carrying the usable area.
    SetIndexValue(TKey::TapwaterIdx, i, Idx);
    TTapwaterSysteemData& sys = TapWaterSystem(Idx);
    TTapwaterZoneSystLijst& links = *Rekenzone(Idx).TapwaterData->TapwSysLijst;
    links.Clear();
    TTapwaterZoneSystData* link = links.Add();
    link->TapwSys = &sys;
    link->AgZiSi = GetAg(Idx);

    // Switches the system to individual and reuses its first direct appliance, adding one only
    // when the list is empty.
    auto individual = [&sys]() -> TDirectTapwToestel& {
        sys.SetIsIndividueel(true);
        TDirectTapwToestelLijst& list = *sys.IndividueelSysteemData->TapwToestelLijst;
        return list.Count() > 0 ? *list.Item(0) : *list.Add();
    };
    // Switches the system to collective, couples it to this package's heating system, selects the
    // extended distribution method and makes the first indirect appliance an external-heat one.
    auto collective = [this, &sys, Idx]() -> TTapwIndirectCollectiefToestel& {
        sys.SetIsIndividueel(false);
        TTapwCollectiefSysteemData& coll = *sys.CollectiefSysteemData;
        coll.Afleverset = true;
        coll.VerliezenForfaitair = false;
        coll.GekoppeldVerwSys = &HeatingSystem(Idx);
        sys.DistributieData->MethodeDistr = dtUitgebreid_2;
        TTapwInDirectCollectiefToestelLijst& list = *coll.InDirectCollectiefToestelLijst;
        TTapwIndirectCollectiefToestel& toestel = list.Count() > 0 ? *list.Item(0) : *list.Add();
        toestel.SetTapwToestelType(ciExterneWarmte_5);
        toestel.Energiedrager = edExterneWarmte_4;
        return toestel;
    };
    // A declared appliance keeps the carrier it had; the combination boiler burns gas, also
    // when a heat-pump boiler was chosen before.
    auto declared = [&]() {
        TDirectTapwToestel& toestel = individual();
        toestel.SetTapwToestelType(ttKwalVerkl_12);
        toestel.Energiedrager = edGas_1;
        toestel.nWGen.Initialize(GetTapWaterRendement(Idx));
    };

    // Option 3 depends on isWoning: an individual combination heat pump, or a collective appliance
    // whose auxiliary energy is already counted in the generation. Option 4 is collective without
    // auxiliary energy. Any index outside 0 to 5 changes only the stored index and the link.
    switch (i) {
        case 0: {
            TDirectTapwToestel& toestel = individual();
            toestel.SetTapwToestelType(ttCombiHRww_6);
            toestel.CWklasse = cwKlasse4_4;
            sys.AfgifteData->Din = dinKleinerDan10_1;
            break;
        }
        case 1: declared(); break;
        case 2: {
            TDirectTapwToestel& toestel = individual();
            toestel.SetTapwToestelType(ttWarmtepompRetourluchtBijlA_10);
            toestel.Energiedrager = edElektr_0;
            toestel.CWklasse = cwKlasse4_4;
            break;
        }
        case 3:
            if (isWoning(Idx)) {
                individual().SetTapwToestelType(ttCombiWarmtepomp_11);
                sys.DistributieData->IsolatieDistrLeid = ilGeen_0;
            } else {
                THulpenergieTapwToestelData& hulp = *collective().HulpenergieTapwToestel;
                hulp.ZonderHulpEnergie = false;
                hulp.AlInNOpwekking = true;
            }
            break;
        case 4: collective().HulpenergieTapwToestel->ZonderHulpEnergie = true; break;
        case 5:
            declared();
            sys.DistributieData->IsolatieDistrLeid = ilGeen_0;
            break;
        default: break;
    }
}

// Only option 1 makes the unit present and sets its type and efficiency. Any other option clears
// Aanwezig and leaves type and efficiency as they were.
void TRaveloProject::SetDoucheWTW(int i, int Idx) {
    SetIndexValue(TKey::DoucheWTWIdx, i, Idx);
    TDoucheWTWData& dwtw = *TapWaterSystem(Idx).DoucheWTWData;
    dwtw.Aanwezig = i == 1;
    if (i != 1) return;
    dwtw.TypeDWTW = tdKoudepoort_1;
    dwtw.nWshRcd = 0.4;
}

// ---------------------------------------------------------------------------------------------
// Ventilation

void TRaveloProject::SetVentSysteem(int i, int Idx) {
    // Infiltration is recalculated because its reference qv10 depends on whether the system is 1.
    SetIndexValue(TKey::VentSysteemIdx, i, Idx);
    UpdateInfiltratie(Idx);
}

// The system is read before the variant is stored; system 0 is the natural-supply case, in which
// heat recovery is switched off. For any other system, the stored efficiency option is applied
// again, so WTWtype and nWTW follow the system. The variant is looked up in the current system's
// catalogue; an index outside it leaves VentSysVariantEnum unchanged.
void TRaveloProject::SetVentType(int i, int Idx) {
    const int s = GetVentSysteem(Idx);
    SetIndexValue(TKey::VentTypeIdx, i, Idx);
    TVentilatieSysteemData& sys = VentilationSystem(Idx);
    sys.MaxSpuiCapaciteit = true;
    if (s != 0) {
        SetVentRendement(GetVentRendement(Idx), Idx);
        sys.FByPass = 1.0;
        sys.DissipatieMeegenomen = true;
        sys.MetKanaalToevoer = true;
        sys.LuchtDichtheidsKlasse = ldB_2;
    } else {
        sys.WTWtype = wtwGeen_0;
        sys.MaxVentCapaciteit = true;
    }
    if (const std::optional<TCatalogueOption> variant = OptionAt(VentilationVariantOptions(s), i))
        sys.VentSysVariantEnum = static_cast<int32_t>(variant->Value);
}

void TRaveloProject::SetVentStroom(int i, int Idx) {
    SetIndexValue(TKey::VentStroomIdx, i, Idx);
    VentilationSystem(Idx).Ventilatoren->Gelijkstroom = i == 0;
}

void TRaveloProject::SetVentRendement(int i, int Idx) {
    SetIndexValue(TKey::VentRedementIdx, i, Idx);
    TVentilatieSysteemData& sys = VentilationSystem(Idx);
    // Heat recovery needs mechanical supply: natural supply keeps none, whatever the option.
    sys.WTWtype = GetVentSysteem(Idx) == 0 ? wtwGeen_0 : wtwKwaliteit_10;
    // OptionValue resolves option i, including the own-value list. When no value comes back, nWTW
    // keeps its previous value.
    if (const std::optional<double> efficiency = OptionValue(TOwnValueList::WTWRendement, i, Idx))
        sys.nWTW = *efficiency;
}

// Length, width, height and building type come from the dwelling-type table. qv10 is written only
// when GetWarmteVerlies is 1; otherwise only the own-value flag is cleared and qv10Spec is left
// untouched.
void TRaveloProject::UpdateInfiltratie(int Idx) {
    const int type = GetBuildingType(Idx);
    const bool referenceDetails = GetWarmteVerlies(Idx) == 1;
    TVentilatieData& data = *Rekenzone(Idx).VentilatieData;
    const TDwellingDimensions& dimensions = DwellingDimensions(type);
    data.Lengte = dimensions.Lengte;
    data.Breedte = dimensions.Breedte;
    data.Hoogte = dimensions.Hoogte;
    data.GebouwType = dimensions.GebouwType;
    data.GevelType = gtStandaard_0;
    data.EigenWaardeqv10Spec = referenceDetails;
    if (referenceDetails) data.qv10Spec = ReferenceDetailsQv10(type, GetVentSysteem(Idx) == 1);
}

// ---------------------------------------------------------------------------------------------
// Cooling

void TRaveloProject::SetKoeling(int kind, int Idx) {
    // Cooling systems are cleared and the climate zone unlinked before anything else. Kind 0 or
    // below therefore ends with no cooling system linked.
    SetIndexValue(TKey::KoelingIdx, kind, Idx);
    TProjectData& package = Package(Idx);
    TKlimatiseringsZoneData& klimZone = KlimZone(Idx);
    package.KoelSysLijst->Clear();
    klimZone.SetKoelSys(nullptr);
    klimZone.KeuzeKoudetransport = wktWater_0;
    if (kind <= 0) return;

    TKoelSysteemData* sys = package.KoelSysLijst->Add();
    TKoelToestel* toestel = sys->KoelToestellenLijst->Item(0);
    sys->TemperatuurNiveau = tnHT_1;
    // The auxiliary energy also serves heating only for kinds 2 and 3.
    toestel->Hulpenergie->OokVerw = kind == 2 || kind == 3;
    toestel->PCgen = 0;
    toestel->PasTotCMK = 0;
    switch (kind) {
        case 1:
            toestel->SetSoortKoelSysteem(skCompressie_0);
            toestel->Energiedrager = edElektr_0;
            break;
        case 2:
            toestel->SetSoortKoelSysteem(skKoudeopslag_2);
            toestel->Energiedrager = edElektr_0;
            break;
        case 3:
            toestel->SetSoortKoelSysteem(skCompressie_0);
            toestel->Energiedrager = edElektr_0;
            toestel->SetSubtypeKoelToestel(sskLTKoudebron_2);
            break;
        case 4:
            toestel->SetSoortKoelSysteem(skKwaliteit_4);
            toestel->Energiedrager = edExterneKoude_5;
            toestel->nCGen[0] = 1.0;
            break;
        default: break;
    }
    sys->NopwInclVentilator = true;
    sys->ToerenRegOpwekkers = true;
    sys->ToerenRegCircPompen = true;
    toestel->Hulpenergie->NopwInclStandBy = true;
    klimZone.SetKoelSys(sys);
    klimZone.KeuzeKoudetransport = wktWater_0;
    Rekenzone(Idx).KoelingData->SetGekoeld(true);
}

// ---------------------------------------------------------------------------------------------
// Solar energy

void TRaveloProject::SetZonneBoilerSysteem(int i, int Idx) {
    // The list is cleared first, so option 0, an index outside the catalogue, or fewer than one
    // dwelling all leave no collector.
    SetIndexValue(TKey::ZonneboilerIdx, i, Idx);
    TProjectData& package = Package(Idx);
    package.ZonnecollLijst->Clear();
    const std::optional<TCatalogueOption> option = OptionAt(SolarWaterHeaterOptions(), i);
    if (i <= 0 || !option) return;
    // One collector per dwelling, all alike: one object stands for them all, so that a building
    // of many dwellings costs no more memory or time than one.
    const int dwellings = GetAantalWoningen(Idx);
    if (dwellings < 1) return;
    // Example: 12 dwellings and an option value of 2.5 give one collector with Aantal 12 and Acol
    // 2.5.
    TZonnecollectorData* collector = package.ZonnecollLijst->Add();
    collector->Omschrijving = "Zonnecollector 1";
    collector->Aantal = dwellings;
    collector->Acol = option->Value;
    collector->MethodeBbijlageI = false;
    collector->Zonnekeur = true;
    collector->Vsto = 110.0;
    collector->GekoppeldTapwSys = &TapWaterSystem(Idx);
    collector->BelemmeringsData->SetTypeBelemmering(tbAMinimaal_0);
}

// The area comes from option i or from the stored own value, taken per dwelling. Example: 12
// dwellings and 8 m² give Apv 96. Option 0, or no value at all, leaves the list empty.
void TRaveloProject::SetPV(int i, int Idx) {
    SetIndexValue(TKey::PVSysteemIdx, i, Idx);
    TProjectData& package = Package(Idx);
    package.PVLijst->Clear();
    const std::optional<double> area = OptionValue(TOwnValueList::PV, i, Idx);
    if (i <= 0 || !area) return;
    TPVdata* pv = package.PVLijst->Add();
    pv->Apv = GetAantalWoningen(Idx) * *area;
    pv->Hellingshoek = 45;
    pv->Orientatie = orZuid_4;
    pv->BelemmeringsData->SetTypeBelemmering(tbAMinimaal_0);
    pv->BouwintegratieType = biMatigGeventileerd_1;
    pv->PaneelType = ptMultikristalijn_1;
    pv->Spv = 125;
    pv->RFpv = 0.75;
}

}  // namespace ravelo
