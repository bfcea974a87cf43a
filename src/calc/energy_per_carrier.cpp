#include "calc/energy_per_carrier.h"

#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "model/project.h"

namespace ravelo {

namespace {

constexpr double FactorElektriciteit = 2.56;

constexpr TEnergiedrager Dragers[] = {edElektr_0, edGas_1, edStookolie_2, edHout_3, edExterneWarmte_4,
                                      edExterneKoude_5};

void Primair(const TProjectData& project, const TEnergiedragerMaandWaarden& energie,
             TEnergiedragerMaandWaarden& primair) {
    const bool nvn = project.NVN7125->BerekeningNVN7125;
    for (TEnergiedrager c : Dragers) {
        const double f = PrimaireEnergieFactor(c, nvn);
        for (int m = 0; m <= 12; ++m) primair.GetWaarden(c)[m] = energie.GetWaarden(c)[m] * f;
    }
}

// The energy of one generator: its share of the system's heat (or cold) over its efficiency,
// into the system and the project sets of its carrier.
void TelOp(const TMaandWaarden& warmte, const TMaandWaarden& aandeel, const TMaandWaarden& rendement,
           TEnergiedrager drager, TEnergiedragerMaandWaarden& systeem, TEnergiedragerMaandWaarden& project) {
    for (int m = 0; m <= 12; ++m) {
        if (IsNul(rendement[m])) continue;
        const double x = warmte[m] * aandeel[m] / rendement[m];
        systeem.GetWaarden(drager)[m] += x;
        project.GetWaarden(drager)[m] += x;
    }
}

template <class F>
void VoorTapwaterToestellen(TTapwaterSysteemData& t, F&& f) {
    if (t.IsIndividueel()) {
        TTapwIndividueelSysteemData& ind = *t.IndividueelSysteemData;
        for (TDirectTapwToestel& a : Items(ind.TapwToestelLijst)) f(a);
        if (ind.IndirectToestel) f(*ind.IndirectToestel);
    } else if (t.CollectiefSysteemData) {
        TTapwCollectiefSysteemData& coll = *t.CollectiefSysteemData;
        for (TTapwDirectCollectiefToestel& a : Items(coll.DirectCollectiefToestelLijst)) f(a);
        for (TTapwIndirectCollectiefToestel& a : Items(coll.InDirectCollectiefToestelLijst)) f(a);
    }
}

}  // namespace

void RekenEnergieVerwarming(TProjectData& project) {
    for (TVerwarmingSysteemData& s : Items(project.VerwSysLijst)) {
        s.EH.Initialize();
        for (const TVerwarmingsToestel& g : Items(s.VerwToestellenLijst))
            TelOp(s.QHdisNren, g.FHGen, g.nHGen, g.Energiedrager, s.EH, project.EH);
        // Pilot flames burn all year: gas in the year entry only.
        project.EH.GetWaarden(edGas_1)[0] += s.EHaux;
    }
    Primair(project, project.EH, project.EHP);
}

void RekenEnergieKoeling(TProjectData& project) {
    for (TKoelSysteemData& s : Items(project.KoelSysLijst)) {
        s.EC.Initialize();
        for (const TKoelToestel& g : Items(s.KoelToestellenLijst))
            TelOp(s.QCdisNren, g.FCGen, g.nCGen, g.Energiedrager, s.EC, project.EC);
    }
    // Summer comfort: zones without cooling count a fictitious cooling at an efficiency of 3. A
    // zone without use functions has no balance of its own; its demand is an earlier state's.
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst))
        for (TRekenzone& zone : Items(k.RekenzoneLijst))
            if (!zone.KoelingData->Gekoeld() && zone.GebrFuncLijst->Count() > 0)
                for (int m = 0; m <= 12; ++m) project.ESC[m] += zone.KoelingData->QCnd[m] / 3.0;
    Primair(project, project.EC, project.ECP);
    for (int m = 0; m <= 12; ++m) project.ESCP[m] = project.ESC[m] * FactorElektriciteit;
}

void RekenEnergieTapwater(TProjectData& project) {
    for (TTapwaterSysteemData& t : Items(project.TapwSysLijst)) {
        t.EW.Initialize();
        VoorTapwaterToestellen(t, [&](TTapwaterToestel& a) {
            const TEnergiedrager c = a.Energiedrager;
            for (int m = 0; m <= 12; ++m) {
                if (IsNul(a.nWGen[m])) continue;
                const double x = a.EW.GetWaarden(c)[m];
                t.EW.GetWaarden(c)[m] += x;
                project.EW.GetWaarden(c)[m] += x;
            }
        });
    }
    Primair(project, project.EW, project.EWP);
}

// Has no effect; it holds its place in the chain.
void RekenEnergieOverig(TProjectData& /*project*/) {}

void RekenHulpenergieTotalen(TProjectData& project) {
    TMaandWaarden& wh = project.WHaux;
    TMaandWaarden& wc = project.WCaux;
    TMaandWaarden& ww = project.WWaux;
    wh.Initialize(0.0);
    wc.Initialize(0.0);
    ww.Initialize(0.0);
    for (const TVerwarmingSysteemData& s : Items(project.VerwSysLijst)) wh.Add(s.WHaux);
    for (const TKoelSysteemData& s : Items(project.KoelSysLijst)) wc.Add(s.WCaux);
    double tapwater = 0.0;
    for (const TTapwaterSysteemData& t : Items(project.TapwSysLijst)) tapwater += t.WWAux;
    // Hot-water auxiliary energy is spread evenly over the months, not by their length.
    ww[0] = tapwater;
    for (int m = 1; m <= 12; ++m) ww[m] = tapwater / 12.0;
    for (int m = 0; m <= 12; ++m) {
        project.Waux[m] = wc[m] + (wh[m] + ww[m]);
        project.WauxP[m] = project.Waux[m] * FactorElektriciteit;
        project.WHauxP[m] = wh[m] * FactorElektriciteit;
        project.WWauxP[m] = ww[m] * FactorElektriciteit;
        project.WCauxP[m] = wc[m] * FactorElektriciteit;
    }
}

}  // namespace ravelo
