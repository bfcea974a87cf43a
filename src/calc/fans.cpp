/*
 * Works out, for each ventilation system, the monthly mechanical air flows and the fan power,
 * spreads that power over the zones the system serves, and adds the fan electricity into the
 * project's EV and its primary-energy form EVP. RekenVentilatoren drives the run: for each system
 * with a delivery it sets the recirculation share and the flows, then takes the dwelling rule or
 * the utility rule for the power, then calls Verdeel. RekenMechanischeDebieten must run before
 * RekenWoning, because RekenWoning reads qveMechH. In dwellings, zones are shared by floor area;
 * in utility buildings, by each zone's flat-rate power.
 */
#include "calc/fans.h"

#include <algorithm>
#include <cmath>

#include "calc/climate.h"
#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "model/project.h"

namespace ravelo {

namespace {

// Gives 0 when IsNul judges the divisor zero, so an empty flow or an efficiency of 0 turns into 0
// and not into an infinite or NaN value.
double Quotient(double teller, double noemer) { return IsNul(noemer) ? 0.0 : teller / noemer; }

// Splits each month's flow by system type: every type gets the recirculated part, only B and D get
// supply, only C and D get exhaust. Example with qH = 100, frecirc = 0.2 and type D: 20
// recirculated, 80 supply and 80 exhaust, so qveMechH is 180.
void RekenMechanischeDebieten(const TVentilatieSysteemData& s, TVentilatorSysteemData& f) {
    const TVentilatieSysteem type = s.VentSys();
    const bool toevoer = type == vsB_MechToeNatAf_1 || type == vsD_MechToeMechAf_3;
    const bool afvoer = type == vsC_NatToeMechAf_2 || type == vsD_MechToeMechAf_3;
    // The loop below writes supply and exhaust only under a condition, so zeroing first keeps the
    // parts a type lacks at 0.
    for (TMaandWaarden* w : {&f.qveMechToeH, &f.qveMechAfH, &f.qveMechCircH, &f.qveMechH, &f.qveMechToeC,
                             &f.qveMechAfC, &f.qveMechCircC, &f.qveMechC})
        w->Initialize(0.0);
    for (int m = 1; m <= 12; ++m) {
        // Only the heating flow is scaled by fTerugRegel; the cooling flow below is not.
        const double qH = s.fTerugRegel * (s.qveSysH[m] + s.qveVerbrH[m]);
        const double qC = s.qveSysC[m] + s.qveVerbrC[m];
        f.qveMechCircH[m] = qH * s.frecirc;
        f.qveMechCircC[m] = qC * s.frecirc;
        if (toevoer) {
            f.qveMechToeH[m] = qH * (1.0 - s.frecirc);
            f.qveMechToeC[m] = qC * (1.0 - s.frecirc);
        }
        if (afvoer) {
            f.qveMechAfH[m] = qH * (1.0 - s.frecirc);
            f.qveMechAfC[m] = qC * (1.0 - s.frecirc);
        }
        f.qveMechH[m] = f.qveMechToeH[m] + f.qveMechAfH[m] + f.qveMechCircH[m];
        f.qveMechC[m] = f.qveMechToeC[m] + f.qveMechAfC[m] + f.qveMechCircC[m];
    }
    // Totals are taken once all twelve months are filled.
    for (TMaandWaarden* w : {&f.qveMechToeH, &f.qveMechAfH, &f.qveMechCircH, &f.qveMechH, &f.qveMechToeC,
                             &f.qveMechAfC, &f.qveMechCircC, &f.qveMechC})
        w->CalcTotaal();
}

// Dwellings: the power follows the mechanical flow of the month. False when the system moves no
// air mechanically.
bool RekenWoning(const TProjectData& project, const TVentilatieSysteemData& s, TVentilatorSysteemData& f) {
    f.fTPeff = s.fT;
    // The peak month is the reference, so the ratio qveMechH[i] / m in the monthly loop stays
    // between 0 and 1.
    const double m = f.qveMechH.MaxMaandWaarde();
    if (IsNul(m)) {
        // No fan runs: a power of an earlier state of the project would be written with it.
        f.Pnom = 0.0;
        f.fSFP = 0.0;
        f.f_Peff.Initialize(0.0);
        return false;
    }
    if (project.VentilatorenForfaitair) {
        f.fSFP = f.Gelijkstroom ? 1.1 : 2.0;
        // Flat-rate power is the specific power times the peak flow, divided by fTPeff. Example:
        // Gelijkstroom, m = 0.1 and fT = 1 give Pnom 0.11.
        f.Pnom = Quotient(f.fSFP * m, f.fTPeff);
    } else {
        f.Pnom = 0.0;
        // Each fan's entered power is rounded before it is multiplied by its count.
        for (const TVentilator& v : Items(f.VentilatorenLijst)) f.Pnom += AfrondenReeks(true, v.Pnom) * v.Aantal;
    }
    for (int i = 1; i <= 12; ++i) {
        // The month's power is the nominal power scaled by fregH, by 0.58 and by the flow relative
        // to the peak. Example: half the peak flow with fregH 1 gives 0.29 × Pnom.
        f.f_Peff[i] = s.fregH[i] * 0.58;
        f.Peff[i] = f.f_Peff[i] * (f.qveMechH[i] / m) * f.Pnom;
    }
    // Only f_Peff gets its total here; RekenVentilatoren totals Peff after this returns.
    f.f_Peff.CalcTotaal();
    return true;
}

double SpecifiekVermogen(const TRekenzone& zone, TVentilatieSysteem type) {
    // Extra circulation gives 3.0 whatever the system type; the return after the switch covers any
    // value outside the listed cases.
    if (zone.VentilatorData->ExtraCirculatie) return 3.0;
    switch (type) {
        case vsA_NatToeNatAf_0: return 0.0;
        case vsC_NatToeMechAf_2: return 1.2;
        case vsB_MechToeNatAf_1:
        case vsD_MechToeMechAf_3: return zone.KoelingData->Gekoeld() ? 3.0 : 2.0;
        case vsX_Anders_4: return 3.0;
    }
    return 3.0;
}

// Gives the factor e used in U × I × e: 1 for direct current, the power factor for single phase,
// and √3 times the power factor for three phase.
double MotorArbeidsfactor(const TVentilator& v) {
    switch (v.VentilatorMotorkeuze) {
        case mkGelijkstroom_0: return 1.0;
        case mkEenFaseWissel_1: return v.Arbeidsfactor;
        case mkDraaistroom_2: return std::sqrt(3.0) * v.Arbeidsfactor;
    }
    return 0.0;
}

// Nominal power of one fan, from its absorbed power and motor efficiency unless it was entered.
void RekenVentilatorPnom(TVentilator& v) {
    // The flat-rate efficiency is set even when the power is entered, and nElwerk is reset so a
    // value from an earlier method does not stay.
    v.nElforf = MotorRendement(v.InstallJaarNa2005, v.Pas);
    v.nElwerk = 0.0;
    double rendement = 0.0;
    switch (v.RekenType) {
        case rtPnomBekend_0: return;
        case rtNelmWerk_2:
            v.e = MotorArbeidsfactor(v);
            // Measured efficiency is the absorbed power over U × I × e, truncated to a step of
            // 0.025. Example: 400 / (230 × 2.5 × 0.9) = 0.773 becomes 0.75. When the product is 0,
            // nElwerk stays 0 and the max picks the flat rate.
            if (!IsNul(v.Uelm * v.I * v.e)) v.nElwerk = AfkappenStap(v.Pas / (v.Uelm * v.I * v.e), 0.025);
            rendement = std::max(v.nElwerk, v.nElforf);
            break;
        case rtNelmForf_1: rendement = v.nElforf; break;
    }
    // An unlisted RekenType leaves the efficiency at 0, and Quotient then gives Pnom 0.
    v.Pnom = Quotient(v.Pas, rendement);
}

void RekenUtiliteit(TProjectData& project, const TVentilatieSysteemData& s, TVentilatorSysteemData& f) {
    f.PeffForf = 0.0;
    // The zones' flat-rate power is computed even when fans are entered, because Verdeel shares
    // the power by PeffForf.
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        // Zones are matched to the system by pointer identity.
        if (k.VentSys() != &s) continue;
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            TVentilatorData& z = *zone.VentilatorData;
            z.fSEFP = SpecifiekVermogen(zone, s.VentSys());
            z.PeffForf = zone.VentilatieData->qvInst * z.fSEFP;
            f.PeffForf += z.PeffForf;
        }
    }
    if (project.VentilatorenForfaitair) {
        for (int m = 1; m <= 12; ++m) f.Peff[m] = f.PeffForf;
        return;
    }
    f.Pnom = 0.0;
    double peff = 0.0;
    for (TVentilator& v : Items(f.VentilatorenLijst)) {
        v.fRegfan = FRegFan(s.fTerugRegel, v.VentilatorRegeling);
        RekenVentilatorPnom(v);
        f.Pnom += v.Aantal * v.Pnom;
        // Example: 2 fans of 500 W with fRegfan 0.65 give 2 × 500 × 0.8 × 0.65 = 520.
        v.Peff = v.Aantal * v.Pnom * 0.8 * v.fRegfan;
        peff += v.Peff;
    }
    // The sum is rounded once, not fan by fan, and the same value goes to every month.
    const double peffReeks = AfrondenReeks(true, peff);
    for (int m = 1; m <= 12; ++m) f.Peff[m] = peffReeks;
}

void WisZones(TProjectData& project, const TVentilatieSysteemData& s) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        if (k.VentSys() != &s) continue;
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            zone.VentilatorData->PeffZone.Initialize(0.0);
            zone.VentilatorData->EVel.Initialize(0.0);
        }
    }
}

// Spreads the system's power over the zones it serves and gives each its fan electricity.
void Verdeel(TProjectData& project, const TVentilatieSysteemData& s, TVentilatorSysteemData& f) {
    // With no served area the function returns before touching f.EVel or any zone.
    double a = 0.0;
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst))
        if (k.VentSys() == &s) a += k.Agverw();
    if (IsNul(a)) return;
    f.EVel.Initialize(0.0);
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        if (k.VentSys() != &s) continue;
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            TVentilatorData& z = *zone.VentilatorData;
            z.PeffZone.Initialize(0.0);
            for (int m = 1; m <= 12; ++m) {
                // Example of the dwelling share: Peff 60, zone Ag 40 and a = 120 give 20. Under
                // the utility rule with PeffForf 0, or for any other delivery, PeffZone stays at
                // the 0 set above.
                if (s.VentLevering == vlWoon_0) z.PeffZone[m] = f.Peff[m] * zone.Ag() / a;
                else if (s.VentLevering == vlUtiliteit_1 && !IsNul(f.PeffForf))
                    z.PeffZone[m] = f.Peff[m] * z.PeffForf / f.PeffForf;
                // Electricity is power × month length × the zone's fT.
                z.EVel[m] = z.PeffZone[m] * tMaand[m] * zone.VentilatieData->fT;
                f.EVel[m] += z.EVel[m];
            }
            z.PeffZone.CalcTotaal();
            z.EVel.CalcTotaal();
        }
    }
    f.EVel.CalcTotaal();
}

}  // namespace

double MotorRendement(bool installJaarNa2005, double pas) {
    struct Klasse {
        double tot;  // W, not included
        double na2005, ervoor;
    };
    static constexpr Klasse Klassen[] = {
        {1000, 0.7, 0.65},     {2000, 0.75, 0.7},    {4000, 0.8, 0.75},    {10000, 0.85, 0.8},
        {30000, 0.875, 0.85},  {60000, 0.9, 0.875},  {100000, 0.925, 0.9},
    };
    // The first class whose upper bound exceeds pas wins. Example: 1500 W after 2005 gives 0.75;
    // 100 000 W or more falls through to the last return.
    for (const Klasse& k : Klassen)
        if (pas < k.tot) return installJaarNa2005 ? k.na2005 : k.ervoor;
    return installJaarNa2005 ? 0.95 : 0.925;
}

double FRegFan(double fTerugRegel, TVentilatorReg regeling) {
    // Columns: throttle, blade pitch, speed control, inlet vanes.
    static constexpr double Tabel[3][4] = {
        {0.95, 0.75, 0.65, 0.75},  // above 0.6 up to 0.8
        {0.9, 0.65, 0.45, 0.65},   // above 0.4 up to 0.6
        {0.85, 0.6, 0.35, 0.6},    // 0.4 or less
    };
    // A value within NulTolerantie of 0.8 does not count as above it, so exactly 0.8 goes into the
    // first row.
    if (regeling == vrGeen_0 || IsGroter(fTerugRegel, 0.8, NulTolerantie)) return 1.0;
    // Regeling ordinals 1 to 4 map to columns 0 to 3; any other value gives 1.0. Example:
    // fTerugRegel 0.5 with ordinal 3 gives row 1, column 2, so 0.45.
    const int kolom = static_cast<int>(regeling) - 1;
    if (kolom < 0 || kolom > 3) return 1.0;
    const int rij = IsGroter(fTerugRegel, 0.6, NulTolerantie) ? 0 : IsGroter(fTerugRegel, 0.4, NulTolerantie) ? 1 : 2;
    return Tabel[rij][kolom];
}

void RekenVentilatoren(TProjectData& project) {
    for (TVentilatieSysteemData& s : Items(project.VentSysLijst)) {
        // Systems with no delivery are not touched here and are left out of the sum below.
        if (s.VentLevering == vlGeen_2) continue;
        TVentilatorSysteemData& f = *s.Ventilatoren;
        f.Peff.Initialize(0.0);
        f.EVel.Initialize(0.0);
        // The recirculation share is the recirculated installed flow over the sum of the four
        // installed flows, and 0 when that sum is 0.
        s.frecirc = Quotient(s.qveInstRecirc, s.qveInst1a + s.qveInst1b + s.qveInst1c + s.qveInst1d);
        RekenMechanischeDebieten(s, f);
        if (s.VentLevering == vlWoon_0) {
            // Without mechanical flow no fan runs: the zones' power and energy of an earlier
            // state of the project would otherwise stay.
            if (!RekenWoning(project, s, f)) {
                WisZones(project, s);
                continue;
            }
        } else if (s.VentLevering == vlUtiliteit_1) {
            RekenUtiliteit(project, s, f);
        }
        // A system that serves both kinds of zone gets no power by either rule.
        f.Peff.CalcTotaal();
        // Verdeel reads the monthly Peff written by the rule above.
        Verdeel(project, s, f);
    }

    project.EV.Initialize(0.0);
    for (const TVentilatieSysteemData& s : Items(project.VentSysLijst))
        if (s.VentLevering != vlGeen_2)
            for (int m = 1; m <= 12; ++m) project.EV[m] += s.Ventilatoren->EVel[m];
    project.EV.CalcTotaal();
    // The primary factor for electricity depends on whether the NVN7125 calculation is on.
    const double factor = PrimaireEnergieFactor(edElektr_0, project.NVN7125->BerekeningNVN7125);
    for (int m = 1; m <= 12; ++m) project.EVP[m] = project.EV[m] * factor;
    project.EVP.CalcTotaal();
}

}  // namespace ravelo
