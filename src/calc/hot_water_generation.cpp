/*
 * Works out, for each tap-water system, the share and efficiency of each generator, and from these
 * the monthly energy in that generator's own carrier. It also finds auxiliary electricity and the
 * electricity that CHP units produce. RekenOpwekkingTapwater clears each system's totals. It then
 * sends an individual system through RekenIndividueel, and a collective one through
 * RekenCollectief followed by RekenHulpenergie. Last it adds the solar collectors' auxiliary
 * energy. Shares live in FWGen and efficiencies in nWGen, and the helpers fill both before
 * ZetEnergie reads them. RekenHulpenergie uses the FWGen shares that RekenCollectief set, so that
 * order is needed.
 */
#include "calc/hot_water_generation.h"

#include <algorithm>
#include <array>

#include "calc/climate.h"
#include "calc/lookup_tables.h"
#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "calc/solar_systems.h"
#include "model/project.h"

namespace ravelo {

namespace {

// These three kinds take factor B for CWgen, and RekenIndividueel sends them through
// WarmtepompMetAanvulling instead of the switch in ZetDirectRendement.
bool IsWarmtepomp(TTapwToestelType type) {
    return type == ttWarmtepompRetourlucht_9 || type == ttWarmtepompRetourluchtBijlA_10 || type == ttCombiWarmtepomp_11;
}

// Efficiency of a storage heater by its kind (conventional, VR, HR100/104, HR107) and whether it
// stands inside the heated space; kinds outside the table give 0.
double IndirectTabelRendement(int soort, bool binnen) {
    // Rows follow soort and columns follow location (column 0 outside, column 1 inside); for
    // example, soort 2 standing inside gives 0.85.
    static constexpr std::array<std::array<double, 2>, 4> Tabel = {{{0.7, 0.75}, {0.75, 0.8}, {0.8, 0.85}, {0.85, 0.9}}};
    if (soort < 0 || soort >= static_cast<int>(Tabel.size())) return 0.0;
    return Tabel[static_cast<size_t>(soort)][binnen ? 1 : 0];
}

double IndirectRendement(const TIndirectTapwToestel& x) {
    // A declared efficiency is taken from nWGen[0] and passed through AfkappenStap with step
    // 0.025; only the other kinds use the table.
    if (x.IndirectToestelType() == tiKwalVerkl_4) return AfkappenStap(x.nWGen[0], 0.025);
    return IndirectTabelRendement(x.IndirectToestelType(), x.Binnen);
}

// Flat-rate efficiency of a direct appliance for the yearly heat q, in every entry of nWGen.
// CWgen is written for every kind, also where the efficiency does not use it.
void ZetDirectRendement(TDirectTapwToestel& d, double q) {
    const TTapwToestelType type = d.TapwToestelType();
    // Heat pumps take CwFactorB and all other kinds take CwFactorA, both from the CW class and the
    // yearly heat q.
    d.CWgen = IsWarmtepomp(type) ? CwFactorB(d.CWklasse, q) : CwFactorA(d.CWklasse, q);
    const double c = d.CWgen;
    double n = 0.0;
    switch (type) {
        case ttKleinerDan70_0: n = 0.3; break;
        case ttWarmWaterCW_1: n = 0.4 * c; break;
        case ttKeukengeiser_2:
        case ttCombiCW_4: n = 0.5 * c; break;
        case ttWarmWaterHRww_3: n = 0.625 * c; break;
        case ttCombiHRCW_5: n = 0.6 * c; break;
        case ttCombiHRww_6: n = 0.675 * c; break;
        case ttMicroWKK_7:
            n = d.eWchpTh * c;
            // Without a thermal efficiency the unit makes no electricity either.
            d.EPrElWchp = IsNul(d.eWchpTh) ? 0.0 : q * d.eWchpEl / d.eWchpTh;
            break;
        case ttElektroboiler_8: n = 0.75; break;
        case ttKwalVerkl_12: {
            n = d.nWGen[0];
            const TKwalVerklaringsdata& kv = *d.KwalVerklaring();
            // A hot-water declaration may replace the stored value with its own Rendement for this
            // q. The result is then stepped by 0.05 for electricity or 0.025 for gas; other
            // carriers keep it as it is.
            if (kv.TypeKV == tkvWarmTapwater) n = kv.WarmTapwater.Rendement(n, q);
            if (d.Energiedrager == edElektr_0) n = AfkappenStap(n, 0.05);
            else if (d.Energiedrager == edGas_1) n = AfkappenStap(n, 0.025);
            break;
        }
        default: break;  // heat pumps have their own values; the solar top-up heater none
    }
    // Kinds that the switch skips get 0 written here, which ZetEnergie then turns into zero
    // energy.
    d.nWGen.Initialize(n);
}

double WarmtepompRendement(TDirectTapwToestel& d, double q, double csource) {
    // CWgen is refreshed for all three kinds, but only the annex-A return-air kind uses it; the
    // combi heat pump scales with the source factor instead.
    d.CWgen = CwFactorB(d.CWklasse, q);
    switch (d.TapwToestelType()) {
        case ttWarmtepompRetourlucht_9: return 1.4;
        case ttWarmtepompRetourluchtBijlA_10: return 2.2 * d.CWgen;
        case ttCombiWarmtepomp_11: return 1.4 * csource;
        default: return 0.0;
    }
}

// The heat pump d with what follows it; returns the efficiency of the indirect appliance.
double WarmtepompMetAanvulling(TTapwaterSysteemData& t, TDirectTapwToestel& d, double q) {
    TTapwIndividueelSysteemData& ind = *t.IndividueelSysteemData;
    // The kind of additional appliance decides whether the heat pump carries all the heat, or only
    // its stored share with a second appliance taking the rest.
    switch (ind.TypeAdditioneelToestel()) {
        case taGeen_0:
            // With no additional appliance, the heat pump gets the whole share and its own
            // efficiency, and no indirect efficiency is returned.
            d.FWGen.Initialize(1.0);
            d.nWGen.Initialize(WarmtepompRendement(d, q, t.CSource));
            return 0.0;
        case taSerieGas_1: {
            // The heat pump keeps its own efficiency and share; the gas appliance takes the rest.
            d.CWgen = CwFactorB(d.CWklasse, q);
            const double r = d.FWGen[0];
            // With only one appliance in the list, the remaining share 1 − r is assigned to
            // nobody.
            if (ind.TapwToestelLijst->Count() < 2) return 0.0;
            TDirectTapwToestel& e = *ind.TapwToestelLijst->Item(1);
            e.FWGen.Initialize(1.0 - r);
            // The gas appliance is rated on only its part of the heat; for example, q 8000 with r
            // 0.6 gives 3200.
            ZetDirectRendement(e, q * (1.0 - r));
            if (e.TapwToestelType() == ttMicroWKK_7) {
                // The appliance's produced electricity is recomputed from its share of q and then
                // added to the system total.
                e.EPrElWchp = IsNul(e.eWchpTh) ? 0.0 : e.FWGen[0] * q * e.eWchpEl / e.eWchpTh;
                t.EPrElWchp += e.EPrElWchp;
            }
            return 0.0;
        }
        case taWarmtewisselaar_2: {
            d.CWgen = CwFactorB(d.CWklasse, q);
            const double r = d.FWGen[0];
            // Without an indirect appliance nothing takes the rest. Otherwise that appliance gets
            // share 1 − r, and its efficiency goes back to the caller, which writes it into nWGen.
            if (!ind.IndirectToestel) return 0.0;
            ind.IndirectToestel->FWGen.Initialize(1.0 - r);
            return IndirectRendement(*ind.IndirectToestel);
        }
    }
    // Reached only for an additional-appliance kind that is not in the switch.
    return 0.0;
}

TZonnecollectorData* EersteCollector(const TProjectData& project, const TTapwaterSysteemData& t) {
    // Only the first collector linked to this system counts; the result is null when none is
    // linked.
    for (TZonnecollectorData& z : Items(project.ZonnecollLijst))
        if (z.GekoppeldTapwSys == &t) return &z;
    return nullptr;
}

// Energy of an appliance in its own carrier: heat times share over efficiency, month by month.
void ZetEnergie(TTapwaterToestel& a, const TMaandWaarden& qn, const TMaandWaarden& aandeel,
                const TMaandWaarden& rendement) {
    // All carriers are cleared first, so only the appliance's own carrier holds energy afterwards.
    a.EW.Initialize();
    TMaandWaarden& ew = a.EW.GetWaarden(a.Energiedrager);
    // Entry 0 (the year) is computed from the yearly values in the same way, not summed from the
    // months. A zero efficiency gives zero energy instead of a division.
    for (int m = 0; m <= 12; ++m) ew[m] = IsNul(rendement[m]) ? 0.0 : qn[m] * aandeel[m] / rendement[m];
}

void RekenIndividueel(const TProjectData& project, TTapwaterSysteemData& t) {
    TTapwIndividueelSysteemData& ind = *t.IndividueelSysteemData;
    const TMaandWaarden& qn = t.QWdisNren;
    // The first list entry is the main appliance; with an empty list it is null and only the
    // indirect appliance can get energy.
    TDirectTapwToestel* d = ind.TapwToestelLijst->Count() > 0 ? ind.TapwToestelLijst->Item(0) : nullptr;
    TIndirectTapwToestel* x = ind.IndirectToestel.get();
    double etaIndirect = 0.0;
    // Produced electricity is credited per appliance: only a micro CHP unit of this run makes any.
    for (TDirectTapwToestel& a : Items(ind.TapwToestelLijst)) a.EPrElWchp = 0.0;

    if (const TZonnecollectorData* col = EersteCollector(project, t)) {
        switch (col->TypeVerwarming) {
            // After-heating by gas after solar lets the indirect appliance carry the full share at
            // its own efficiency.
            case zvNaGas_1:
                if (x) {
                    x->FWGen.Initialize(1.0);
                    etaIndirect = IndirectRendement(*x);
                }
                break;
            // Electric after-heating counts the indirect appliance at efficiency 1, but only if
            // one exists.
            case zvNaElektr_2: etaIndirect = 1.0; break;
            case zvVoor_0:
                // The solar part comes first; the appliance keeps its stored share.
                if (!d) break;
                if (d->TapwToestelType() == ttMicroWKK_7) {
                    // The CHP efficiency is rated on the full QWdis, while its produced
                    // electricity is then computed on qn, the heat that the appliances actually
                    // supply.
                    ZetDirectRendement(*d, t.QWdis[0]);
                    if (!IsNul(d->eWchpTh)) d->EPrElWchp = qn[0] * d->eWchpEl / d->eWchpTh;
                } else if (IsWarmtepomp(d->TapwToestelType())) {
                    etaIndirect = WarmtepompMetAanvulling(t, *d, qn[0]);
                } else {
                    ZetDirectRendement(*d, t.QWdis[0]);
                }
                break;
        }
    } else if (d) {
        if (IsWarmtepomp(d->TapwToestelType())) {
            etaIndirect = WarmtepompMetAanvulling(t, *d, qn[0]);
        } else {
            // Without a collector, a direct appliance that is not a heat pump carries the whole
            // heat.
            d->FWGen.Initialize(1.0);
            ZetDirectRendement(*d, qn[0]);
        }
    }

    // Every listed direct appliance gets energy from whatever FWGen and nWGen it holds now,
    // including appliances that no branch above touched.
    for (TDirectTapwToestel& a : Items(ind.TapwToestelLijst)) ZetEnergie(a, qn, a.FWGen, a.nWGen);
    if (x) {
        // The indirect appliance uses etaIndirect. That value is 0 when no branch set it, which
        // makes its energy 0.
        x->nWGen.Initialize(etaIndirect);
        ZetEnergie(*x, qn, x->FWGen, x->nWGen);
    }
}

double VatFactor(TIsolatieIndirVatSys isolatie) {
    switch (isolatie) {
        // Thicker insulation gives a higher factor; kinds not listed give 0.
        case iiGeen_0: return 0.5;
        case iiMin1cm_1: return 0.8;
        case iiMin2cm_2: return 0.9;
    }
    return 0.0;
}

double AlphaStoForfaitair(TIsolatieVoorraadvat isolatie) {
    switch (isolatie) {
        // These are flat-rate heat-loss coefficients; more insulation gives a lower value, and
        // kinds not listed give 0.
        case ivGeen_0: return 10.0;
        case iv1cm_1: return 2.5;
        case iv2cm_2: return 1.5;
        case iv3cm_3: return 1.0;
    }
    return 0.0;
}

// Yearly vessel and pipe losses of a collective storage heater (MJ), written on the appliance.
void BepaalOpwekkingsverliezen(TTapwIndirectCollectiefToestel& k) {
    double vaten = 0.0;
    for (TVatData& v : Items(k.Vaten)) {
        // Worked example: a 500 l vessel gets 2.5 as its flat-rate area below 50 cm diameter, and
        // 5 otherwise.
        if (v.AStoForfaitair) v.ASto = v.MiddellijnKleinerDan50cm ? v.VSto / 200.0 : v.VSto / 100.0;
        if (v.AlphaStoForfaitair) v.AlphaSto = AlphaStoForfaitair(v.IsolatieVoorraadvat);
        const double dT = v.TWsto - v.TWAmbSto;
        // Worked example: ASto 2.5, AlphaSto 1.5 and dT 45 give 2.5 × 1.5 × 45 × 24 × 0.001 = 4.05
        // kWh per day.
        v.QStoSB = v.ASto * v.AlphaSto * dT * 24.0 * 0.001;  // kWh per day in standby
        // The daily standby loss is scaled by dT over the standby test difference and by 365 days;
        // the factor 3600 × 0.001 turns kWh into MJ. A vessel with DeltaTStoSB zero adds nothing.
        if (!IsNul(v.DeltaTStoSB)) vaten += dT / v.DeltaTStoSB * v.QStoSB * 365.0 * 3600.0 * 0.001;
    }
    double leidingen = 0.0;
    for (TLeidingdeelData& l : Items(k.Leidingdelen)) {
        if (l.PHEForfaitair) {
            // The flat-rate specific value is 0.2 with at least 20 mm insulation and 1.3
            // otherwise; it is multiplied by the nominal value.
            l.PHESpec = l.Minimaal20mmIso ? 0.2 : 1.3;
            l.PHE = l.PHESpec * l.PHENom;
        }
        if (l.tOnjForfaitair) l.tOnj = l.AlleenVoorTapw ? tMaand[0] : 13.219;
        // Each pipe part adds length × U × temperature difference × (1 − fx) × operating time,
        // plus PHE over the full year.
        leidingen += l.Lj * l.Uj * (l.TWCirc - l.TWAmbj) * (1.0 - l.fx) * l.tOnj + tMaand[0] * l.PHE;
    }
    // The losses are written on the appliance; RekenCollectief copies them to the system.
    k.QWGenStoLsAn = vaten;
    k.QWGenPLsAn = leidingen;
}

// Thermal efficiency of a collective CHP unit; also fixes its electrical efficiency.
double WkkRendement(TTapwIndirectCollectiefToestel& k, const TTapwCollectiefSysteemData& c) {
    // A stand-alone CHP unit takes its efficiencies from its electrical power and from whether it
    // was built after 2006.
    if (!k.combiWKK) {
        k.eWchpEl = WkkRendementEl(k.ElektrVermogenWKK, k.bouwjaarWKKNa2006);
        k.eWchpTh = WkkRendementTh(k.ElektrVermogenWKK, k.bouwjaarWKKNa2006, false);
        return k.eWchpTh;
    }
    // Shared with space heating: the values of its last CHP generator. Without one, no CHP.
    const TVerwarmingsToestel* wkk = nullptr;
    if (c.GekoppeldVerwSys)
        for (const TVerwarmingsToestel& g : Items(c.GekoppeldVerwSys->VerwToestellenLijst))
            if (IsGroter(g.eHchpTh, 0.0, NulTolerantie)) wkk = &g;
    k.eWchpEl = wkk ? wkk->eHchpEl : 0.0;
    return wkk ? wkk->eHchpTh : 0.0;
}

bool NopwTapwaterGeldt(const TProjectData& project, const TTapwIndirectCollectiefToestel& k) {
    // The NVN7125 heat-delivery efficiency applies only when that calculation is on and the
    // carrier is external heat or external cold.
    const bool extern_ = k.Energiedrager == edExterneWarmte_4 || k.Energiedrager == edExterneKoude_5;
    return project.NVN7125->BerekeningNVN7125 && extern_;
}

double NopwTapwaterOf(const TProjectData& project, const TTapwIndirectCollectiefToestel& k, double anders) {
    return NopwTapwaterGeldt(project, k) ? project.NVN7125->NopwTapwater : anders;
}

void RekenCollectief(const TProjectData& project, TTapwaterSysteemData& t) {
    TTapwCollectiefSysteemData& c = *t.CollectiefSysteemData;
    const TMaandWaarden& qn = t.QWdisNren;
    c.EW.Initialize();
    // Losses belong to the appliances of this run only.
    t.QWGenStoLsAn = 0.0;
    t.QWGenPLsAn = 0.0;

    // Only the first direct appliance gives the system its efficiency and energy; the others get
    // share 1 but no energy here.
    if (c.DirectCollectiefToestelLijst->Count() > 0) {
        TTapwDirectCollectiefToestel& k = *c.DirectCollectiefToestelLijst->Item(0);
        // Direct kinds other than a declared one are fixed at 0.5; a declared one keeps its
        // entered nWGen.
        if (k.TapwDirectToestelType() != cdKwalVerkl_2) k.nWGen.Initialize(0.5);
        c.nWGen.Assign(k.nWGen);
        TMaandWaarden geheel;
        geheel.Initialize(1.0);
        ZetEnergie(k, qn, geheel, c.nWGen);
        // SetWaarden replaces the values of that carrier, so indirect appliances of the same
        // carrier are added on top of these below.
        c.EW.SetWaarden(k.Energiedrager, k.EW.GetWaarden(k.Energiedrager));
        for (TTapwDirectCollectiefToestel& a : Items(c.DirectCollectiefToestelLijst)) {
            a.FWGen.Initialize(1.0);
            a.HulpenergieTapwToestel->FWGen.Initialize(1.0);
        }
    }

    const int n = c.InDirectCollectiefToestelLijst->Count();
    double eersteAandeel = 1.0;
    for (int j = 0; j < n; ++j) {
        TTapwIndirectCollectiefToestel& k = *c.InDirectCollectiefToestelLijst->Item(j);
        k.EPrElWchp = 0.0;
        k.FWGen.Initialize(1.0);
        const TTapwIndirectCollectiefToestelType type = k.TapwToestelType();
        double eta = 0.0;
        switch (type) {
            case ciWKK_4: eta = WkkRendement(k, c); break;
            case ciExterneWarmte_5: eta = NopwTapwaterOf(project, k, 1.0); break;
            case ciKwalVerkl_6: eta = NopwTapwaterOf(project, k, AfkappenStap(k.nWGen[0], 0.025)); break;
            // The other kinds use their type value as the row of the storage table; values 0 to 3
            // hit a row, and any other value gives 0.
            default: eta = IndirectTabelRendement(type, k.Binnen); break;
        }

        const double vat = VatFactor(k.IsoVatSysteem);
        double effectief = eta;
        // External heat, and a declared appliance fed by external heat, take no vessel or pipe
        // losses, so the efficiency stays as it is.
        const bool zonderVerlies =
            type == ciExterneWarmte_5 || (type == ciKwalVerkl_6 && k.Energiedrager == edExterneWarmte_4);
        if (!zonderVerlies) {
            if (c.VerliezenForfaitair) {
                // Flat-rate losses scale the efficiency by the vessel factor; for example, 0.85
                // with no insulation gives 0.425.
                effectief = vat * eta;
            } else {
                BepaalOpwekkingsverliezen(k);
                // The system keeps the losses of the last appliance that computed them. Worked
                // example: QWdis 10000, losses 2000 and eta 0.9 give 10000 × 0.9 / 12000 = 0.75.
                t.QWGenStoLsAn = k.QWGenStoLsAn;
                t.QWGenPLsAn = k.QWGenPLsAn;
                const double bruto = t.QWdis[0] + t.QWGenStoLsAn + t.QWGenPLsAn;
                effectief = IsNul(bruto) ? 0.0 : t.QWdis[0] * eta / bruto;
            }
        }

        double r = 1.0;
        // The first appliance covers what its full load allows, up to all of it, and the others
        // split the rest evenly. Worked example for three appliances with flat-rate losses: PWGen
        // 10 gives a full load of 236550, and with vat 0.8 and qn 473100 the first share is 0.4;
        // the other two get 0.3 each.
        if (j == 0) {
            if (n > 1) {
                // 31540, not the 31536 of a year.
                const double vollast = k.PWGen * 0.75 * 31540.0;
                if (c.VerliezenForfaitair) {
                    if (!IsNul(qn[0])) r = vollast * vat / qn[0];
                } else {
                    const double bruto = qn[0] + t.QWGenStoLsAn + t.QWGenPLsAn;
                    if (!IsNul(bruto)) r = vollast / bruto;
                }
            }
            // A single appliance keeps r = 1; the cap stops a large appliance from taking more
            // than the whole demand.
            r = std::min(r, 1.0);
            eersteAandeel = r;
        } else {
            r = (1.0 - eersteAandeel) / (n - 1);
        }
        k.FWGen.Initialize(r);
        // The auxiliary energy of each appliance follows the same share, which TelHulpenergieOp
        // later reads.
        k.HulpenergieTapwToestel->FWGen.Initialize(r);
        TMaandWaarden rendement;
        rendement.Initialize(AfkappenStap(effectief, 0.025));
        ZetEnergie(k, qn, k.FWGen, rendement);
        // A declared efficiency is held in nWGen itself; replacing it by the efficiency with
        // losses would lower it again on every calculation. Where the delivery calculation sets
        // the efficiency instead, nWGen shows it, as the energy totals count by it.
        if (type != ciKwalVerkl_6 || NopwTapwaterGeldt(project, k)) k.nWGen.Assign(rendement);

        if (type == ciWKK_4 && !IsNul(k.eWchpTh)) {
            // CHP electricity is taken from the heat including losses, times the ratio of
            // electrical to thermal efficiency.
            k.EPrElWchp = (qn[0] + t.QWGenStoLsAn + t.QWGenPLsAn) * k.eWchpEl / k.eWchpTh;
            t.EPrElWchp += k.EPrElWchp;
        }
        c.EW.GetWaarden(k.Energiedrager).Add(k.EW.GetWaarden(k.Energiedrager));
    }
}

// Power per unit of heat (W per kW) and standby power (W) of a collective appliance's auxiliaries.
void ZetHulpvermogens(THulpenergieTapwToestelData& r, bool gas, bool verklaard, bool afleverset) {
    // A delivery set has no auxiliary power at all. Otherwise standby is 10 W unless the appliance
    // has no auxiliary energy; a gas appliance adds 1, and a declared appliance adds 10 unless
    // that use is already counted in its efficiency.
    r.PWAuxGenE = afleverset || r.ZonderHulpEnergie ? 0.0 : 10.0;
    r.PWAuxGenVSpec = 0.0;
    r.PWAuxGenHsSpec = 0.0;
    r.PWAuxGenSPSpec = 0.0;
    if (afleverset) return;
    if (gas && !r.ZonderHulpEnergie) r.PWAuxGenVSpec = 1.0;
    if (verklaard && !r.AlInNOpwekking) r.PWAuxGenHsSpec = 10.0;
}

void TelHulpenergieOp(TTapwaterSysteemData& t, THulpenergieTapwToestelData& r) {
    const double spec = r.PWAuxGenSpecTot();
    for (int m = 0; m <= 12; ++m) {
        // Each month adds share × total specific power × QWdis × 1.1 / 1000 plus standby power ×
        // month length. The system sum starts at zero because RekenOpwekkingTapwater cleared it.
        r.WWAuxGen[m] = r.FWGen[m] * spec * t.QWdis[m] * 1.1 / 1000.0 + r.PWAuxGenE * tMaand[m];
        t.WWauxGen[m] += r.WWAuxGen[m];
    }
}

void RekenHulpenergie(TTapwaterSysteemData& t) {
    THulpenergieTapwData& h = *t.HulpenergieData;
    const TTapwCollectiefSysteemData& c = *t.CollectiefSysteemData;
    if (!h.EigenwaardeDeltaPPump) h.deltaPPump = h.L1 * h.R1 + h.L2 * h.R2;
    if (!h.EigenwaardePWDisPump) {
        const double noemer = h.ePump * tMaand[0] * 1000.0 * 4190.0 * h.deltaTW;
        // The pump power comes from pressure drop × yearly heat, divided by pump efficiency × year
        // length × 1000 × 4190 (the specific heat of water in J/kgK) × temperature difference. A
        // zero denominator gives 0.
        h.PWDisPump = IsNul(noemer) ? 0.0 : h.deltaPPump * t.QWdisIntExtAn / noemer;
    }
    // The lower bound of 25 W applies to an entered value too.
    h.PWDisPump = std::max(h.PWDisPump, 25.0);

    // Watts times seconds per year times 1e-6 gives MJ per year; the months take their share by
    // month length.
    const double pomp = AfrondenReeks(true, h.PWDisPump) * h.FOn * 365.0 * 24.0 * 3600.0 * 1e-6;
    h.WWDisAuxP.Initialize(pomp);
    for (int m = 0; m <= 12; ++m) t.WWauxNgen[m] = pomp * tMaand[m] / tMaand[0];

    for (TTapwDirectCollectiefToestel& k : Items(c.DirectCollectiefToestelLijst)) {
        THulpenergieTapwToestelData& r = *k.HulpenergieTapwToestel;
        ZetHulpvermogens(r, k.TapwDirectToestelType() == cdGasboiler_0, k.TapwDirectToestelType() == cdKwalVerkl_2,
                         false);
        TelHulpenergieOp(t, r);
    }
    // The delivery-set case applies only when the system is linked to a heating system.
    const bool afleverset = c.Afleverset && c.GekoppeldVerwSys;
    for (TTapwIndirectCollectiefToestel& k : Items(c.InDirectCollectiefToestelLijst)) {
        THulpenergieTapwToestelData& r = *k.HulpenergieTapwToestel;
        // Indirect types before the CHP kind count as gas appliances for the auxiliary power.
        ZetHulpvermogens(r, k.TapwToestelType() < ciWKK_4, k.TapwToestelType() == ciKwalVerkl_6, afleverset);
        TelHulpenergieOp(t, r);
    }
    t.WWAux = t.WWauxGen[0] + t.WWauxNgen[0] + h.WWDisAuxThAn;
}

}  // namespace

void RekenOpwekkingTapwater(TProjectData& project) {
    for (TTapwaterSysteemData& t : Items(project.TapwSysLijst)) {
        // Totals are cleared before each run, because the helpers add into them.
        t.WWAux = 0.0;
        t.EPrElWchp = 0.0;
        t.EW.Initialize();
        t.WWauxGen.Initialize(0.0);
        t.WWauxNgen.Initialize(0.0);
        if (t.IsIndividueel()) {
            RekenIndividueel(project, t);
        } else {
            RekenCollectief(project, t);
            RekenHulpenergie(t);
        }
        for (const TZonnecollectorData& z : Items(project.ZonnecollLijst))
            if (z.GekoppeldTapwSys == &t) TelPerCollector(t.WWAux, z.WWauxSolAn, z.Aantal);
    }
}

}  // namespace ravelo
