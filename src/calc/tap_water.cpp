/*
 * Computes hot tap water demand per calculation zone, splits it over the zone's links to tap-water
 * systems with their emission efficiency and shower heat recovery, and derives each system's
 * distribution efficiency and input. RekenTapwaterBehoefte fixes the order: zone demand QWnd
 * first, then BepaalKoppeling per link, whose shares are summed into the system's QWem and QWNd,
 * and last BepaalDistributie per system, which reads the finished QWem. Monthly arrays use index 0
 * for the year and 1 to 12 for the months.
 */
#include "calc/tap_water.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "calc/climate.h"
#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "model/characteristics.h"
#include "model/project.h"

namespace ravelo {

namespace {

// Tap line efficiency of the bathroom line, by TLengteUittap.
constexpr std::array<double, 8> NuitBadkamer = {1.0, 0.95, 0.9, 0.86, 0.82, 0.78, 0.75, 0.72};

// Tap line efficiency of the kitchen line, by TDin and TLengteUittap.
constexpr std::array<std::array<double, 8>, 3> NuitKeuken = {{
    {1.0, 0.86, 0.75, 0.67, 0.6, 0.55, 0.5, 0.46},
    {1.0, 0.79, 0.65, 0.55, 0.48, 0.43, 0.38, 0.35},
    {1.0, 0.69, 0.53, 0.43, 0.36, 0.31, 0.27, 0.24},
}};

// Pipe materials; index 0 is water, also used for the water inside every pipe.
constexpr std::array<double, 8> SoortelijkeWarmte = {4190, 390, 1470, 2300, 1600, 1088, 1730, 1800};  // J/(kg·K)
constexpr std::array<double, 8> Dichtheid = {1000, 8900, 935, 930, 1390, 1550, 900, 925};          // kg/m³

// Yearly loss per metre of circulation pipe, simple method [MJ/m], by diameter class and
// insulated (1) or not (0).
constexpr std::array<std::array<double, 2>, 6> VerliesPerMeter = {{
    {770, 312}, {857, 348}, {1020, 399}, {1377, 513}, {1665, 607}, {1985, 715},
}};

// Heat loss coefficient of circulation pipe, extended method [W/(m·K)], by diameter class and
// insulation thickness class.
constexpr std::array<std::array<double, 5>, 6> UCirculatie = {{
    {0.407, 0.165, 0.136, 0.114, 0.106},
    {0.453, 0.184, 0.154, 0.136, 0.124},
    {0.539, 0.211, 0.174, 0.154, 0.138},
    {0.728, 0.271, 0.219, 0.189, 0.169},
    {0.88, 0.321, 0.256, 0.219, 0.194},
    {1.049, 0.378, 0.299, 0.253, 0.223},
}};

// A class index outside its table counts as no contribution: the pipe lists are working data
// without an input screen, so nothing else keeps their codes in range.
template <class Tabel>
double Opzoeken(const Tabel& tabel, int i) {
    return i >= 0 && i < static_cast<int>(tabel.size()) ? tabel[static_cast<size_t>(i)] : 0.0;
}

// Two-level lookup: an outer index out of range yields 0.0 before the inner row is touched.
template <class Tabel>
double Opzoeken(const Tabel& tabel, int i, int j) {
    if (i < 0 || i >= static_cast<int>(tabel.size())) return 0.0;
    return Opzoeken(tabel[static_cast<size_t>(i)], j);
}

// The zone's yearly demand goes to qwnd[0], and each month gets its share in proportion to
// tMaand[m] / tMaand[0]. For a dwelling with Ag 100 and Nwoon 1 the year is 3081 × (1 + 1.28) =
// 7024.68. Otherwise each use function adds QWndSpec × Ag, and one without Kentallen adds nothing.
void BepaalZonebehoefte(TRekenzone& zone) {
    TMaandWaarden& qwnd = zone.TapwaterData->QWnd;
    qwnd.Initialize(0.0);
    double jaar = 0.0;
    if (zone.Woningbouw()) {
        const double f = zone.HoofdGebrFuncType() == gfLogiesNietInGebouw_15 ? 1540.0 : 3081.0;
        jaar = f * (0.01 * zone.Ag() + 1.28 * zone.Nwoon);
    } else {
        for (const TGebrFunc& gf : Items(zone.GebrFuncLijst)) {
            const TGebrFuncKental* k = gf.Kentallen();
            if (k) jaar += k->QWndSpec * gf.Ag;
        }
    }
    qwnd[0] = jaar;
    for (int m = 1; m <= 12; ++m) qwnd[m] = jaar * tMaand[m] / tMaand[0];
}

// Configuration factor of the shower heat recovery; a type outside the four cases gives 0, which
// makes the recovered heat zero.
double ConfiguratieFactor(TTypeDWTW type) {
    switch (type) {
        case tdKoudepoortEnInlaat_0: return 1.0;
        case tdKoudepoort_1: return 0.85;
        case tdInlaat_2:
        case tdCollectief_3: return 0.75;
    }
    return 0.0;
}

// Fills one zone-to-system link: emission efficiency nWemZiSi, share FWZiSi of the zone demand,
// the linked demand QWndZiSi and the heat QWrcd recovered from shower water.
void BepaalKoppeling(const TRekenzone& zone, TTapwaterZoneSystData& koppeling) {
    const TTapwaterSysteemData& sys = *koppeling.TapwSys;
    const TAfgifteTapwData& a = *sys.AfgifteData;
    if (zone.Woningbouw()) {
        double badkamer = 0.86;
        double keuken = a.Din == dinGroterDan10_2 ? 0.36 : 0.48;
        if (a.MethodeAuitg) {
            badkamer = Opzoeken(NuitBadkamer, a.LengteUittapBadk);
            keuken = Opzoeken(NuitKeuken, a.Din, a.LengteUittapKeuken);
        }
        switch (a.WoonTapw) {
            case wtBeide_0:
                // Kitchen and bathroom are weighted 20/80 on the reciprocal: 0.48 and 0.86 give 1
                // / (0.4167 + 0.9302) = 0.742.
                koppeling.nWemZiSi = 1.0 / (0.2 / keuken + 0.8 / badkamer);
                koppeling.FWZiSi = 1.0;
                break;
            case wtKeuken_1:
                koppeling.nWemZiSi = keuken;
                koppeling.FWZiSi = 0.2;
                break;
            case wtBadk_2:
                koppeling.nWemZiSi = badkamer;
                koppeling.FWZiSi = 0.8;
                break;
        }
    } else {
        const double ag = zone.Ag();
        // Non-dwellings share by the floor area of the link within the zone; a zone with no area
        // gives the whole demand to the link.
        koppeling.FWZiSi = IsNul(ag) ? 1.0 : koppeling.AgZiSi / ag;
        koppeling.nWemZiSi = a.LeidBinnen3m ? 1.0 : 0.8;
    }
    const TMaandWaarden& qwnd = zone.TapwaterData->QWnd;
    for (int m = 0; m <= 12; ++m) koppeling.QWndZiSi[m] = qwnd[m] * koppeling.FWZiSi;
    // Cleared before the early return, so a link without shower heat recovery recovers nothing.
    koppeling.QWrcd.Initialize(0.0);

    const TDoucheWTWData& douche = *sys.DoucheWTWData;
    if (!douche.Aanwezig) return;
    koppeling.CWshrcdT = 0.9;
    // The lowest CWndsh of the use functions, starting from 1, so a zone whose functions have no
    // Kentallen leaves it at 1.
    double cwndsh = 1.0;
    for (const TGebrFunc& gf : Items(zone.GebrFuncLijst))
        if (const TGebrFuncKental* k = gf.Kentallen()) cwndsh = std::min(cwndsh, k->CWndsh);
    koppeling.CWndsh = cwndsh;
    koppeling.CWshrcdconf = ConfiguratieFactor(douche.TypeDWTW);
    for (int m = 0; m <= 12; ++m)
        koppeling.QWrcd[m] = koppeling.CWshrcdconf * koppeling.CWndsh * koppeling.QWndZiSi[m] * douche.nWshRcd *
                             koppeling.CWshrcdT;
}

// Flat-rate distribution efficiency: 1 when nothing is delivered, otherwise by insulation class
// from the dwelling or the other table; a class outside the table gives 0.
double ForfaitairRendement(TLevering levering, TIsolatieLeidingenDistrSys isolatie) {
    if (levering == vlGeen_2) return 1.0;
    static constexpr std::array<double, 3> Woon = {0.4, 0.6, 0.7};
    static constexpr std::array<double, 3> Overig = {0.25, 0.4, 0.5};
    return Opzoeken(levering == vlWoon_0 ? Woon : Overig, isolatie);
}

// Yearly loss of the circulation pipes (MJ), refilling the off-time loss of every segment.
double Leidingverlies(TDistributieTapwData& d, const TTapwCollectiefSysteemData& c) {
    constexpr double kwartPi = std::numbers::pi / 4.0;
    const int n = d.AantalLeidingdelen();
    // Cleared first, then one entry is added per segment in order, zeros included, so the list
    // lines up with the segments.
    d.ClearQWdisLsOffj();
    double verlies = 0.0;
    for (int j = 0; j < n; ++j) {
        const double lj = d.GetLj(j);
        const double dT = d.TWcirc - d.GetTWambj(j);
        double stilstand = 0.0;
        // Only when circulation is switched off does the heat held in the wall (specific heat ×
        // density × annulus π/4 (duit² − din²) × length) and in the water inside count, times dT,
        // times 365, times 1e-6 from J to MJ.
        if (!d.CircSysAltijdAan) {
            const int mat = d.GetLeidingMat(j);
            const double din = d.GetDinj(j);
            const double duit = d.GetDuitj(j);
            const double wand =
                Opzoeken(SoortelijkeWarmte, mat) * Opzoeken(Dichtheid, mat) * lj * (duit * duit - din * din) * kwartPi;
            const double water = din * din * lj * SoortelijkeWarmte[0] * Dichtheid[0] * kwartPi;
            stilstand = (wand + water) * dT * 365.0 * 1e-6;
        }
        d.AddQWdisLsOffj(stilstand);
        // Simple method: the table's yearly loss per metre times length and Fon.
        if (d.MethodeDistr == dtEenvoudig_1) {
            verlies += Opzoeken(VerliesPerMeter, d.GetMiddellijn(j), d.GetIsodikte(j)) * lj * d.Fon + stilstand;
        } else {
            // Extended method: lj × U × dT × Fon × k / Fx, with k 13.219 when a delivery set is
            // present and tMaand[0] otherwise; a zero Fx leaves only the off-time loss.
            const double k = c.Afleverset ? 13.219 : tMaand[0];
            const double u = Opzoeken(UCirculatie, d.GetMiddellijn(j), d.GetIsodikte(j));
            const double circulatie = IsNul(d.Fx) ? 0.0 : lj * u * dT * d.Fon * k / d.Fx;
            verlies += circulatie + stilstand;
        }
    }
    return verlies;
}

void BepaalDistributie(TTapwaterSysteemData& sys) {
    sys.QWdis.Initialize(0.0);
    // An individual system has no distribution loss: efficiency 1 and input equal to emission.
    if (sys.IsIndividueel()) {
        sys.nWdis.Initialize(1.0);
        sys.QWdis.Assign(sys.QWem);
        return;
    }
    TDistributieTapwData& d = *sys.DistributieData;
    const TTapwCollectiefSysteemData& c = *sys.CollectiefSysteemData;
    d.nWdisDist = 1.0;
    d.nWdisConv = 1.0;
    // A delivery set lowers the conversion efficiency, to 0.85 with a coupled low-temperature
    // heating system and to 0.75 otherwise.
    if (c.Afleverset) d.nWdisConv = c.GekoppeldVerwSys && c.GekoppeldVerwSys->TemperatuurNiveau == tnLT_0 ? 0.85 : 0.75;
    if (d.MethodeDistr == dtForfaitair_0) {
        d.nWdisIntExt = ForfaitairRendement(sys.TapwLevering, d.IsolatieDistrLeid);
        // No pipes are computed, so no loss of an earlier method lingers for the pump.
        sys.QWdisIntExtAn = 0.0;
    } else {
        const double verlies = Leidingverlies(d, c);
        sys.QWdisIntExtAn = verlies;
        const double totaal = verlies + sys.QWem[0];
        // The share of emission in emission plus pipe loss, passed to AfkappenStap with step 0.05;
        // for example, 8000 demand and 2000 loss give 0.8.
        d.nWdisIntExt = IsNul(totaal) ? 0.0 : AfkappenStap(sys.QWem[0] / totaal, 0.05);
    }
    const double nwdis = d.nWdisIntExt * d.nWdisConv * d.nWdisDist;
    sys.nWdis.Initialize(nwdis);
    // Without demand (or with an efficiency truncated to zero) there is nothing to distribute.
    if (IsNul(nwdis)) return;
    for (int m = 0; m <= 12; ++m) sys.QWdis[m] = sys.QWem[m] / nwdis;
}

}  // namespace

// Only zones with use functions get their demand recomputed. System sums are reset before the
// links add to them, so a system linked to several zones carries their total, and distribution
// runs last on complete sums.
void RekenTapwaterBehoefte(TProjectData& project) {
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst))
        for (TRekenzone& zone : Items(k.RekenzoneLijst))
            if (zone.GebrFuncLijst->Count() > 0) BepaalZonebehoefte(zone);

    for (TTapwaterSysteemData& sys : Items(project.TapwSysLijst)) {
        sys.QWem.Initialize(0.0);
        sys.QWNd.Initialize(0.0);
    }
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            for (TTapwaterZoneSystData& koppeling : Items(zone.TapwaterData->TapwSysLijst)) {
                // A link whose system is gone serves nothing.
                if (!koppeling.TapwSys) continue;
                BepaalKoppeling(zone, koppeling);
                TTapwaterSysteemData& sys = *koppeling.TapwSys;
                for (int m = 0; m <= 12; ++m) {
                    // Emission input: linked demand over emission efficiency, less the recovered
                    // shower heat.
                    sys.QWem[m] += koppeling.QWndZiSi[m] / koppeling.nWemZiSi - koppeling.QWrcd[m];
                    sys.QWNd[m] += koppeling.QWndZiSi[m];
                }
            }
        }
    }
    for (TTapwaterSysteemData& sys : Items(project.TapwSysLijst)) BepaalDistributie(sys);
}

}  // namespace ravelo
