#include "calc/heat_emission.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "calc/climate.h"
#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "model/project.h"

namespace ravelo {

namespace {

// Emission efficiency by emitter type; columns: rooms below 8 m with a mean emitter temperature
// up to 50 °C, the same above 50 °C, rooms of 8 m and higher.
constexpr std::array<std::array<double, 3>, 10> AfgifteRendementen = {{
    {1.0, 1.0, 0.95},    // local heaters
    {1.0, 0.95, 0.85},   // radiators, outer wall with at least 25 % glazing
    {0.95, 0.9, 0.8},    // radiators, outer wall with less glazing
    {0.95, 0.9, 0.8},    // radiators before glazing, with screen
    {0.9, 0.85, 0.75},   // radiators before glazing, without screen
    {1.0, 0.95, 0.85},   // radiators on an inner wall or window
    {1.0, 1.0, 0.95},    // floor or wall heating, outer wall with at least 25 % glazing
    {0.95, 0.95, 0.95},  // floor or wall heating, outer wall with less glazing
    {1.0, 1.0, 0.95},    // floor or wall heating, inner wall
    {0.95, 0.95, 0.85},  // air heating
}};

double AfgifteRendement(const TAfgifteSysteem& s) {
    if (s.AfgifteType == asKwaliteit_10) return AfkappenStap(s.nHemAfgSys, 0.05);
    const int type = s.AfgifteType;
    if (type < 0 || type >= static_cast<int>(AfgifteRendementen.size())) return 0.0;
    const int kolom = !s.KleinerDan8m ? 2 : (s.TEmAvgGroterDan50 ? 1 : 0);
    return AfgifteRendementen[static_cast<std::size_t>(type)][static_cast<std::size_t>(kolom)];
}

// Collective dwelling heating without individual metering, and heating without individual
// control, lower the emission efficiency of dwellings.
double WoningCorrectie(double rendement, const TVerwarmingSysteemData* sys) {
    if (!sys) return rendement;
    if (!sys->IndivdueelSys && !sys->IndivBemetering) rendement -= 0.1;
    if (!sys->IndividueleRegeling) rendement *= 0.8;
    return rendement;
}

// Emission skips a zone without use functions; its emitted heat is then that of an earlier
// state of the project and must not be distributed.
bool MetAfgifte(const TRekenzone& zone) { return zone.GebrFuncLijst->Count() > 0; }

template <class Lijst, class F>
double Gemiddelde(const Lijst& lijst, F&& waarde) {
    if (lijst.Count() == 0) return 0.0;
    double som = 0.0;
    for (auto& item : Items(lijst)) som += waarde(item);
    return som / lijst.Count();
}

void RekenAfgifte(TKlimatiseringsZoneData& klimzone, TRekenzone& zone) {
    TVerwarmingData& v = *zone.VerwarmingData;
    for (int m = 1; m <= 12; ++m) v.QHAhu[m] = v.LBK->QHnd[m] * v.fHnd[m];
    v.QHAhu.CalcTotaal();

    const bool woning = zone.Woningbouw();
    TAfgifteVerwData& afgifte = *v.AfgifteData;
    const double rendement = Gemiddelde(*afgifte.Verdiepingen, [&](TAfgifteVerwPerVerdiepingData& verd) {
        verd.nHemPerVerd = Gemiddelde(*verd.AfgifteSysLijst, [&](TAfgifteSysteem& s) {
            const double tabel = AfgifteRendement(s);
            const double gebruikt = woning ? WoningCorrectie(tabel, klimzone.VerwSys()) : tabel;
            // A declared efficiency is input: it keeps its own value, or a second run would
            // correct it again.
            s.nHemAfgSys = s.AfgifteType == asKwaliteit_10 ? tabel : gebruikt;
            return gebruikt;
        });
        return verd.nHemPerVerd;
    });
    afgifte.nHem.Initialize(AfkappenStap(rendement, 0.01));
    for (int m = 0; m <= 12; ++m) v.QHem[m] = IsNul(afgifte.nHem[m]) ? 0.0 : v.QHnd[m] / afgifte.nHem[m];
}

// ---------------------------------------------------------------------------------------------
// Distribution losses of systems that also serve non-residential zones

enum class Transport { water, lucht, lokaal };

Transport Groep(TWarmteKoudeTransport t) {
    switch (t) {
        case wktWater_0:
        case wktWaterEnLucht_1: return Transport::water;
        case wktLucht_2:
        case wktMengenLucht_4: return Transport::lucht;
        default: return Transport::lokaal;
    }
}

// Heat loss factor e by (individual control R, insulated pipes I, coolant M), indexed
// R I M = 111, 110, 101, 100, 011, 010, 001, 000; cold loss factor d by (coolant of the cooling
// system), indexed with, without.
struct VerliesRij {
    Transport warmte;
    bool koeling;
    std::optional<TWarmteKoudeTransport> koude;  // any when empty
    std::array<double, 8> e;
    std::array<double, 2> d;
};

constexpr std::array<VerliesRij, 10> VerliesTabel = {{
    {Transport::water, true, wktWater_0, {0.05, 0.13, 0.13, 0.21, 0.13, 0.21, 0.18, 0.26}, {0.05, 0.06}},
    {Transport::water, true, wktWaterEnLucht_1, {0.05, 0.13, 0.13, 0.21, 0.05, 0.13, 0.13, 0.21}, {0.06, 0.07}},
    {Transport::water, true, wktLucht_2, {0.05, 0.13, 0.13, 0.21, 0.17, 0.25, 0.25, 0.33}, {0.06, 0.06}},
    {Transport::water, false, std::nullopt, {0.0, 0.08, 0.1, 0.18, 0.17, 0.25, 0.25, 0.33}, {0.0, 0.0}},
    {Transport::lucht, true, wktWater_0, {0.09, 0.09, 0.13, 0.13, 0.09, 0.09, 0.13, 0.13}, {0.05, 0.06}},
    {Transport::lucht, true, wktWaterEnLucht_1, {0.09, 0.09, 0.13, 0.13, 0.09, 0.09, 0.13, 0.13}, {0.06, 0.07}},
    {Transport::lucht, true, wktLucht_2, {0.04, 0.04, 0.08, 0.08, 0.39, 0.39, 0.43, 0.43}, {0.01, 0.01}},
    {Transport::lucht, true, wktMengenLucht_4, {}, {}},
    {Transport::lucht, false, std::nullopt, {0.04, 0.04, 0.08, 0.08, 0.34, 0.34, 0.38, 0.38}, {0.0, 0.0}},
    {Transport::lokaal, false, std::nullopt, {}, {}},
}};

struct Verliesfactoren {
    double e = 0.0, d = 0.0;
};

// Combinations without a row (water heating with local or mixed-air cooling, air heating with
// local cooling) lose nothing.
Verliesfactoren ZoekVerliesfactoren(const TKlimatiseringsZoneData& z, const TVerwarmingSysteemData& s) {
    const Transport warmte = Groep(z.KeuzeWarmtetransport);
    const bool koeling = z.KoelingAanwezig();
    const bool r = s.IndividueleRegeling;
    const bool i = s.GeisoleerdeLeidingen;
    const bool m = z.KeuzeWarmtetransport == wktWater_0 && s.Koelmiddel;
    const bool cm = koeling && z.KoelSys()->Koelmiddel;
    for (const VerliesRij& rij : VerliesTabel) {
        if (rij.warmte != warmte) continue;
        if (warmte != Transport::lokaal && rij.koeling != koeling) continue;
        if (rij.koude && *rij.koude != z.KeuzeKoudetransport) continue;
        const int index = (r ? 0 : 4) + (i ? 0 : 2) + (m ? 0 : 1);
        return {rij.e[static_cast<std::size_t>(index)], rij.d[cm ? 0 : 1]};
    }
    return {};
}

// Internal distribution efficiency of a system that serves dwellings only.
double WoningDistributie(const TKlimatiseringsZoneData& z, const TVerwarmingSysteemData& s) {
    const TWarmteKoudeTransport w = z.KeuzeWarmtetransport;
    const bool water = w == wktWater_0 || w == wktWaterEnLucht_1;
    const bool ht = s.TemperatuurNiveau == tnHT_1;
    double o = water && ht && s.OngeisoleerdeVerdelerVerzamelaar ? 0.95 : 1.0;
    if (s.IndivdueelSys && (w == wktWaterEnLucht_1 || w == wktLucht_2)) {
        if (s.InblGevelGeisoleerdeKanalen) o = 0.95;
        if (s.InblGevelOngeisoleerdeKanalen) o = 0.8;
    }
    // Pipes through a crawl space (individual) or an unheated space inside the building (collective).
    double t = 1.0;
    const bool individueelWater = s.IndivdueelSys && water;
    const bool geisoleerd = individueelWater ? s.GeisoleerdeLeidingenKruipruimte
                                             : !s.IndivdueelSys && s.GeisoleerdeLeidingenBinnenOnverwRuimte;
    const bool ongeisoleerd = individueelWater ? s.OngeisoleerdeLeidingenKruipruimte
                                               : !s.IndivdueelSys && s.OngeisoleerdeLeidingenBinnenOnverwRuimte;
    if (geisoleerd && ht) t = 0.95;
    if (ongeisoleerd) t = ht ? 0.85 : 0.9;
    const double b = s.BuffervatBuitenVerwRuimte ? 0.03 : 0.0;
    return o * t - b;
}

// Water temperature of buried building-bound heat pipes, January to December.
constexpr std::array<double, 13> ThetaWater = {0.0,  54.8, 50.0, 46.4, 41.4, 33.4, 28.0,
                                               25.2, 25.2, 30.8, 37.4, 45.8, 52.0};

// Heat loss coefficient of the buried pipe parts (W/K). A part whose geometry gives no
// logarithm (a diameter or depth not above 0) or whose resistance is zero adds nothing.
double LeidingVerliescoefficient(const TVerwarmingSysteemData& s) {
    double h = 0.0;
    for (const TVerwLeidingdeel& l : Items(s.LeidingDelenLijst)) {
        if (!(l.Duj_diameterisolatie > 0.0 && l.duj_diameterleiding > 0.0 && l.hj > 0.0)) continue;
        if (IsNul(l.lambdaKj) || IsNul(l.lambdaGj)) continue;
        const double isolatie = std::log(l.Duj_diameterisolatie / l.duj_diameterleiding) /
                                (2.0 * std::numbers::pi * l.lambdaKj);
        const double grond = std::log(4.0 * l.hj / l.Duj_diameterisolatie) / (2.0 * std::numbers::pi * l.lambdaGj);
        const double noemer = l.fxj * (isolatie + grond);
        if (IsNul(noemer)) continue;
        h += l.Lj / noemer;
    }
    return h;
}

// External distribution efficiency: building-bound heat delivery through buried pipes.
double ExterneDistributie(const TKlimatiseringsZoneData& z, const TVerwarmingSysteemData& s, double h) {
    if (!s.GebouwGebondenWarmte) return 1.0;
    if (s.ExtDistrForfaitair) return 0.75;
    const double coefficient = LeidingVerliescoefficient(s);
    double verlies = 0.0;
    for (int m = 1; m <= 12; ++m) verlies += (ThetaWater[m] - Te[m]) * tMaand[m] * coefficient;
    double q = 0.0;
    if (!IsNul(h)) {
        for (const TRekenzone& zone : Items(z.RekenzoneLijst)) {
            if (!MetAfgifte(zone)) continue;
            const TVerwarmingData& v = *zone.VerwarmingData;
            q += (v.QHem[0] + v.QHAhu[0]) / h;
        }
    }
    if (IsNul(q + verlies)) return 0.0;
    return AfkappenStap(q / (q + verlies), 0.05);
}

void RekenDistributie(TVerwarmingSysteemData& s, TKlimatiseringsZoneData& z) {
    double h = 1.0;
    double c = 1.0;
    if (s.VerwLevering == vlUtiliteit_1 || s.VerwLevering == vlBeide_3) {
        const Verliesfactoren f = ZoekVerliesfactoren(z, s);
        h = AfrondenDecimalen(1.0 / (1.0 + f.e), 2);
        if (z.KoelingAanwezig()) c = AfrondenDecimalen(1.0 / (1.0 + f.d), 2);
    } else {
        h = WoningDistributie(z, s);
    }
    const double x = ExterneDistributie(z, s, h);

    z.nCdis.Initialize(c);
    for (int m = 1; m <= 12; ++m) {
        z.nHdis[m] = h * x;
        // No distribution efficiency (no building-bound heat demand): nothing to distribute.
        double qhdis = 0.0;
        if (!IsNul(z.nHdis[m])) {
            for (const TRekenzone& zone : Items(z.RekenzoneLijst)) {
                if (!MetAfgifte(zone)) continue;
                const TVerwarmingData& v = *zone.VerwarmingData;
                qhdis += (v.QHem[m] + v.QHAhu[m]) / z.nHdis[m];
            }
        }
        z.QHdis[m] = qhdis;
        s.QHdis[m] += qhdis;
    }
    z.QHdis.CalcTotaal();
}

}  // namespace

void RekenAfgifteVerwarming(TProjectData& project) {
    for (TKlimatiseringsZoneData& klimzone : Items(project.KlimZoneLijst))
        for (TRekenzone& zone : Items(klimzone.RekenzoneLijst))
            if (MetAfgifte(zone)) RekenAfgifte(klimzone, zone);

    for (TVerwarmingSysteemData& s : Items(project.VerwSysLijst)) {
        s.QHdis.Initialize(0.0);
        for (TKlimatiseringsZoneData& z : Items(project.KlimZoneLijst))
            if (z.VerwSys() == &s) RekenDistributie(s, z);
        s.QHdis.CalcTotaal();
    }
    // The cold step divides by nCdis; a zone cooled without a heating system has no known
    // distribution loss, and must not lose its cold to a zero or an earlier run's value.
    for (TKlimatiseringsZoneData& z : Items(project.KlimZoneLijst))
        if (!z.VerwSys()) z.nCdis.Initialize(1.0);
}

}  // namespace ravelo
