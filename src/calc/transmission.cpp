/*
 * Computes the transmission heat transfer coefficients of the calculation zones and of the
 * unheated spaces (AOR) and sunspaces (AOS) they border. RekenTransmissie runs fixed steps in
 * order: U-values, direct transmission LD, ground transmission LS, unheated spaces to outside Hue,
 * solar gains, zones to unheated spaces Hiu, reduction factors b, transmission through unheated
 * spaces HU, monthly totals HHtrAdj and HCtrAdj, and loss area. Each step writes fields on
 * partitions and envelopes that later steps read. KoudebruggenForfaitair selects the flat-rate
 * method, which zeroes the path through unheated spaces and counts those partitions in the zone's
 * LD.
 */
#include "calc/transmission.h"

#include <algorithm>

#include "calc/climate.h"
#include "calc/model_walk.h"
#include "calc/numeric.h"
#include "calc/solar_gains.h"
#include "model/project.h"

namespace ravelo {

namespace {

// A crawl space counts as ground as well.
bool IsGrond(TBegrenzing b) { return b == bgKruipruimte_10 || b == bgGrond_11; }
bool IsAOR(TBegrenzing b) { return IsAORBegrenzing(b); }
bool IsAOS(TBegrenzing b) { return IsAOSBegrenzing(b); }
bool IsAORofAOS(TBegrenzing b) { return IsAOR(b) || IsAOS(b); }

bool HeeftGebruiksfuncties(const TRekenzone& zone) { return zone.GebrFuncLijst->Count() > 0; }

// The envelopes of the unheated spaces and sunspaces, and of every calculation zone.
template <class F>
void VoorOnverwarmd(TProjectData& project, F&& f) {
    // Unheated spaces first, then sunspaces; each passes its own envelope.
    for (TAORuimteData& aor : Items(project.AORuimteLijst)) f(*aor.TransmissieData);
    for (TAOSerreData& aos : Items(project.AOSerreLijst)) f(*aos.TransmissieData);
}

template <class F>
void VoorRekenzones(TProjectData& project, F&& f) {
    for (TKlimatiseringsZoneData& klimzone : Items(project.KlimZoneLijst))
        for (TRekenzone& zone : Items(klimzone.RekenzoneLijst)) f(zone);
}

// Every partition of every unheated space, sunspace and zone, in that order.
template <class F>
void VoorAlleScheidingen(TProjectData& project, F&& f) {
    auto perTransmissie = [&](TTransmissieData& t) {
        for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) f(s);
    };
    VoorOnverwarmd(project, perTransmissie);
    VoorRekenzones(project, [&](TRekenzone& zone) { perTransmissie(*zone.TransmissieData); });
}

// Area × U over the opaque and transparent parts.
double SomAU(const TScheidingsConstructieData& s) {
    double som = 0.0;
    for (const TDichtDeel& d : Items(s.DichteDelen)) som += d.A * d.U;
    for (const TTransparantDeel& t : Items(s.TransparanteDelen)) som += t.A * t.U;
    return som;
}

// A crawl-space height only counts towards a crawl space.
void RekenKruipruimteHoogten(TProjectData& project) {
    // Must precede the U-values: UDichtDeel reads Hkr for ground partitions too, which then count
    // with a height of 0.
    VoorAlleScheidingen(project, [](TScheidingsConstructieData& s) {
        if (s.Begrenzing() == bgKruipruimte_10) return;
        for (TDichtDeel& d : Items(s.DichteDelen)) d.Hkr = 0.0;
    });
}

// U-values of the opaque parts from their thermal resistance.
void RekenUWaarden(TProjectData& project) {
    const bool forfaitair = project.KoudebruggenForfaitair;
    VoorAlleScheidingen(project, [&](TScheidingsConstructieData& s) {
        for (TDichtDeel& d : Items(s.DichteDelen)) d.U = UDichtDeel(s.Begrenzing(), d.Rc, d.Hkr, forfaitair);
    });
}

// Direct transmission LD.
void RekenDirecteTransmissie(TProjectData& project) {
    if (project.KoudebruggenForfaitair) {
        // Flat-rate method: unheated spaces carry no direct transmission.
        VoorOnverwarmd(project, [](TTransmissieData& t) {
            for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) s.LD = 0.0;
            t.LD = 0.0;
        });
        VoorRekenzones(project, [](TRekenzone& zone) {
            TTransmissieData& t = *zone.TransmissieData;
            t.LD = 0.0;
            for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
                // Flat-rate thermal bridges: 0.1 W/(m²·K) on every part.
                double ld = 0.0;
                if (!IsGrond(s.Begrenzing())) {
                    // A part of 10 m² with U 0.3 adds 4.0; ground partitions take their share in
                    // LS instead.
                    for (const TDichtDeel& d : Items(s.DichteDelen)) ld += (d.U + 0.1) * d.A;
                    for (const TTransparantDeel& p : Items(s.TransparanteDelen)) ld += (p.U + 0.1) * p.A;
                }
                s.LD = ld;
                t.LD += ld;
            }
        });
        return;
    }
    // Detailed method: length × psi of each linear bridge plus area × U; ground partitions get 0.
    auto partitie = [](TScheidingsConstructieData& s) {
        s.LD = 0.0;
        if (IsGrond(s.Begrenzing())) return;
        for (const TKoudebrugLD& k : Items(s.KoudebruggenLD)) s.LD += k.Lengte * k.Psi;
        s.LD += SomAU(s);
    };
    // An unheated space or sunspace sums all its partitions.
    VoorOnverwarmd(project, [&](TTransmissieData& t) {
        t.LD = 0.0;
        for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
            partitie(s);
            t.LD += s.LD;
        }
    });
    VoorRekenzones(project, [&](TRekenzone& zone) {
        TTransmissieData& t = *zone.TransmissieData;
        t.LD = 0.0;
        for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
            partitie(s);
            // Partitions to unheated spaces count through those spaces.
            if (!IsAORofAOS(s.Begrenzing())) t.LD += s.LD;
        }
    });
}

// Ground partition of an unheated space or sunspace, detailed method, month m.
double GrondOnverwarmd(const TScheidingsConstructieData& s, int m) {
    // Floor on ground: bridges' PsiGr plus area × U, corrected by the fixed month factor, plus the
    // edges' PsiE and, for a crawl space, Epsilon × 180. A partition to an unheated space takes
    // only the first LS bridge's length × PsiE.
    if (IsGrond(s.Begrenzing())) {
        double psiGr = 0.0;
        double rand = 0.0;
        for (const TKoudebrugLS& k : Items(s.KoudebruggenLS)) {
            psiGr += k.Lengte * k.PsiGr;
            rand += k.Lengte * k.PsiE;
            if (s.Begrenzing() == bgKruipruimte_10) rand += k.Epsilon * 180.0;
        }
        return (psiGr + SomAU(s)) * GrondCorrectieVast(m) + rand;
    }
    if (IsAORofAOS(s.Begrenzing()) && s.KoudebruggenLS->Count() > 0) {
        const TKoudebrugLS& k = *s.KoudebruggenLS->Item(0);
        return k.Lengte * k.PsiE;
    }
    return 0.0;
}

// Ground partition of a calculation zone, detailed method, month m.
double GrondZone(const TScheidingsConstructieData& s, const TTransmissieData& t, int m) {
    // As for unheated spaces, but with the setpoint correction; the Epsilon × 180 term counts for
    // ground as well as crawl space and is multiplied by the bridge length.
    if (IsGrond(s.Begrenzing())) {
        double psiGr = 0.0;
        double rand = 0.0;
        for (const TKoudebrugLS& k : Items(s.KoudebruggenLS)) {
            psiGr += k.Lengte * k.PsiGr;
            rand += (k.Epsilon * 180.0 + k.PsiE) * k.Lengte;
        }
        return (psiGr + SomAU(s)) * GrondCorrectieSetpoint(t.TIntSetH, t.TIntSetC, m) + rand;
    }
    if (IsAORofAOS(s.Begrenzing()) && s.KoudebruggenLS->Count() > 0) {
        const TKoudebrugLS& k = *s.KoudebruggenLS->Item(0);
        return k.Lengte * k.PsiE;
    }
    return 0.0;
}

// Transmission through the ground LSverw, LSkoel. A zone's year entries stay 0.
void RekenGrondTransmissie(TProjectData& project) {
    const bool forfaitair = project.KoudebruggenForfaitair;
    // Flat-rate method: unheated spaces and their partitions carry no ground transmission.
    if (forfaitair) {
        VoorOnverwarmd(project, [](TTransmissieData& t) {
            for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
                s.LSverw.Initialize(0.0);
                s.LSkoel.Initialize(0.0);
            }
            for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) s.LD = 0.0;
            t.LSverw.Initialize(0.0);
            t.LSkoel.Initialize(0.0);
        });
    } else {
        VoorOnverwarmd(project, [](TTransmissieData& t) {
            t.LSverw.Initialize(0.0);
            t.LSkoel.Initialize(0.0);
            // Heating and cooling get the same monthly value; each partition is totalled before
            // the envelope adds it.
            for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
                for (int m = 1; m <= 12; ++m) {
                    s.LSverw[m] = GrondOnverwarmd(s, m);
                    s.LSkoel[m] = s.LSverw[m];
                }
                s.LSverw.CalcTotaal();
                s.LSkoel.CalcTotaal();
                t.LSverw.Add(s.LSverw);
                t.LSkoel.Add(s.LSkoel);
            }
        });
    }
    VoorRekenzones(project, [&](TRekenzone& zone) {
        // Zones without use functions keep whatever values they had.
        if (!HeeftGebruiksfuncties(zone)) return;
        TTransmissieData& t = *zone.TransmissieData;
        t.LSverw.Initialize(0.0);
        t.LSkoel.Initialize(0.0);
        for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
            s.LSverw.Initialize(0.0);
            s.LSkoel.Initialize(0.0);
            if (forfaitair) {
                if (IsGrond(s.Begrenzing())) {
                    double omtrek = 0.0;
                    for (const TKoudebrugLS& k : Items(s.KoudebruggenLS)) omtrek += k.Lengte;
                    const double au = SomAU(s);
                    for (int m = 1; m <= 12; ++m) {
                        // Flat-rate ground floor: 1.2 per metre of perimeter plus (AU − 0.1 ×
                        // perimeter) × correction. A perimeter of 40, AU 30 and correction 0.5
                        // give 48 + 13 = 61.
                        s.LSverw[m] = 1.2 * omtrek + (au - 0.1 * omtrek) * GrondCorrectieSetpoint(t.TIntSetH, t.TIntSetC, m);
                        s.LSkoel[m] = s.LSverw[m];
                    }
                }
            } else {
                for (int m = 1; m <= 12; ++m) {
                    s.LSverw[m] = GrondZone(s, t, m);
                    s.LSkoel[m] = s.LSverw[m];
                }
            }
            // In the detailed method, the edge term of a partition to an unheated space stays out
            // of the zone total; it reaches the zone through Hiu and b.
            if (forfaitair || !IsAORofAOS(s.Begrenzing())) {
                for (int m = 1; m <= 12; ++m) {
                    t.LSverw[m] += s.LSverw[m];
                    t.LSkoel[m] += s.LSkoel[m];
                }
            }
        }
    });
}

// Unheated space or sunspace to outside.
void RekenOnverwarmdNaarBuiten(TProjectData& project) {
    const bool forfaitair = project.KoudebruggenForfaitair;
    VoorOnverwarmd(project, [&](TTransmissieData& t) {
        for (int m = 1; m <= 12; ++m) {
            t.HueVerw[m] = 0.0;
            t.HueKoel[m] = 0.0;
            // Flat-rate method: no loss to outside, so the months stay 0.
            if (forfaitair) continue;
            for (const TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
                // Each partition of the unheated object weighs LD and LS by 1.5.
                t.HueVerw[m] += 1.5 * s.LD + 1.5 * s.LSverw[m];
                t.HueKoel[m] += 1.5 * s.LD + 1.5 * s.LSkoel[m];
            }
        }
        t.HueVerw.CalcTotaal();
        t.HueKoel.CalcTotaal();
    });
    // Zones have no such path; they are cleared so only unheated objects carry it.
    VoorRekenzones(project, [](TRekenzone& zone) {
        zone.TransmissieData->HueVerw.Initialize(0.0);
        zone.TransmissieData->HueKoel.Initialize(0.0);
    });
}

// Zone to unheated space or sunspace.
void RekenZoneNaarOnverwarmd(TProjectData& project) {
    const bool forfaitair = project.KoudebruggenForfaitair;
    VoorRekenzones(project, [&](TRekenzone& zone) {
        TTransmissieData& t = *zone.TransmissieData;
        t.HiuVerw.Initialize(0.0);
        t.HiuKoel.Initialize(0.0);
        for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
            s.HiuVerw.Initialize(0.0);
            s.HiuKoel.Initialize(0.0);
            // Only partitions to unheated spaces in the detailed method carry Hiu = LS + LD; the
            // zone's own Hiu total stays 0.
            if (forfaitair || !IsAORofAOS(s.Begrenzing())) continue;
            for (int m = 1; m <= 12; ++m) {
                s.HiuVerw[m] = s.LSverw[m] + s.LD;
                s.HiuKoel[m] = s.LSkoel[m] + s.LD;
            }
            s.HiuVerw.CalcTotaal();
            s.HiuKoel.CalcTotaal();
        }
    });
    // Runs after the zone loop above: an unheated space sums the Hiu of every zone partition whose
    // AORuimteID (for a sunspace, AOSerreID) equals its ID.
    auto opObject = [&](TTransmissieData& t, int id, bool viaAOR) {
        t.HiuVerw.Initialize(0.0);
        t.HiuKoel.Initialize(0.0);
        if (forfaitair) {
            for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
                s.HiuVerw.Initialize(0.0);
                s.HiuKoel.Initialize(0.0);
            }
            return;
        }
        VoorRekenzones(project, [&](TRekenzone& zone) {
            for (const TScheidingsConstructieData& s : Items(zone.TransmissieData->SchConstrLijst)) {
                if ((viaAOR ? s.AORuimteID : s.AOSerreID) != id) continue;
                t.HiuVerw.Add(s.HiuVerw);
                t.HiuKoel.Add(s.HiuKoel);
            }
        });
    };
    // Each unheated space and sunspace by its own ID; the flat-rate method clears them instead.
    for (TAORuimteData& aor : Items(project.AORuimteLijst)) opObject(*aor.TransmissieData, aor.ID(), true);
    for (TAOSerreData& aos : Items(project.AOSerreLijst)) opObject(*aos.TransmissieData, aos.ID(), false);
}

// Reduction factors b of the partitions to unheated spaces and sunspaces.
void RekenReductiefactoren_b(TProjectData& project) {
    const bool forfaitair = project.KoudebruggenForfaitair;
    VoorOnverwarmd(project, [](TTransmissieData& t) {
        for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
            s.ReductiefactorBverw.Initialize(0.0);
            s.ReductiefactorBkoel.Initialize(0.0);
        }
    });
    VoorRekenzones(project, [&](TRekenzone& zone) {
        const TTransmissieData& t = *zone.TransmissieData;
        for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
            TMaandWaarden& bVerw = s.ReductiefactorBverw;
            TMaandWaarden& bKoel = s.ReductiefactorBkoel;
            if (forfaitair || !IsAORofAOS(s.Begrenzing())) {
                bVerw.Initialize(0.0);
                bKoel.Initialize(0.0);
                continue;
            }
            // b = Hue / (Hue + Hiu) of the space. When the heating sum is not positive, both
            // months stay 0, cooling included.
            if (IsAOR(s.Begrenzing())) {
                const TAORuimteData* aor = s.AORuimte();
                if (!aor) continue;
                const TTransmissieData& o = *aor->TransmissieData;
                for (int m = 1; m <= 12; ++m) {
                    bVerw[m] = 0.0;
                    bKoel[m] = 0.0;
                    const double verw = o.HueVerw[m] + o.HiuVerw[m];
                    if (!(verw > 0.0)) continue;
                    bVerw[m] = o.HueVerw[m] / verw;
                    const double koel = o.HueKoel[m] + o.HiuKoel[m];
                    if (!IsNul(koel)) bKoel[m] = o.HueKoel[m] / koel;
                }
            } else {
                const TAOSerreData* aos = s.AOSerre();
                if (!aos) continue;
                const TTransmissieData& o = *aos->TransmissieData;
                for (int m = 1; m <= 12; ++m) {
                    bVerw[m] = 0.0;
                    bKoel[m] = 0.0;
                    if (!(o.HueVerw[m] + o.HiuVerw[m] > 0.0)) continue;
                    // The sunspace's loss to outside shared by this partition's part in its
                    // heat transfer from the zones; its solar heat lowers b.
                    const double tDeel = IsNul(o.HiuVerw[m]) ? 0.0 : s.HiuVerw[m] / o.HiuVerw[m] * o.HueVerw[m];
                    // With s.HiuVerw 20, o.HiuVerw 40 and o.HueVerw 60, tDeel = 30, so b before
                    // the solar term is 30 / 50 = 0.6.
                    const double w = s.HiuVerw[m];
                    const double noemerZon = (w + tDeel) * (t.TIntSetH - Te[m]) * tMaand[m];
                    bVerw[m] = (IsNul(w + tDeel) ? 0.0 : tDeel / (w + tDeel)) -
                               (IsNul(noemerZon) ? 0.0 : s.nHGnSs[m] * o.QSolSs[m] / noemerZon);
                    const double koel = o.HueKoel[m] + o.HiuKoel[m];
                    if (!IsNul(koel)) bKoel[m] = o.HueKoel[m] / koel;
                }
            }
            bVerw.CalcTotaal();
            bKoel.CalcTotaal();
        }
    });
}

// Transmission through the unheated spaces and sunspaces.
void RekenTransmissieOnverwarmd(TProjectData& project) {
    const bool forfaitair = project.KoudebruggenForfaitair;
    VoorRekenzones(project, [&](TRekenzone& zone) {
        TTransmissieData& t = *zone.TransmissieData;
        t.HUverw.Initialize(0.0);
        t.HUkoel.Initialize(0.0);
        for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
            // A link to an object that exists; in the flat-rate method HU is zeroed instead.
            const bool bestaat =
                (IsAOR(s.Begrenzing()) && s.AORuimte()) ||
                (IsAOS(s.Begrenzing()) && s.AOSerre());
            if (!forfaitair && bestaat) {
                for (int m = 1; m <= 12; ++m) {
                    // HU = b × Hiu per month.
                    s.HUverw[m] = s.ReductiefactorBverw[m] * s.HiuVerw[m];
                    s.HUkoel[m] = s.ReductiefactorBkoel[m] * s.HiuKoel[m];
                }
                s.HUverw.CalcTotaal();
                s.HUkoel.CalcTotaal();
            } else if (forfaitair || !IsAORofAOS(s.Begrenzing())) {
                s.HUverw.Initialize(0.0);
                s.HUkoel.Initialize(0.0);
            }
            t.HUverw.Add(s.HUverw);
            t.HUkoel.Add(s.HUkoel);
        }
    });
}

// Total transmission coefficients per zone and partition.
void RekenTransmissieTotalen(TProjectData& project) {
    VoorRekenzones(project, [](TRekenzone& zone) {
        TTransmissieData& t = *zone.TransmissieData;
        for (int m = 1; m <= 12; ++m) {
            // In the detailed method a zone's LD holds no partitions to unheated spaces, so each
            // path counts once.
            t.HHtrAdj[m] = t.LSverw[m] + t.LD + t.HUverw[m];
            t.HCtrAdj[m] = t.LSkoel[m] + t.LD + t.HUkoel[m];
        }
        t.HHtrAdj.CalcTotaal();
        t.HCtrAdj.CalcTotaal();
        for (TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
            for (int m = 1; m <= 12; ++m) {
                s.HHtrAdj[m] = s.LSverw[m] + s.LD + s.HUverw[m];
                s.HCtrAdj[m] = s.LSkoel[m] + s.LD + s.HUkoel[m];
            }
            s.HHtrAdj.CalcTotaal();
            s.HCtrAdj.CalcTotaal();
        }
    });
}

// Weights of the partitions in the loss area.
void RekenVerliesOppervlakFactoren(TProjectData& project) {
    VoorRekenzones(project, [](TRekenzone& zone) {
        for (TScheidingsConstructieData& s : Items(zone.TransmissieData->SchConstrLijst)) {
            // Ground weighs 0.7, every other code up to bgAOSOnder_26 weighs 1, and codes beyond
            // it weigh 0.
            if (IsGrond(s.Begrenzing())) s.fLs = 0.7;
            else if (s.Begrenzing() >= 0 && s.Begrenzing() <= bgAOSOnder_26) s.fLs = 1.0;
            else s.fLs = 0.0;
        }
    });
}

// Loss area of the zones and of the dwellings and other buildings of the project.
void RekenVerliesOppervlak(TProjectData& project) {
    double woon = 0.0;
    double ubouw = 0.0;
    double alse = 0.0;
    VoorRekenzones(project, [&](TRekenzone& zone) {
        TTransmissieData& t = *zone.TransmissieData;
        t.ALs = 0.0;
        for (const TScheidingsConstructieData& s : Items(t.SchConstrLijst)) {
            const double a = s.Oppervlak();
            t.ALs += a * s.fLs;
            // Alse counts ground partitions at full area and the rest weighted as in ALs.
            alse += IsGrond(s.Begrenzing()) ? a : a * s.fLs;
        }
        (zone.Woningbouw() ? woon : ubouw) += t.ALs;
    });
    // For new construction, the non-residential loss area counts at most 2000.
    if (project.Projectgegevens->NieuwBouw) ubouw = std::min(ubouw, 2000.0);
    project.ALsWoon = woon;
    project.ALsUbouw = ubouw;
    project.Alse = alse;
}

}  // namespace

// Heating months use the heating setpoint and others the cooling one: (setpoint − 10) / (setpoint
// − Te). Setpoint 20 and Te 5 give 10 / 15 = 0.667; a setpoint equal to Te gives 0.
double GrondCorrectieSetpoint(double tIntSetH, double tIntSetC, int maand) {
    const double setpoint = IsStookmaand(maand) ? tIntSetH : tIntSetC;
    const double verschil = setpoint - Te[maand];
    return IsNul(verschil) ? 0.0 : (setpoint - 10.0) / verschil;
}

// 5 / (20 − Te) in heating months and 7 / (24 − Te) otherwise; Te 5 in a heating month gives
// 0.333.
double GrondCorrectieVast(int maand) {
    return IsStookmaand(maand) ? 5.0 / (20.0 - Te[maand]) : 7.0 / (24.0 - Te[maand]);
}

double UDichtDeel(int begrenzing, double rc, double hkr, bool forfaitair) {
    // Surface resistances Rsi, Rse; towards an unheated space the detailed method takes Rsi on
    // both sides.
    double rsi = 0.0;
    double rse = 0.0;
    if (begrenzing == bgBoven_8) {
        rsi = 0.10; rse = 0.04;
    } else if (begrenzing == bgOnder_9) {
        rsi = 0.17; rse = 0.04;
    } else if (begrenzing == bgKruipruimte_10) {
        rsi = 0.17; rse = 0.17;
    } else if (begrenzing == bgGrond_11 || begrenzing == bgWater_12) {
        rsi = 0.13; rse = 0.13;
    } else if (begrenzing == bgAORboven_14 || begrenzing == bgAOSBoven_25) {
        rsi = 0.10; rse = forfaitair ? 0.04 : rsi;
    } else if (begrenzing == bgAORonder_15 || begrenzing == bgAOSOnder_26) {
        rsi = 0.17; rse = forfaitair ? 0.04 : rsi;
    } else if (begrenzing == bgAORgevel_16 || (begrenzing >= bgAOSNoord_17 && begrenzing <= bgAOSNoordWest_24)) {
        rsi = 0.13; rse = forfaitair ? 0.04 : rsi;
    } else if ((begrenzing >= bgNoord_0 && begrenzing <= bgNoordWest_7) || begrenzing == bgSterkGeventileerd_13) {
        rsi = 0.13; rse = 0.04;
    }
    // A boundary code in none of the cases keeps both surface resistances at 0.
    const double r = rc + rsi + rse;
    double u = 0.0;
    if (begrenzing == bgKruipruimte_10 || begrenzing == bgGrond_11) {
        // A zero resistance counts as U 1.
        const double u0 = IsNul(r) ? 1.0 : AfrondenDecimalen(1.0 / r, 2);
        const double rAcc = (IsNul(u0) ? 0.0 : 1.0 / u0) + (10.0 - hkr) / 2.0 + hkr / 3.0 - rse;
        u = IsNul(rAcc) ? 0.0 : 1.0 / rAcc;
    } else {
        u = IsNul(r) ? 0.0 : 1.0 / r;
    }
    return AfrondenDecimalen(u, 2);
}

// Order matters: heights before U-values, U-values before LD, LD and LS before Hue and Hiu, Hiu
// before b, b before HU, HU before totals, and weights before loss area.
void RekenTransmissie(TProjectData& project) {
    RekenKruipruimteHoogten(project);
    RekenUWaarden(project);
    RekenDirecteTransmissie(project);
    RekenGrondTransmissie(project);
    RekenOnverwarmdNaarBuiten(project);
    // After the sunspaces' loss to outside: their utilisation factor reads it. Nothing before
    // reads the solar gains; the sunspace reduction factors below do.
    RekenZonnewinsten(project);
    RekenZoneNaarOnverwarmd(project);
    RekenReductiefactoren_b(project);
    RekenTransmissieOnverwarmd(project);
    RekenTransmissieTotalen(project);
    RekenVerliesOppervlakFactoren(project);
    RekenVerliesOppervlak(project);
}

}  // namespace ravelo
