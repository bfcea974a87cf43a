/*
 * Turns each zone's ventilation flows into monthly heat transfer coefficients.
 * RekenTemperatuurFactoren fills the temperature reduction factors b for sunspace air, heat
 * recovery with fan heat, and air-handling supply for heating and cooling, and sets frecirc.
 * RekenVentilatieFactoren chooses by the ventilation variant number how the system flow splits
 * into mechanical, natural and infiltration paths. It then weights the b factors by those shares
 * into fveMech, fveNat and fveInf. RekenVentilatieWarmteoverdracht combines these factors with the
 * flows into qvemn and multiplies by CLucht, so both factor steps must run before it.
 */
#include "calc/ventilation_heat_transfer.h"

#include <algorithm>

#include "calc/climate.h"
#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "model/project.h"
#include "model/ventilation_variants.h"

namespace ravelo {

namespace {

// Any heat-recovery type other than wtwGeen_0 counts as recovery.
bool MetWtw(const TVentilatieSysteemData& s) { return s.WTWtype != wtwGeen_0; }

// b of air that enters through the sunspaces: the mean of their reduction factors weighted by
// their installed flows, 1 when no air comes that way.
void RekenSerreFactoren(TRekenzone& zone) {
    // The factors default to 1, so a zone without sunspace air is unaffected. Only partitions
    // linked to a sunspace record add its installed flow.
    TVentilatieData& v = *zone.VentilatieData;
    v.bHve_serre.Initialize(1.0);
    v.bCve_serre.Initialize(1.0);
    double q = 0.0;
    for (const TScheidingsConstructieData& s : Items(zone.TransmissieData->SchConstrLijst))
        if (s.AOSerreID > 0)
            if (const TAOSerreData* aos = s.AOSerre()) q += aos->qvInst;
    // When all linked sunspaces have zero flow, the default of 1 stays.
    if (IsNul(q)) return;
    v.bHve_serre.Initialize(0.0);
    v.bCve_serre.Initialize(0.0);
    for (const TScheidingsConstructieData& s : Items(zone.TransmissieData->SchConstrLijst)) {
        if (s.AOSerreID <= 0) continue;
        const TAOSerreData* aos = s.AOSerre();
        if (!aos) continue;
        // Each partition is weighted by its share of the flow. Sunspaces with 30 and 10 get shares
        // of 0.75 and 0.25, so b values of 0.6 and 0.8 average to 0.65.
        const double deel = aos->qvInst / q;
        for (int e = 0; e <= 12; ++e) {
            v.bHve_serre[e] += s.ReductiefactorBverw[e] * deel;
            v.bCve_serre[e] += s.ReductiefactorBkoel[e] * deel;
        }
    }
}

// Returns 0 instead of dividing by zero, which happens when a setpoint equals the outdoor
// temperature.
double Quotient(double teller, double noemer) { return IsNul(noemer) ? 0.0 : teller / noemer; }

}  // namespace

// Each recovery type has a fixed efficiency; wtwKwaliteit_10 returns the entered value and any
// other type returns 0.
double WtwRendement(int wtwType, double ingevoerd) {
    switch (wtwType) {
        case wtwKoudeLaden_1: return 0.4;
        case wtwPlatenBuizen_2: return 0.65;
        case wtwKruisstroom_3: return 0.55;
        case wtwTweeElementen_4:
        case wtwWarmteBuis_5: return 0.6;
        case wtwRoterend_6: return 0.7;
        case wtwEnthalpie_7:
        case wtwTegenstroomAlu_8: return 0.75;
        case wtwTegenstroomKunststof_9: return 0.8;
        case wtwKwaliteit_10: return ingevoerd;
        default: return 0.0;
    }
}

// Air-handling heating supply needs a ventilation system and water or water-and-air heat
// transport.
bool LbkVerwarmingToevoer(const TKlimatiseringsZoneData& k) {
    return k.VentSys() && (k.KeuzeWarmtetransport == wktWater_0 || k.KeuzeWarmtetransport == wktWaterEnLucht_1);
}

// Cooling supply also needs cooling to be present, and air-only transport qualifies as well.
bool LbkKoelingToevoer(const TKlimatiseringsZoneData& k) {
    return k.VentSys() && k.KoelingAanwezig() &&
           (k.KeuzeKoudetransport == wktWater_0 || k.KeuzeKoudetransport == wktWaterEnLucht_1 ||
            k.KeuzeKoudetransport == wktLucht_2);
}

void RekenTemperatuurFactoren(TProjectData& project) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        TVentilatieSysteemData* systeem = k.VentSys();
        if (!systeem) continue;
        TVentilatieSysteemData& s = *systeem;
        const bool wtw = MetWtw(s);
        const bool recirculatie = !IsNul(s.qveInstRecirc);
        const bool koelLbk = LbkKoelingToevoer(k);
        const bool verwLbk = LbkVerwarmingToevoer(k);
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            TVentilatieData& v = *zone.VentilatieData;
            TLBKData& verwLbkData = *zone.VerwarmingData->LBK;
            TLBK_KoelData& koelLbkData = *zone.KoelingData->LBK;
            const double tH = zone.TransmissieData->TIntSetH;
            const double tC = zone.TransmissieData->TIntSetC;

            RekenSerreFactoren(zone);
            v.frecirc = 0.0;
            const double d = v.qveInst1a + v.qveInst1b + v.qveInst1c + v.qveInst1d;
            // The recirculation share of the inlet total: 20 recirculated out of 100 gives 0.2,
            // and it is 0 without inlet flow.
            if (!IsNul(d)) v.frecirc = v.qveInstRecirc / d;

            // Heat recovery first: the mixing of the air-handling units reads it.
            s.nWTW = WtwRendement(s.WTWtype, s.nWTW);
            // Fan heat in kelvin is 1 for heating and 1.5 for cooling. When dissipation is already
            // taken into account, heating drops it and cooling keeps it only with a bypass.
            double kH = 1.0;
            double kC = 1.5;
            if (s.DissipatieMeegenomen) {
                kH = 0.0;
                kC = IsNul(s.FByPass) ? 0.0 : 1.5;
            }
            for (int m = 1; m <= 12; ++m) {
                // Recovery lowers b by Frend·nWTW, so 0.9·0.75 gives 0.325. In cooling, the
                // monthly bypass share fBypass[m]·FByPass cancels part of it.
                v.bHve_WTW_OngeCorr[m] = 1.0 - s.Frend * s.nWTW;
                v.bCve_WTW_OngeCorr[m] = 1.0 - s.Frend * s.nWTW * (1.0 - fBypass[m] * s.FByPass);
                // Fan heat in the supply air.
                v.bHve_WTW_Corr[m] = v.bHve_WTW_OngeCorr[m] - Quotient(kH, tH - Te[m]);
                // Fan heat is subtracted as kC/(tC−Te); 1.5 over 24−18 gives 0.25.
                v.bCve_WTW_Corr[m] = v.bCve_WTW_OngeCorr[m] - Quotient(kC, tC - Te[m]);
            }

            // Return air is taken at the zone's setpoints.
            koelLbkData.TCAHUReturn = tC;
            verwLbkData.THAHUReturn = tH;
            for (int m = 1; m <= 12; ++m) {
                v.bve_normaal[m] = 1.0;

                koelLbkData.TCAHUSup[m] = 0.0;
                koelLbkData.fCAHUMix[m] = 0.0;
                // The return-air share is 1−b with recovery only and frecirc with recirculation
                // only. With both or neither it stays 0, so the mix is outdoor air.
                if (wtw && !recirculatie) koelLbkData.fCAHUMix[m] = 1.0 - v.bCve_WTW_OngeCorr[m];
                else if (!wtw && recirculatie) koelLbkData.fCAHUMix[m] = v.frecirc;
                // A share of 0.3 with return air at 24 and Te at 16 gives 0.3·24 + 0.7·16 = 18.4.
                koelLbkData.TCAHUMix[m] = koelLbkData.fCAHUMix[m] * koelLbkData.TCAHUReturn + (1.0 - koelLbkData.fCAHUMix[m]) * Te[m];
                if (koelLbk) {
                    koelLbkData.DeltaTCAHUfans[m] = (wtw && s.DissipatieMeegenomen && IsNul(s.FByPass)) ? 0.0 : 1.5;
                    const double sup = koelLbkData.TCAHUMix[m] + koelLbkData.DeltaTCAHUfans[m];
                    // Water-only cooling keeps the raw supply temperature; air transport caps it
                    // at TSupKoelMax.
                    koelLbkData.TCAHUSup[m] = k.KeuzeKoudetransport == wktWater_0 ? sup : std::min(TSupKoelMax[m], sup);
                }
                // When the unit does not cool, TCAHUSup stays 0 and b becomes tC/(tC−Te).
                koelLbkData.bCVEMechAHU[m] = Quotient(tC - koelLbkData.TCAHUSup[m], tC - Te[m]);
                v.bCve_LBK[m] = koelLbkData.bCVEMechAHU[m];

                verwLbkData.THAHUSup[m] = 0.0;
                // fHAHUMix is a single value that each month overwrites; only the current month's
                // value feeds the mix on the next line.
                verwLbkData.fHAHUMix = 0.0;
                if (wtw && !recirculatie) verwLbkData.fHAHUMix = 1.0 - v.bHve_WTW_OngeCorr[m];
                else if (!wtw && recirculatie) verwLbkData.fHAHUMix = v.frecirc;
                verwLbkData.THAHUMix[m] = verwLbkData.fHAHUMix * verwLbkData.THAHUReturn + Te[m] * (1.0 - verwLbkData.fHAHUMix);
                if (verwLbk) {
                    verwLbkData.DeltaTHAHUfans[m] = (wtw && s.DissipatieMeegenomen) ? 0.0 : 1.0;
                    const double sup = verwLbkData.THAHUMix[m] + verwLbkData.DeltaTHAHUfans[m];
                    // With water-and-air transport and the unit in use, the supply temperature is
                    // at least TSupVerwMin.
                    verwLbkData.THAHUSup[m] = (k.KeuzeWarmtetransport == wktWaterEnLucht_1 && verwLbkData.InGebruik)
                                                  ? std::max(TSupVerwMin[m], sup)
                                                  : sup;
                }
                // As for cooling, a unit that does not heat leaves THAHUSup at 0, and b becomes
                // tH/(tH−Te).
                verwLbkData.bHVEMechAHU[m] = Quotient(tH - verwLbkData.THAHUSup[m], tH - Te[m]);
                v.bHve_LBK[m] = verwLbkData.bHVEMechAHU[m];
            }
            for (TMaandWaarden* w : {&v.bve_normaal, &v.bCve_LBK, &v.bHve_LBK, &v.bHve_WTW_OngeCorr,
                                     &v.bCve_WTW_OngeCorr, &v.bHve_WTW_Corr, &v.bCve_WTW_Corr,
                                     &koelLbkData.TCAHUSup, &koelLbkData.fCAHUMix, &koelLbkData.TCAHUMix,
                                     &koelLbkData.bCVEMechAHU, &verwLbkData.THAHUSup,
                                     &verwLbkData.THAHUMix, &verwLbkData.bHVEMechAHU})
                w->CalcTotaal();
            // The fan-rise totals are computed only when the arrays were written this run.
            if (koelLbk) koelLbkData.DeltaTCAHUfans.CalcTotaal();
            if (verwLbk) verwLbkData.DeltaTHAHUfans.CalcTotaal();
        }
    }
}

// Zones whose system has delivery vlGeen_2, or that have no system, keep the factors they already
// had.
void RekenVentilatieFactoren(TProjectData& project) {
    const double alse = project.Alse;
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        TVentilatieSysteemData* systeem = k.VentSys();
        if (!systeem || systeem->VentLevering == vlGeen_2) continue;
        const TVentilatieSysteemData& s = *systeem;
        const int variant = GetVentVariant(s.VentSysVariantEnum).VentVariant;
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            TVentilatieData& v = *zone.VentilatieData;
            const double d = v.qveInst1a + v.qveInst1b + v.qveInst1c + v.qveInst1d;
            double serreOppervlak = 0.0;
            bool serre = false;
            for (const TScheidingsConstructieData& p : Items(zone.TransmissieData->SchConstrLijst)) {
                // Sunspace partitions are found by their boundary type, and their area is summed
                // against the project's Alse.
                if (!IsAOSBegrenzing(p.Begrenzing())) continue;
                serre = true;
                serreOppervlak += p.Oppervlak();
            }
            // A sunspace partition of 12 m² over an Alse of 240 m² sends a share of 0.05 of the
            // infiltration through the sunspace.
            const double serreInfAandeel = Quotient(serreOppervlak, alse);

            // Air that comes in through the sunspace is warmed there.
            auto zetInfiltratie = [&] {
                // f = (b−1)·share + 1; b 0.6 with a share of 0.05 gives 0.98, and without a
                // sunspace f is 1.
                for (int e = 0; e <= 12; ++e) {
                    v.fveInfH[e] = serre ? (v.bHve_serre[e] - 1.0) * v.fpreInf + 1.0 : 1.0;
                    v.fveInfC[e] = serre ? (v.bCve_serre[e] - 1.0) * v.fpreInf + 1.0 : 1.0;
                }
            };
            auto zetNatuurlijk = [&] {
                for (int e = 0; e <= 12; ++e) {
                    // Without a sunspace the natural factor is 1 whatever fnat is.
                    v.fveNatH[e] = serre ? (v.bHve_serre[e] - 1.0) * v.fpreNat + v.fnat : 1.0;
                    v.fveNatC[e] = serre ? (v.bCve_serre[e] - 1.0) * v.fpreNat + v.fnat : 1.0;
                }
            };

            // Variants 0–3 and 7–16 count as natural supply. They have no mechanical part, fnat is
            // 1, and the sunspace share comes from inlet b.
            if ((variant >= 0 && variant <= 3) || (variant >= 7 && variant <= 16)) {
                v.fveMechH.Initialize(0.0);
                v.fveMechC.Initialize(0.0);
                v.fnat = 1.0;
                v.fpreNat = 0.0;
                v.fpreMech = 0.0;
                v.fpreInf = 0.0;
                if (serre) {
                    if (!IsNul(d)) v.fpreNat = v.qveInst1b / d;
                    v.fpreInf = serreInfAandeel;
                }
                zetNatuurlijk();
                zetInfiltratie();
            } else if (variant == 24) {
                v.fpreInf = serre ? serreInfAandeel : 0.0;
                zetInfiltratie();
                v.fnat = 0.0;
                v.fpreNat = 0.0;
                v.fpreMech = 0.0;
                // With inlet flow, decentral units take 0.15 per m² of the total, so 100 m² over
                // 30 gives 0.5. Without decentral units, the natural share is that of inlets a and
                // b.
                if (!IsNul(d)) {
                    // Decentral recovery units: 0.15 dm³/(s·m²) through the units.
                    if (v.DecentraleWTW) v.fpreMech = zone.Ag() * 0.15 / d;
                    else {
                        v.fnat = (v.qveInst1a + v.qveInst1b) / d;
                        v.fpreNat = v.qveInst1b / d;
                    }
                }
                for (int e = 0; e <= 12; ++e) {
                    v.fveMechH[e] = 1.0;
                    v.fveMechC[e] = 1.0;
                    // Without decentral recovery the mechanical factor stays 1.
                    if (v.DecentraleWTW) {
                        v.fveMechH[e] = ((v.bHve_WTW_Corr[e] - 1.0) * v.fpreMech + 1.0) * (1.0 - v.fnat);
                        v.fveMechC[e] = ((v.bCve_WTW_Corr[e] - 1.0) * v.fpreMech + 1.0) * (1.0 - v.fnat);
                    }
                }
                zetNatuurlijk();
            } else if (variant >= 27) {
                // Variants from 27 on keep all their factors unchanged.
                continue;
            } else {
                // Mechanical supply.
                v.fveNatH.Initialize(0.0);
                v.fveNatC.Initialize(0.0);
                v.fnat = 0.0;
                v.fpreNat = 0.0;
                v.fpreInf = serre ? serreInfAandeel : 0.0;
                zetInfiltratie();
                // The remaining variants (4–6, 17–23, 25 and 26) count as mechanical supply. Their
                // mechanical share comes from inlet d, and is 1 without inlet flow.
                v.fpreMech = IsNul(d) ? 1.0 : v.qveInst1d / d;
                // Recovery b applies except for type B systems and variant 17.
                const bool viaWtw = s.VentSys() != vsB_MechToeNatAf_1 && variant != 17 && MetWtw(s);
                // A unit without a supply temperature has no b of its own: its air counts as outdoor air.
                const bool verwLbk = zone.VerwarmingData->LBK->InGebruik && LbkVerwarmingToevoer(k);
                const bool koelLbk = zone.KoelingData->LBK->InGebruik && LbkKoelingToevoer(k);
                // Without recovery, the air-handling b is used only where that unit is in use and
                // supplies air; otherwise the factor is 1.
                for (int e = 0; e <= 12; ++e) {
                    v.fveMechH[e] = 1.0;
                    v.fveMechC[e] = 1.0;
                    if (viaWtw) {
                        v.fveMechH[e] = ((v.bHve_WTW_Corr[e] - 1.0) * v.fpreMech + 1.0) * (1.0 - v.fnat);
                        v.fveMechC[e] = ((v.bCve_WTW_Corr[e] - 1.0) * v.fpreMech + 1.0) * (1.0 - v.fnat);
                    } else {
                        if (verwLbk) v.fveMechH[e] = ((v.bHve_LBK[e] - 1.0) * v.fpreMech + 1.0) * (1.0 - v.fnat);
                        if (koelLbk) v.fveMechC[e] = ((v.bCve_LBK[e] - 1.0) * v.fpreMech + 1.0) * (1.0 - v.fnat);
                    }
                }
            }
        }
    }
}

// The monthly flow is (mechanical + natural factor)·system flow + airing + combustion +
// infiltration factor·infiltration. For example, 0.5·100 + 10 + 0 + 1·20 gives 80, and the
// coefficient is that flow times CLucht.
void RekenVentilatieWarmteoverdracht(TProjectData& project) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            TVentilatieData& v = *zone.VentilatieData;
            for (int m = 1; m <= 12; ++m) {
                v.qvemnH[m] = (v.fveMechH[m] + v.fveNatH[m]) * v.qveSysH[m] + v.qveSpuiH[m] + v.qveVerbrH[m] + v.fveInfH[m] * v.qveInf;
                v.qvemnC[m] = (v.fveMechC[m] + v.fveNatC[m]) * v.qveSysC[m] + v.qveSpuiC[m] + v.qveVerbrC[m] + v.fveInfC[m] * v.qveInf;
                v.HHveAdj[m] = v.qvemnH[m] * CLucht;
                v.HCveAdj[m] = v.qvemnC[m] * CLucht;
            }
            v.qvemnH.CalcTotaal();
            v.qvemnC.CalcTotaal();
            v.HHveAdj.CalcTotaal();
            v.HCveAdj.CalcTotaal();
        }
    }
}

}  // namespace ravelo
