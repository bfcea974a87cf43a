/*
 * Sets each zone's internal heat capacity Cm, its heating and cooling time constants, and the
 * reduction factors for night, weekend and cooling setback. RekenTijdconstanten reads the adjusted
 * February and July transmission and ventilation coefficients, which must be filled beforehand.
 * RekenReductiefactoren reads the tauH that RekenTijdconstanten leaves. Both skip zones without
 * use functions.
 */
#include "calc/time_constants.h"

#include <vector>

#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "model/project.h"

namespace ravelo {

namespace {

// Specific internal heat capacity, kJ/(m²·K).
double SpecifiekeCapaciteit(const TRekenzone& zone) {
    // Per m² of floor area: dwellings by building type, others by floor mass; an unknown class
    // gives 0.
    const TThermischeCapaciteitData& c = *zone.ThermCapaciteitData;
    if (zone.Woningbouw()) {
        switch (c.Bouwtype) {
            case btTraditGemengdZwaar_0: return 450.0;
            case btGemengdLicht_1: return 350.0;
            case btHoutskelet_2: return 80.0;
        }
        return 0.0;
    }
    switch (c.MassaVloerconstr) {
        case mvMinderDan100_0: return 55.0;
        // A closed ceiling screens off part of the floor's mass.
        case mv100tot400_1: return c.GeslotenPlafond ? 110.0 : 180.0;
        case mvMeerDan400_2: return c.GeslotenPlafond ? 180.0 : 360.0;
        case mvBetonkernActiv_3: return 540.0;
    }
    return 0.0;
}

constexpr int Februari = 2;
constexpr int Juli = 7;

// 1 - a x + b x² with a = 0.5, b = 0.075; its minimum lies at x = a / (2 b).
constexpr double ParabolA = 0.5;
constexpr double ParabolB = 0.075;

}  // namespace

// Below x = 3.33 the parabola applies; beyond it, its minimum 1 − 0.25 / 0.3 = 0.167. For 8
// setback hours in 24 at x = 2: (16 + 8 × 0.3) / 24 = 0.767.
double Verlagingsfactor(double uren, double periode, double x) {
    const double parabool = x > ParabolA / (2.0 * ParabolB) ? 1.0 - ParabolA * ParabolA / (4.0 * ParabolB)
                                                             : 1.0 - ParabolA * x + ParabolB * x * x;
    return ((periode - uren) + uren * parabool) / periode;
}

void RekenTijdconstanten(TProjectData& project) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            if (zone.GebrFuncLijst->Count() == 0) continue;
            TThermischeCapaciteitData& c = *zone.ThermCapaciteitData;
            // A Cm entered by hand is kept unless the flat-rate switch is set.
            if (c.CmForfaitair) c.Cm = SpecifiekeCapaciteit(zone) * zone.Ag();
            // kJ/K to Wh/K over W/K gives hours.
            const double hH = zone.TransmissieData->HHtrAdj[Februari] + zone.VentilatieData->HHveAdj[Februari];
            const double hC = zone.TransmissieData->HCtrAdj[Juli] + zone.VentilatieData->HCveAdj[Juli];
            // A zone without heat loss gets a time constant of 0.
            c.tauH = IsNul(hH) ? 0.0 : (c.Cm / 3.6) / hH;
            c.tauC = IsNul(hC) ? 0.0 : (c.Cm / 3.6) / hC;
        }
    }
}

void RekenReductiefactoren(TProjectData& project) {
    std::vector<double> gewichten, urenNacht, dagenH, dagenC;
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            if (zone.GebrFuncLijst->Count() == 0) continue;
            gewichten.clear();
            urenNacht.clear();
            dagenH.clear();
            dagenC.clear();
            // Area-weighted averages of the setback hours and days; a use function without
            // Kentallen counts 0 with its full area.
            for (const TGebrFunc& gf : Items(zone.GebrFuncLijst)) {
                const TGebrFuncKental* kental = gf.Kentallen();
                gewichten.push_back(gf.Ag);
                urenNacht.push_back(kental ? kental->tHhrLow : 0.0);
                dagenH.push_back(kental ? kental->tHdayLow : 0.0);
                dagenC.push_back(kental ? kental->tCdayLow : 0.0);
            }
            const double e = GewogenGemiddelde(urenNacht, gewichten);
            const double f = GewogenGemiddelde(dagenH, gewichten);
            const double g = GewogenGemiddelde(dagenC, gewichten);

            TTransmissieData& t = *zone.TransmissieData;
            const double hTr = t.HHtrAdj[Februari];
            const double hVe = zone.VentilatieData->HHveAdj[Februari];
            double tau = zone.ThermCapaciteitData->tauH;
            const auto hoofd = zone.HoofdGebrFuncType();
            // Outside sleeping functions, the time constant is scaled up by the ratio of total
            // loss to transmission loss.
            if (hoofd && !IsWoonAchtig(*hoofd) && !IsNul(hTr)) tau = (hTr + hVe) / hTr * tau;

            double aNacht = 0.0;
            double aWeekend = 0.0;
            if (!IsNul(tau)) {
                aNacht = Verlagingsfactor(e, 24.0, e / tau);
                // Weekend setback counts days in a week of seven, with its x converted to hours.
                aWeekend = Verlagingsfactor(f, 7.0, 24.0 * f / tau);
            }
            // Cooling is set back on the days without use, to 30 %.
            const double aC = (7.0 - g + 0.3 * g) / 7.0;
            t.AHredNight.Initialize(aNacht);
            t.AHredWknd.Initialize(aWeekend);
            t.ACred.Initialize(aC);
        }
    }
}

}  // namespace ravelo
