#include "calc/internal_heat.h"

#include "calc/climate.h"
#include "calc/model_walk.h"
#include "model/project.h"

namespace ravelo {

namespace {

// Share of the lighting energy that stays in the zone as heat.
double VerlichtingsAandeel(const TProjectData& project, const TRekenzone& zone) {
    if (project.VerlichtingForfaitair) return 0.3;
    // Luminaires that the exhaust air passes through carry half their heat away.
    return zone.VerlichtingsData->ArmatuurAfzuiging ? 0.5 : 1.0;
}

// Share of the fan electricity that reaches the zone with the supply air.
double VentilatorAandeel(const TProjectData& project, const TKlimatiseringsZoneData& k, const TRekenzone& zone) {
    const TVentilatieSysteemData* s = k.VentSys();
    if (!s) return 0.0;
    const bool lbk = zone.VerwarmingData->LBK->InGebruik || zone.KoelingData->LBK->InGebruik;
    switch (s->VentSys()) {
        case vsD_MechToeMechAf_3:
            if (s->WTWtype != wtwGeen_0 || lbk) return 0.0;
            return s->TerugRegeling != trGeen_0 ? 0.8 : 0.6;
        case vsB_MechToeNatAf_1:
            if (lbk) return 0.0;
            return project.VentilatorenForfaitair ? 0.3 : 0.5;
        default: return 0.0;
    }
}

}  // namespace

void RekenInterneWarmte(TProjectData& project) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            if (zone.GebrFuncLijst->Count() == 0) continue;
            TMaandWaarden& qint = zone.InterneWarmteData->Qint;
            if (zone.Woningbouw()) {
                // Flat rate per m² and per dwelling, W; lodging counts half.
                const double p = zone.HoofdGebrFuncType() == gfLogiesNietInGebouw_15
                                     ? 0.9 * zone.Ag() + 115.0 * zone.Nwoon
                                     : 1.8 * zone.Ag() + 230.0 * zone.Nwoon;
                for (int i = 0; i <= 12; ++i) qint[i] = p * tMaand[i];
                continue;
            }
            double papp = 0.0;
            double pocc = 0.0;
            for (const TGebrFunc& gf : Items(zone.GebrFuncLijst)) {
                const TGebrFuncKental* kental = gf.Kentallen();
                if (!kental) continue;
                papp += gf.Ag * kental->qA;
                pocc += gf.Ag * kental->ft * kental->qOc;
            }
            const double a = VerlichtingsAandeel(project, zone);
            const double e = VentilatorAandeel(project, k, zone);
            const double el = zone.VerlichtingsData->EL;
            const TMaandWaarden& evel = zone.VentilatorData->EVel;
            for (int i = 0; i <= 12; ++i)
                qint[i] = tMaand[i] * (papp + pocc + a * el / tMaand[0] + e * evel[i] / tMaand[i]);
        }
    }
}

}  // namespace ravelo
