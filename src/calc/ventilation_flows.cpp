/*
 * Works out the ventilation air flows per calculation zone and per ventilation system, month by
 * month. RekenVentilatie runs the sub-steps in a fixed order over shared state: each zone's
 * VentilatieData and the system records in VentSysLijst. Parameters come first, then installed
 * flows, temperature factors, the heat-pump flow, system flows, the split factors, air-handling
 * flows and finally the heat transfer. Each step reads fields that an earlier step wrote. Every
 * step finds a zone's system by comparing the climate zone's VentSys() pointer with the system
 * being processed.
 */
#include "calc/ventilation_flows.h"

#include <algorithm>
#include <cmath>

#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "calc/ventilation_heat_transfer.h"
#include "model/characteristics.h"
#include "model/project.h"
#include "model/ventilation_variants.h"

namespace ravelo {

namespace {

// A system counts only when it is present and its delivery is not vlGeen_2; the parameter,
// installed-flow and heat-pump steps skip every other system.
bool Actief(const TVentilatieSysteemData* s) { return s && s->VentLevering != vlGeen_2; }

// Types A and C have natural supply and types B and D mechanical supply; a type matching neither
// leaves inlets a and d untouched in ZetForfaitairInstallatieDebiet.
bool AanvoerNatuurlijk(TVentilatieSysteem type) { return type == vsA_NatToeNatAf_0 || type == vsC_NatToeMechAf_2; }
bool AanvoerMechanisch(TVentilatieSysteem type) { return type == vsB_MechToeNatAf_1 || type == vsD_MechToeMechAf_3; }

// Heated floor area of the climate zones that the system ventilates.
double OppervlakVanSysteem(TProjectData& project, const TVentilatieSysteemData& systeem) {
    double a = 0.0;
    // Sums the heated area Agverw of the climate zones that point to this system; the result is 0
    // when no zone uses it, and the callers test for that before dividing.
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst))
        if (k.VentSys() == &systeem) a += k.Agverw();
    return a;
}

// Required specific flow of a use function; lodging outside a building counts as a dwelling or
// as an apartment by the building form.
double QvgSpecVan(const TGebrFunc& gf, const TVentilatieData& v) {
    TGebrFuncEnum type = gf.GebrFunc;
    // Lodging outside a building maps by the building-type ordinal: types after btVrij_Plat_6
    // count as gfWoongebouw_1 and the rest as gfWoning_0.
    if (type == gfLogiesNietInGebouw_15) type = v.GebouwType > btVrij_Plat_6 ? gfWoongebouw_1 : gfWoning_0;
    // A kind without a key-figure record contributes 0 to the required flow.
    const TGebrFuncKental* k = GetGebrFuncKental(type);
    return k ? k->qvgspec : 0.0;
}

// Factor for flow return control. Both fixed options give 0.8, quality control gives the entered
// percentage (70 gives 0.7), and quality recirculation gives its complement (70 gives 0.3). Any
// other option gives 1.
double FTerugRegeling(const TVentilatieSysteemData& s) {
    switch (s.TerugRegeling) {
        case tr80ProcTerugReg_1:
        case tr20ProcRecirc_2: return 0.8;
        case trKwaliteitTerugReg_3: return s.TerugRegPerc / 100.0;
        case trKwaliteitRecirc_4: return 1.0 - s.TerugRegPerc / 100.0;
        default: return 1.0;
    }
}

// Works in ordinal bands of the building type: up to btVrijHalfKap_3 gives 1 and up to
// btVrij_Plat_6 gives 0.77. Apartments up to btAppGeheel_14 go by facade type, with 0.51 for an
// unlisted facade, and later types give 0.77.
double BepaalFtype2(TGebouwType gebouw, TGevelType gevel) {
    if (gebouw <= btVrijHalfKap_3) return 1.0;
    if (gebouw <= btVrij_Plat_6) return 0.77;
    if (gebouw <= btAppGeheel_14) {
        switch (gevel) {
            case gtStandaard_0: return 0.51;
            case gtVoorzetOpen_1: return 0.46;
            case gtVoorzetDicht_2: return 0.15;
            case gtVolgevel_3: return 0.48;
        }
        return 0.51;
    }
    return 0.77;
}

// Building types that are not listed give 1.0.
double BepaalFtype(TGebouwType gebouw) {
    switch (gebouw) {
        case btHoekKap_1: case btVrijHalfKap_3: case btHoekPlat_5: case btAppTop_9:
        case btAppTussenLaag_13: case btAppGeheel_14: case btAppTopHoekKap_16: return 1.2;
        case btVrijKap_2: case btVrij_Plat_6: case btAppTopHoek_10: return 1.4;
        case btAppStandHoek_8: case btAppBovLaag_11: return 1.3;
        case btAppOnderstLaag_12: return 1.1;
        default: return 1.0;
    }
}

// Uses the same ordinal bands as BepaalFtype2 and gives 1.0, 0.7 and 0.5, then 1.0 beyond
// btAppGeheel_14.
double Qv10SpecReken(TGebouwType gebouw) {
    if (gebouw <= btVrijHalfKap_3) return 1.0;
    if (gebouw <= btVrij_Plat_6) return 0.7;
    if (gebouw <= btAppGeheel_14) return 0.5;
    return 1.0;
}

// Duct factor by airtightness class: unknown 1.1, A 1.05, B 1.02, C 1.01, and 1.0 for any other
// class.
double FKanaal(TLuchtDichtheid klasse) {
    switch (klasse) {
        case ldOnbekend_0: return 1.1;
        case ldA_1: return 1.05;
        case ldB_2: return 1.02;
        case ldC_3: return 1.01;
        default: return 1.0;
    }
}

// Flat-rate installed flow on the supply or the exhaust path by the system type.
void ZetForfaitairInstallatieDebiet(TVentilatieData& v, TVentilatieSysteem type, double qvRef) {
    // Inlets b and c are always cleared; the whole reference flow goes to inlet a for natural
    // supply or to inlet d for mechanical supply.
    v.qveInst1b = 0.0;
    v.qveInst1c = 0.0;
    if (AanvoerNatuurlijk(type)) {
        v.qveInst1a = qvRef;
        v.qveInst1d = 0.0;
    } else if (AanvoerMechanisch(type)) {
        v.qveInst1a = 0.0;
        v.qveInst1d = qvRef;
    }
}

}  // namespace

// x grows with the plan diagonal and the height. For 10 by 10 by 6 m: 0.01·(0.555·14.14 + 24 + 27)
// = 0.588, and 0.588^0.65 ≈ 0.71, so the floor of 1 applies. The factor only exceeds 1 once the
// bracket passes 100.
double BepaalFwind(double lengte, double breedte, double hoogte) {
    const double x = 0.01 * (0.555 * std::sqrt(lengte * lengte + breedte * breedte) + 24.0 + 4.5 * hoogte);
    return std::max(1.0, std::pow(x, 0.65));
}

// Steps down by period of construction; for example, 1985 falls in the third band and gives 1.9,
// and any year from 2010 on gives 0.7.
double BepaalFjaar(int bouwjaar) {
    if (bouwjaar < 1970) return 4.3;
    if (bouwjaar < 1980) return 2.8;
    if (bouwjaar < 1990) return 1.9;
    if (bouwjaar < 2000) return 1.3;
    if (bouwjaar < 2010) return 1.0;
    return 0.7;
}

// The zone loop covers every climate zone for each active system, so zone factors are recomputed
// once per active system. With no active system they are never set. Only zones of the current
// system feed its area-weighted fT.
void RekenVentilatieParameters(TProjectData& project) {
    for (TVentilatieSysteemData& systeem : Items(project.VentSysLijst)) {
        if (!Actief(&systeem)) continue;
        double lopendOppervlak = 0.0;
        double lopendeSom = 0.0;
        for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
            TVentilatieSysteemData* kSys = k.VentSys();
            for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
                TVentilatieData& v = *zone.VentilatieData;
                // The reset comes before the zero-area skip, so a zone without area ends with fT
                // and qvgSpec at 0.
                v.fT = 0.0;
                v.qvgSpec = 0.0;
                const double ag = zone.Ag();
                if (IsNul(ag)) continue;
                double somFt = 0.0;
                double somQ = 0.0;
                for (const TGebrFunc& gf : Items(zone.GebrFuncLijst)) {
                    const TGebrFuncKental* kental = GetGebrFuncKental(gf.GebrFunc);
                    somFt += (kental ? kental->ft : 0.0) * gf.Ag;
                    somQ += QvgSpecVan(gf, v) * gf.Ag;
                }
                // Area-weighted means over the zone area: 60 m² at ft 1 and 40 m² at ft 0.5 in a
                // 100 m² zone give fT 0.8.
                v.fT = somFt / ag;
                v.qvgSpec = somQ / ag;
                // somFt is already area-weighted, so dividing the running sums later gives the
                // system-wide weighted fT.
                if (kSys == &systeem) {
                    lopendOppervlak += ag;
                    lopendeSom += somFt;
                }
                v.fTerugRegelC = 1.0;
                v.fTerugRegelH = 1.0;
                // Only utility delivery applies the return-control factor for heating;
                // fTerugRegelC stays 1 in every case.
                if (kSys && kSys->VentLevering == vlUtiliteit_1) v.fTerugRegelH = FTerugRegeling(*kSys);
                v.fTerugRegelH = AfkappenStap(v.fTerugRegelH, 0.2);
                // Each zone overwrites its system's fTerugRegel, so the value from the last zone
                // processed remains.
                if (kSys) kSys->fTerugRegel = v.fTerugRegelH;
                v.fwind = BepaalFwind(v.Lengte, v.Breedte, v.Hoogte);
                v.ftype2 = BepaalFtype2(v.GebouwType, v.GevelType);
                v.fjaar = BepaalFjaar(project.Projectgegevens->Bouwjaar);
                v.ftype = BepaalFtype(v.GebouwType);
            }
        }
        // A system that serves no area keeps the fT it already had.
        if (!IsNul(lopendOppervlak)) systeem.fT = lopendeSom / lopendOppervlak;

        // The duct factor applies only to systems other than type A that have duct supply.
        systeem.fkan = 1.0;
        if (systeem.VentSys() != vsA_NatToeNatAf_0 && systeem.MetKanaalToevoer)
            systeem.fkan = FKanaal(systeem.LuchtDichtheidsKlasse);

        const TVentVariantSys& variant = GetVentVariant(systeem.VentSysVariantEnum);
        const bool woon = systeem.VentLevering == vlWoon_0;
        // Dwelling delivery takes the variant's W columns; any other delivery takes the U columns.
        const double freg = woon ? variant.fregW : variant.fregU;
        const double fsysMax = woon ? variant.fsysMaxW : variant.fsysMaxU;
        const double fregMax = woon ? variant.fregMaxW : variant.fregMaxU;
        // Heating keeps the variant's base factors. Cooling blends toward the maxima by the
        // monthly share a, so August (a = 1) takes fsysMax and fregMax, and January (0.01) stays
        // almost at the base. Without maximum capacity a is 0 throughout.
        for (int m = 1; m <= 12; ++m) {
            const double a = systeem.MaxVentCapaciteit ? fMaxCapaciteit[m] : 0.0;
            systeem.fsysH[m] = variant.fsys;
            systeem.fregH[m] = freg;
            systeem.fsysC[m] = variant.fsys * (1.0 - a) + a * fsysMax;
            systeem.fregC[m] = (1.0 - a) * freg + a * fregMax;
        }
        systeem.fsysH.CalcTotaal();
        systeem.fregH.CalcTotaal();
        systeem.fsysC.CalcTotaal();
        systeem.fregC.CalcTotaal();
    }
}

// A flat-rate system's inlet totals are cleared before the zero-area skip and then rebuilt as the
// sum of its zones' flat-rate flows. Otherwise the entered totals are copied first and spread over
// the zones by area share.
void RekenInstallatieDebiet(TProjectData& project) {
    const double agWoon = project.AgWoon();
    const double nWoon = project.Nwoon();
    for (TVentilatieSysteemData& systeem : Items(project.VentSysLijst)) {
        if (!Actief(&systeem)) continue;
        const double a = OppervlakVanSysteem(project, systeem);
        if (systeem.qvInstForfaitair) {
            systeem.qveInst1a = 0.0;
            systeem.qveInst1b = 0.0;
            systeem.qveInst1c = 0.0;
            systeem.qveInst1d = 0.0;
        }
        if (IsNul(a)) continue;
        // The system's flows are summed from the zones when flat-rate, spread over them otherwise.
        const double inst1a = systeem.qveInst1a;
        const double inst1b = systeem.qveInst1b;
        const double inst1c = systeem.qveInst1c;
        const double inst1d = systeem.qveInst1d;
        const double recirc = systeem.qveInstRecirc;
        for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
            if (k.VentSys() != &systeem) continue;
            for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
                TVentilatieData& v = *zone.VentilatieData;
                const double ag = zone.Ag();
                v.qvRefEis = 0.0;
                // The dwelling requirement is 35 per dwelling spread by area; 2 dwellings, agWoon
                // 200 m² and a 50 m² zone give 2·35·50/200 = 17.5.
                if (zone.Woningbouw() && IsDuidelijkGroter(agWoon, 0.0)) v.qvRefEis = nWoon * 35.0 * ag / agWoon;
                if (systeem.qvInstForfaitair) {
                    // The flat-rate reference is the duct-scaled requirement by area, but never
                    // less than the dwelling requirement.
                    v.qvRef = std::max(v.qvgSpec * ag * systeem.fkan, v.qvRefEis);
                    ZetForfaitairInstallatieDebiet(v, systeem.VentSys(), v.qvRef);
                    systeem.qveInst1a += v.qveInst1a;
                    systeem.qveInst1b += v.qveInst1b;
                    systeem.qveInst1c += v.qveInst1c;
                    systeem.qveInst1d += v.qveInst1d;
                } else {
                    // A 30 m² zone in a system serving 120 m² takes a quarter of each entered
                    // inlet flow and of the recirculation flow.
                    const double deel = ag / a;
                    v.qveInst1a = deel * inst1a;
                    v.qveInst1b = deel * inst1b;
                    v.qveInst1c = deel * inst1c;
                    v.qveInst1d = deel * inst1d;
                    v.qveInstRecirc = deel * recirc;
                }
                // The installed flow sums the four inlets only; recirculation is not part of it.
                v.qvInst = v.qveInst1a + v.qveInst1b + v.qveInst1c + v.qveInst1d;
            }
        }
    }
}

void RekenWarmtepompDebiet(TProjectData& project) {
    for (TVentilatieSysteemData& systeem : Items(project.VentSysLijst)) {
        if (!Actief(&systeem) || !systeem.OverventilatieWP) continue;
        // The heat-pump flow is raised to a minimum of 44 before the zero-area test, so a system
        // that serves no area still gets the raised value.
        const double a = OppervlakVanSysteem(project, systeem);
        // Flat-rate minimum flow of a heat pump on the exhaust air.
        if (systeem.qveHp < 44.0) systeem.qveHp = 44.0;
        // With zero area the zones keep whatever qveHP they already had.
        if (IsNul(a)) continue;
        for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
            if (k.VentSys() != &systeem) continue;
            for (TRekenzone& zone : Items(k.RekenzoneLijst))
                zone.VentilatieData->qveHP = zone.Ag() / a * systeem.qveHp;
        }
    }
}

// System totals are cleared first because every zone below adds its monthly flows into them.
void RekenSysteemDebiet(TProjectData& project) {
    for (TVentilatieSysteemData& systeem : Items(project.VentSysLijst)) {
        systeem.qveVerbrH.Initialize(0.0);
        systeem.qveVerbrC.Initialize(0.0);
        systeem.qveSysH.Initialize(0.0);
        systeem.qveSysC.Initialize(0.0);
    }
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        TVentilatieSysteemData* systeem = k.VentSys();
        if (!systeem) continue;
        TVentilatieSysteemData& s = *systeem;
        const TVentVariantSys& variant = GetVentVariant(s.VentSysVariantEnum);
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            TVentilatieData& v = *zone.VentilatieData;
            const double ag = zone.Ag();
            const bool woon = zone.Woningbouw();
            v.qveSysRekenH.Initialize(0.0);
            v.qveSysRekenC.Initialize(0.0);
            v.qveSysInstH.Initialize(0.0);
            v.qveSysInstC.Initialize(0.0);

            // Flow from the requirement.
            double q = ag * v.qvgSpec;
            // Dwellings take at least the dwelling requirement.
            if (woon) q = std::max(q, v.qvRefEis);
            for (int m = 1; m <= 12; ++m) {
                // The requirement flow is scaled per month: q 100, freg 1, fsys 1.1, fkan 1.05 and
                // fT 0.8 give 92.4.
                v.qveSysRekenH[m] = q * s.fregH[m] * s.fsysH[m] * s.fkan * v.fT;
                v.qveSysRekenC[m] = q * s.fregC[m] * s.fsysC[m] * s.fkan * v.fT;
            }
            v.qveSysRekenH.CalcTotaal();
            v.qveSysRekenC.CalcTotaal();

            // Flow from the installed capacity; demand-controlled dwelling variants do not count it
            // for heating.
            double b = v.fTerugRegelH * v.qvInst;
            const int vv = variant.VentVariant;
            // For dwellings these variant numbers remove the installed flow from heating only;
            // cooling still uses qvInst below.
            if (woon && (vv == 6 || vv == 14 || vv == 16 || vv == 19 || vv == 22 || vv == 23)) b = 0.0;
            // An installed flow above the requirement counts only with the health overventilation
            // option; otherwise qvInst is zeroed in the zone data, which also removes it from
            // cooling.
            if (ag * v.qvgSpec < v.qvInst && !s.OverventilatieBBGezondheid) {
                v.qvInst = 0.0;
                b = 0.0;
            }
            for (int m = 1; m <= 12; ++m) {
                v.qveSysInstH[m] = b * s.fregH[m] * s.fsysH[m] * v.fT;
                v.qveSysInstC[m] = s.fregC[m] * s.fsysC[m] * v.fT * v.fTerugRegelC * v.qvInst;
            }
            v.qveSysInstH.CalcTotaal();
            v.qveSysInstC.CalcTotaal();

            for (int m = 1; m <= 12; ++m) {
                // Flat-rate systems use the requirement flow alone; otherwise each month takes the
                // larger of the requirement flow and the installed flow.
                v.qveSysH[m] = s.qvInstForfaitair ? v.qveSysRekenH[m] : std::max(v.qveSysRekenH[m], v.qveSysInstH[m]);
                v.qveSysC[m] = s.qvInstForfaitair ? v.qveSysRekenC[m] : std::max(v.qveSysRekenC[m], v.qveSysInstC[m]);
            }
            v.qveSysH.CalcTotaal();
            v.qveSysC.CalcTotaal();
            // With entered flows, qvRef is the larger of the duct-scaled requirement and the inlet
            // sum. When the requirement is larger, the inlets are overwritten with the flat-rate
            // split after the system flows above were already computed.
            if (!s.qvInstForfaitair) {
                const double som = v.qveInst1a + v.qveInst1b + v.qveInst1c + v.qveInst1d;
                v.qvRef = std::max(ag * s.fkan * v.qvgSpec, som);
                if (v.qvRef > som) ZetForfaitairInstallatieDebiet(v, s.VentSys(), v.qvRef);
            }

            // Overventilation for a heat pump on the exhaust air, in the share of its running time.
            if (s.OverventilatieWP) {
                // This loop starts at index 0 and only raises values below qveHP, blending by the
                // share fThpOn; 50 below 80 at a share of 0.25 gives 0.75·50 + 0.25·80 = 57.5.
                for (int m = 0; m <= 12; ++m) {
                    if (v.qveSysH[m] < v.qveHP) v.qveSysH[m] = (1.0 - s.fThpOn[m]) * v.qveSysH[m] + s.fThpOn[m] * v.qveHP;
                    if (v.qveSysC[m] < v.qveHP) v.qveSysC[m] = (1.0 - s.fThpOn[m]) * v.qveSysC[m] + s.fThpOn[m] * v.qveHP;
                }
            }

            // Airing.
            v.qveSpecSpuiH.Initialize(0.0);
            v.qveSpecSpuiC.Initialize(0.0);
            v.qveSpuiH.Initialize(0.0);
            v.qveSpuiC.Initialize(0.0);
            // Utility airing depends on the airing provision; any provision other than the two
            // listed keeps the value for none.
            double spuiUtiliteit = variant.qveSpecSpuiUGeen;
            if (s.SpuiVoorziening == svVentRooster_1) spuiUtiliteit = variant.qveSpecSpuiUVRooster;
            else if (s.SpuiVoorziening == svRaamOpen_2) spuiUtiliteit = variant.qveSpecSpuiUORaam;
            for (int m = 1; m <= 12; ++m) {
                const double a = s.MaxSpuiCapaciteit ? fMaxSpuiCapaciteit[m] : 0.0;
                // Dwellings use the variant's airing for heating and blend toward 1 for cooling by
                // the monthly share. Utility zones get no heating airing, and cooling airing only
                // in the share a, which is 0 without maximum airing capacity.
                if (woon) {
                    const double w = variant.qveSpecSpuiW;
                    v.qveSpecSpuiH[m] = w;
                    v.qveSpuiH[m] = w * v.fT * ag;
                    v.qveSpecSpuiC[m] = (1.0 - a) * w + a * 1.0;
                } else {
                    v.qveSpecSpuiC[m] = spuiUtiliteit * a;
                }
                v.qveSpuiC[m] = v.qveSpecSpuiC[m] * v.fT * ag;
            }
            v.qveSpecSpuiH.CalcTotaal();
            v.qveSpecSpuiC.CalcTotaal();
            v.qveSpuiH.CalcTotaal();
            v.qveSpuiC.CalcTotaal();

            // Combustion flows stay 0 here, yet they are still added into the system totals and
            // into the heat transfer.
            v.qveVerbrH.Initialize(0.0);
            v.qveVerbrC.Initialize(0.0);

            // Infiltration.
            v.qv10SpecReken = Qv10SpecReken(v.GebouwType);
            // A user-entered qv10Spec is kept; otherwise it follows from the three factors, for
            // example 1.2·1.9·0.5 = 1.14.
            if (!v.EigenWaardeqv10Spec) v.qv10Spec = v.ftype * v.fjaar * v.qv10SpecReken;
            // Infiltration is one value for the whole year, not a monthly series.
            v.qveInf = variant.finf * (v.fwind * v.ftype2) * (v.qv10Spec * 0.13) * ag;

            // Each zone adds its monthly flows into its own system's totals.
            for (int m = 1; m <= 12; ++m) {
                s.qveVerbrH[m] += v.qveVerbrH[m];
                s.qveVerbrC[m] += v.qveVerbrC[m];
                s.qveSysH[m] += v.qveSysH[m];
                s.qveSysC[m] += v.qveSysC[m];
            }
        }
    }
    // Totals are computed only after every zone has been added.
    for (TVentilatieSysteemData& systeem : Items(project.VentSysLijst)) {
        systeem.qveVerbrH.CalcTotaal();
        systeem.qveVerbrC.CalcTotaal();
        systeem.qveSysH.CalcTotaal();
        systeem.qveSysC.CalcTotaal();
    }
}

// Air-handling flows are the system flows less the recirculated share, times the mechanical share
// fpreMech from RekenVentilatieFactoren.
void RekenLuchtbehandelingDebiet(TProjectData& project) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        if (!k.VentSys()) continue;
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            const TVentilatieData& v = *zone.VentilatieData;
            TMaandWaarden& verw = zone.VerwarmingData->LBK->qHAHUVeMn;
            TMaandWaarden& koel = zone.KoelingData->LBK->qCAHUVeMn;
            for (int m = 1; m <= 12; ++m) {
                verw[m] = v.qveSysH[m] * (1.0 - v.frecirc) * v.fpreMech;
                koel[m] = v.qveSysC[m] * (1.0 - v.frecirc) * v.fpreMech;
            }
            verw.CalcTotaal();
            koel.CalcTotaal();
        }
    }
}

// The order matters. The installed flows need fkan and qvgSpec, and the temperature factors read
// the inlets for frecirc. The system flows read qveHP and qvInst, the split factors read the b
// factors, and the heat transfer reads everything before it.
void RekenVentilatie(TProjectData& project) {
    RekenVentilatieParameters(project);
    RekenInstallatieDebiet(project);
    RekenTemperatuurFactoren(project);
    RekenWarmtepompDebiet(project);
    RekenSysteemDebiet(project);
    RekenVentilatieFactoren(project);
    // After the factors, so that the air handling takes this calculation's mechanical share.
    RekenLuchtbehandelingDebiet(project);
    RekenVentilatieWarmteoverdracht(project);
}

}  // namespace ravelo
