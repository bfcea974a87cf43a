// Installation choices: each option index against the model values it writes, in either package.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/project.h"
#include "project/ravelo_project.h"
#include "project_support.h"

namespace ravelo {
namespace {

using test::HeatGenerator;
using test::InEachPackage;
using test::NoSetup;
using test::TapWaterAppliance;

// Setup for InEachPackage: applies the type once, which sets it in every package. type is captured
// by value so the lambda can outlive the argument.
auto DwellingType(int type) {
    return [type](TRaveloProject& project) { project.ApplyDwellingType(type); };
}

// ---------------------------------------------------------------------------------------------
// Heat generation and emission

struct TEmitter {
    TAfgifteSysVerw Type;
    bool Hot;
};
// RPlus and RMinus are the same radiator type and differ only in the flag.
constexpr TEmitter RPlus{asRadBuitenwGrGelijk25_1, true};
constexpr TEmitter RMinus{asRadBuitenwGrGelijk25_1, false};
constexpr TEmitter Floor{asVloerWandBuitenwGrGelijk25_6, false};

// Expected generator and system values for one Verwarming option, found by option index in
// kGenerations. The Individueel and Bemetering values come in pairs because they depend on whether
// the type is a single dwelling.
struct TGenerationExpect {
    TSoortVerwSysteem Soort;
    TEnergiedrager Drager;
    TAanvoertempWarmtePomp Aanvoertemp;
    bool IndividueelSingle, IndividueelBuilding;
    bool BemeteringSingle, BemeteringBuilding;
    TBerekeningsWijze Berekeningswijze;
    double mMin;  // 0.77: left as the setup made it
    bool T1414, WKKNa2006;
    double eHchpEl;
};

// Options 0 to 3 in order. Only option 2 uses btEigenWaarde_2 and leaves mMin at the setup's 0.77.
// Only option 3 sets bouwjaarWKKNa2006 and eHchpEl 0.05.
const TGenerationExpect kGenerations[] = {
    {svIndivCVsysteem_0, edGas_1, atKleinerGelijk30_0, true, true, false, false, btForfaitair_0, 0.4, false, false, 0},
    {svElektrWarmtepomp_6, edElektr_0, at35TotEnMet40_2, true, false, false, true, btForfaitair_0, 0.4, true, false, 0},
    {svExterneWarmte_10, edExterneWarmte_4, atKleinerGelijk30_0, false, false, true, true, btEigenWaarde_2, 0.77,
     false, false, 0},
    {svWKK_9, edGas_1, atKleinerGelijk30_0, true, true, false, false, btForfaitair_0, 0.4, false, true, 0.05},
};

// One Verwarming and afgifte pair for one type. Emitters lists the expected emitters in order on
// the first floor.
struct THeatingRow {
    int Type;  // 0 terraced house, 4 gallery flat
    // G and E are the option indexes for SetVerwarmingBron and SetVerwarmingAfgifte.
    int G, E;
    std::vector<TEmitter> Emitters;
    bool Pump;  // the setup switches the pump on, so "unchanged" reads true
    TTemperatuurNiveau Level;
};

// All twelve pairs for type 0 and five for type 4. Emission 1 always gives two emitters and
// emission 2 only the floor. The pump and the level can depend on the type too: compare generation
// 3 with emission 2 for type 0 and for type 4.
const THeatingRow kHeatingRows[] = {
    {0, 0, 0, {RPlus}, false, tnHT_1},
    {0, 0, 1, {RPlus, Floor}, true, tnHT_1},
    {0, 0, 2, {Floor}, false, tnLT_0},
    {0, 1, 0, {RMinus}, true, tnLT_0},
    {0, 1, 1, {RMinus, Floor}, true, tnLT_0},
    {0, 1, 2, {Floor}, false, tnLT_0},
    {0, 2, 0, {RPlus}, false, tnHT_1},
    {0, 2, 1, {RMinus, Floor}, true, tnLT_0},
    {0, 2, 2, {Floor}, false, tnLT_0},
    {0, 3, 0, {RPlus}, false, tnHT_1},
    {0, 3, 1, {RPlus, Floor}, true, tnHT_1},
    {0, 3, 2, {Floor}, true, tnHT_1},
    {4, 0, 0, {RPlus}, true, tnHT_1},
    {4, 1, 0, {RMinus}, true, tnLT_0},
    {4, 1, 2, {Floor}, false, tnLT_0},
    {4, 3, 1, {RPlus, Floor}, true, tnHT_1},
    {4, 3, 2, {Floor}, false, tnLT_0},
};

// The setup switches the pump on, sets mMin to 0.77 and PHgen to 5 in every package, so each check
// shows whether UpdateVerwarming rewrote the value. PHgen must always come back as 0.
TEST(InstallationChoices, HeatGenerationAndEmission) {
    for (const THeatingRow& row : kHeatingRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.Type << " generation " << row.G << " emission " << row.E);
        const TGenerationExpect& g = kGenerations[row.G];
        // Types below 4 count as single dwellings; the table uses only types 0 and 4.
        const bool single = row.Type < 4;
        InEachPackage(
            [&](TRaveloProject& project) {
                project.ApplyDwellingType(row.Type);
                for (int p = 0; p < kPackageCount; ++p) {
                    project.Rekenzone(p).VerwarmingData->MaaktGebruikVanAanvCircPomp = true;
                    project.HeatingSystem(p).HulpenergieData->HulpenergieToestelLijst->Item(0)->mMin = 0.77;
                    HeatGenerator(project, p).PHgen = 5;
                }
            },
            [&](TRaveloProject& project, int p) {
                project.SetVerwarmingBron(row.G, p);
                project.SetVerwarmingAfgifte(row.E, p);
                // UpdateVerwarming runs after both setters, and the checks cover what it makes of
                // the stored pair.
                project.UpdateVerwarming(p);
            },
            [&](TRaveloProject& project, int p) {
                const TVerwarmingSysteemData& sys = project.HeatingSystem(p);
                const TVerwarmingsToestel& toestel = HeatGenerator(project, p);
                EXPECT_EQ(toestel.SoortVerwSysteem(), g.Soort);
                EXPECT_EQ(toestel.Energiedrager, g.Drager);
                EXPECT_EQ(toestel.AanvoertempWarmtePomp, g.Aanvoertemp);
                EXPECT_EQ(toestel.VoldoetAanT1414, g.T1414);
                EXPECT_EQ(toestel.bouwjaarWKKNa2006, g.WKKNa2006);
                EXPECT_EQ(toestel.eHchpEl, g.eHchpEl);
                EXPECT_EQ(toestel.PHgen, 0.0);
                EXPECT_EQ(sys.IndivdueelSys, single ? g.IndividueelSingle : g.IndividueelBuilding);
                EXPECT_EQ(sys.IndivBemetering, single ? g.BemeteringSingle : g.BemeteringBuilding);
                EXPECT_TRUE(sys.IndividueleRegeling);
                EXPECT_TRUE(sys.HulpenergieData->PompRegelingHoofdCircPomp);
                // The supply circulation pump, and its control, are present only with emission
                // option 1.
                EXPECT_EQ(sys.HulpenergieData->AanvCircPompAanwezig, row.E == 1);
                EXPECT_EQ(sys.HulpenergieData->PompRegelingAanvCircPomp, row.E == 1);
                const THulpenergieVerwToestelData& hulp = *sys.HulpenergieData->HulpenergieToestelLijst->Item(0);
                EXPECT_EQ(hulp.Berekeningswijze, g.Berekeningswijze);
                EXPECT_EQ(hulp.mMin, g.mMin);

                // The emitters are read from the zone's first floor.
                const TAfgifteSystemenLijst& emitters =
                    *project.Rekenzone(p).VerwarmingData->AfgifteData->Verdiepingen->Item(0)->AfgifteSysLijst;
                // ASSERT stops the checks before row.Emitters is indexed past its end.
                ASSERT_EQ(emitters.Count(), int(row.Emitters.size()));
                for (int i = 0; i < emitters.Count(); ++i) {
                    EXPECT_EQ(emitters.Item(i)->AfgifteType, row.Emitters[size_t(i)].Type) << i;
                    EXPECT_EQ(emitters.Item(i)->TEmAvgGroterDan50, row.Emitters[size_t(i)].Hot) << i;
                }
                EXPECT_EQ(project.Rekenzone(p).VerwarmingData->MaaktGebruikVanAanvCircPomp, row.Pump);
                EXPECT_EQ(sys.TemperatuurNiveau, row.Level);
            });
    }
}

// The heat pump is picked three times in turn with option 0, so a flag that is set only on the
// first pick, or not cleared by option 0, fails in a later round.
TEST(InstallationChoices, AHeatPumpMeetsT1414HoweverOftenItIsChosen) {
    const auto project = test::NewComparison();
    for (int round = 1; round <= 3; ++round) {
        project->SetVerwarmingBron(1, 1);
        project->UpdateVerwarming(1);
        EXPECT_TRUE(HeatGenerator(*project, 1).VoldoetAanT1414) << round;
        EXPECT_EQ(HeatGenerator(*project, 1).AanvoertempWarmtePomp, at35TotEnMet40_2) << round;
        project->SetVerwarmingBron(0, 1);
        project->UpdateVerwarming(1);
        EXPECT_FALSE(HeatGenerator(*project, 1).VoldoetAanT1414) << round;
    }
}

// ---------------------------------------------------------------------------------------------
// Hot tap water

struct TTapWaterRow {
    int Type, Option;
    std::function<void(const TRaveloProject&, int)> Check;
};

// Checks for a collective tap water system whose first indirect appliance is ciExterneWarmte_5 and
// is linked to the package's own heating system. withoutAuxiliary picks the expected
// ZonderHulpEnergie; AlInNOpwekking is checked only with auxiliary energy.
void ExpectCollectiveDistrictHeat(const TRaveloProject& project, int p, bool withoutAuxiliary) {
    const TTapwaterSysteemData& sys = project.TapWaterSystem(p);
    // ASSERT leaves the helper before CollectiefSysteemData is read for an individual system.
    ASSERT_FALSE(sys.IsIndividueel());
    const TTapwCollectiefSysteemData& coll = *sys.CollectiefSysteemData;
    const TTapwIndirectCollectiefToestel& toestel = *coll.InDirectCollectiefToestelLijst->Item(0);
    EXPECT_EQ(toestel.TapwToestelType(), ciExterneWarmte_5);
    EXPECT_EQ(toestel.Energiedrager, edExterneWarmte_4);
    EXPECT_EQ(toestel.HulpenergieTapwToestel->ZonderHulpEnergie, withoutAuxiliary);
    if (!withoutAuxiliary) {
        EXPECT_TRUE(toestel.HulpenergieTapwToestel->AlInNOpwekking);
    }
    EXPECT_EQ(sys.DistributieData->MethodeDistr, dtUitgebreid_2);
    EXPECT_TRUE(coll.Afleverset);
    EXPECT_FALSE(coll.VerliezenForfaitair);
    EXPECT_EQ(coll.GekoppeldVerwSys.get(), &project.HeatingSystem(p));
}

// Checks for an individual tap water system whose appliance has the given type and energy carrier.
void ExpectIndividual(const TRaveloProject& project, int p, TTapwToestelType type, TEnergiedrager drager) {
    ASSERT_TRUE(project.TapWaterSystem(p).IsIndividueel());
    EXPECT_EQ(TapWaterAppliance(project, p).TapwToestelType(), type);
    EXPECT_EQ(TapWaterAppliance(project, p).Energiedrager, drager);
}

// Every month index, 0 to 12, must carry the declared efficiency.
void ExpectDeclaredEfficiency(const TRaveloProject& project, int p, double efficiency) {
    for (int m = 0; m <= 12; ++m) EXPECT_EQ(TapWaterAppliance(project, p).nWGen[m], efficiency) << m;
}

// Option 1 gives a declared efficiency that depends on the type: 0.725 for type 0, 0.75 for types
// 2 and 3, and 0.7 for type 4. Option 3 is collective with auxiliary energy on type 4, and option
// 4 is collective without it. Option 5 on type 0 matches option 1 and also sets the pipe
// insulation.
const TTapWaterRow kTapWaterRows[] = {
    {0, 0,
     [](const TRaveloProject& project, int p) {
         ExpectIndividual(project, p, ttCombiHRww_6, edGas_1);
         EXPECT_EQ(TapWaterAppliance(project, p).CWklasse, cwKlasse4_4);
         EXPECT_EQ(project.TapWaterSystem(p).AfgifteData->Din, dinKleinerDan10_1);
     }},
    {0, 1, [](const TRaveloProject& project, int p) {
         ExpectIndividual(project, p, ttKwalVerkl_12, edGas_1);
         ExpectDeclaredEfficiency(project, p, 0.725);
     }},
    {2, 1, [](const TRaveloProject& project, int p) { ExpectDeclaredEfficiency(project, p, 0.75); }},
    {3, 1, [](const TRaveloProject& project, int p) { ExpectDeclaredEfficiency(project, p, 0.75); }},
    {4, 1, [](const TRaveloProject& project, int p) {
         ExpectIndividual(project, p, ttKwalVerkl_12, edGas_1);
         ExpectDeclaredEfficiency(project, p, 0.7);
     }},
    {0, 2,
     [](const TRaveloProject& project, int p) {
         ExpectIndividual(project, p, ttWarmtepompRetourluchtBijlA_10, edElektr_0);
         EXPECT_EQ(TapWaterAppliance(project, p).CWklasse, cwKlasse4_4);
     }},
    {1, 3,
     [](const TRaveloProject& project, int p) {
         ExpectIndividual(project, p, ttCombiWarmtepomp_11, edElektr_0);
         EXPECT_EQ(project.TapWaterSystem(p).DistributieData->IsolatieDistrLeid, ilGeen_0);
     }},
    {4, 3, [](const TRaveloProject& project, int p) { ExpectCollectiveDistrictHeat(project, p, false); }},
    {0, 4, [](const TRaveloProject& project, int p) { ExpectCollectiveDistrictHeat(project, p, true); }},
    {5, 4, [](const TRaveloProject& project, int p) { ExpectCollectiveDistrictHeat(project, p, true); }},
    {0, 5,
     [](const TRaveloProject& project, int p) {
         ExpectIndividual(project, p, ttKwalVerkl_12, edGas_1);
         ExpectDeclaredEfficiency(project, p, 0.725);
         EXPECT_EQ(project.TapWaterSystem(p).DistributieData->IsolatieDistrLeid, ilGeen_0);
     }},
};

TEST(InstallationChoices, HotTapWater) {
    for (const TTapWaterRow& row : kTapWaterRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.Type << " option " << row.Option);
        InEachPackage(
            [&](TRaveloProject& project) {
                project.ApplyDwellingType(row.Type);
                // Pipe insulation ilmin10mm_1 in every package, so the rows that expect ilGeen_0
                // show that the option wrote it.
                for (int p = 0; p < kPackageCount; ++p)
                    project.TapWaterSystem(p).DistributieData->IsolatieDistrLeid = ilmin10mm_1;
            },
            [&](TRaveloProject& project, int p) { project.SetTapWater(row.Option, p); },
            [&](TRaveloProject& project, int p) {
                EXPECT_EQ(project.GetTapwaterBron(p), row.Option);
                // Every option must leave exactly one zone link. It must point at the package's
                // tap water system and carry that package's usable area.
                const TTapwaterZoneSystLijst& links = *project.Rekenzone(p).TapwaterData->TapwSysLijst;
                ASSERT_EQ(links.Count(), 1);
                EXPECT_EQ(links.Item(0)->TapwSys.get(), &project.TapWaterSystem(p));
                EXPECT_EQ(links.Item(0)->AgZiSi, project.GetAg(p));
                row.Check(project, p);
            });
    }
}

// Option 2 makes the appliance electric first. Options 1 and 5 must then still write gas and the
// declared appliance type, not keep the earlier energy carrier.
TEST(InstallationChoices, TheDeclaredBoilerBurnsGasWhateverCameBefore) {
    // After the heat-pump boiler the declared boiler kept its electricity.
    for (int declared : {1, 5}) {
        const auto project = test::NewComparison();
        project->SetTapWater(2, 1);
        project->SetTapWater(declared, 1);
        EXPECT_EQ(TapWaterAppliance(*project, 1).Energiedrager, edGas_1) << declared;
        EXPECT_EQ(TapWaterAppliance(*project, 1).TapwToestelType(), ttKwalVerkl_12) << declared;
    }
}

// The setup gives both packages tdInlaat_2 and 0.6. Option 1 writes tdKoudepoort_1 and 0.4, while
// option 0 only clears Aanwezig and leaves both values as they were.
TEST(InstallationChoices, ShowerHeatRecovery) {
    const std::pair<int, bool> options[] = {{0, false}, {1, true}};
    for (const auto& [option, present] : options) {
        InEachPackage(
            [](TRaveloProject& project) {
                for (int p = 0; p < kPackageCount; ++p) {
                    TDoucheWTWData& dwtw = *project.TapWaterSystem(p).DoucheWTWData;
                    dwtw.TypeDWTW = tdInlaat_2;
                    dwtw.nWshRcd = 0.6;
                }
            },
            [&](TRaveloProject& project, int p) { project.SetDoucheWTW(option, p); },
            [&](TRaveloProject& project, int p) {
                const TDoucheWTWData& dwtw = *project.TapWaterSystem(p).DoucheWTWData;
                EXPECT_EQ(dwtw.Aanwezig, present);
                EXPECT_EQ(dwtw.TypeDWTW, present ? tdKoudepoort_1 : tdInlaat_2);
                EXPECT_EQ(dwtw.nWshRcd, present ? 0.4 : 0.6);
            });
    }
}

// ---------------------------------------------------------------------------------------------
// Ventilation

struct TVentilationRow {
    int System, Variant;
    int32_t VariantNumber;
    TWarmteTerugWinning Wtw;
};

// Variant 5 under system 1 still reads back as 5 from GetVentType while the model falls back to
// variant 26, the same as variant 0.
const TVentilationRow kVentilationRows[] = {
    {1, 0, 26, wtwKwaliteit_10}, {1, 1, 19, wtwKwaliteit_10}, {1, 2, 20, wtwKwaliteit_10},
    {1, 3, 21, wtwKwaliteit_10}, {1, 4, 22, wtwKwaliteit_10}, {1, 5, 26, wtwKwaliteit_10},  // no variant 5
    {0, 0, 7, wtwGeen_0},        {0, 1, 8, wtwGeen_0},        {0, 2, 12, wtwGeen_0},
    {0, 3, 16, wtwGeen_0},
};

// Only system 1 writes the recovery and duct settings checked below. Both systems set
// MaxSpuiCapaciteit.
TEST(InstallationChoices, VentilationSystemAndVariant) {
    for (const TVentilationRow& row : kVentilationRows) {
        SCOPED_TRACE(testing::Message() << "system " << row.System << " variant " << row.Variant);
        InEachPackage(
            NoSetup,
            [&](TRaveloProject& project, int p) {
                project.SetVentSysteem(row.System, p);
                project.SetVentType(row.Variant, p);
            },
            [&](TRaveloProject& project, int p) {
                const TVentilatieSysteemData& sys = project.VentilationSystem(p);
                EXPECT_EQ(project.GetVentType(p), row.Variant);
                EXPECT_EQ(sys.VentSysVariantEnum, row.VariantNumber);
                EXPECT_EQ(sys.WTWtype, row.Wtw);
                EXPECT_TRUE(sys.MaxSpuiCapaciteit);
                if (row.System == 1) {
                    // 0.95 is what the template's stored recovery option writes; choosing the
                    // system applies it again.
                    EXPECT_EQ(sys.nWTW, 0.95);  // the stored recovery applied again
                    EXPECT_EQ(sys.FByPass, 1.0);
                    EXPECT_TRUE(sys.DissipatieMeegenomen);
                    EXPECT_TRUE(sys.MetKanaalToevoer);
                    EXPECT_EQ(sys.LuchtDichtheidsKlasse, ldB_2);
                    EXPECT_FALSE(sys.MaxVentCapaciteit);
                } else {
                    EXPECT_TRUE(sys.MaxVentCapaciteit);
                }
            });
    }
}

// The setup gives both packages option 1. Option 0 must then switch Gelijkstroom on, and option 1
// must leave it off.
TEST(InstallationChoices, FanCurrent) {
    for (const auto& [option, direct] : {std::pair{1, false}, std::pair{0, true}}) {
        InEachPackage(
            [](TRaveloProject& project) { project.SetVentStroom(1, 0), project.SetVentStroom(1, 1); },
            [&](TRaveloProject& project, int p) { project.SetVentStroom(option, p); },
            [&](TRaveloProject& project, int p) {
                EXPECT_EQ(project.GetVentStroom(p), option);
                EXPECT_EQ(project.VentilationSystem(p).Ventilatoren->Gelijkstroom, direct);
            });
    }
}

// A recovery option under a system, with the nWTW and WTWtype the model must hold afterwards.
struct THeatRecoveryRow {
    int System, Option;
    double nWTW;
    TWarmteTerugWinning Wtw;
};

// Option 4 reads the own value of 0.8 stored just before the choice.
const THeatRecoveryRow kHeatRecoveryRows[] = {
    {1, 0, 0.0, wtwKwaliteit_10}, {1, 1, 0.55, wtwKwaliteit_10}, {1, 2, 0.75, wtwKwaliteit_10},
    {1, 3, 0.95, wtwKwaliteit_10}, {1, 4, 0.8, wtwKwaliteit_10},
    // Natural supply has no heat recovery to speak of, whatever is stored.
    {0, 0, 0.0, wtwGeen_0},       {0, 3, 0.95, wtwGeen_0},
};

// The system and variant 0 are set in both packages by the setup. Each action stores the own value
// 0.8 under "VentRedementValue" first, so option 4 has a value to use.
TEST(InstallationChoices, HeatRecoveryEfficiency) {
    for (const THeatRecoveryRow& row : kHeatRecoveryRows) {
        SCOPED_TRACE(testing::Message() << "system " << row.System << " option " << row.Option);
        InEachPackage(
            [&](TRaveloProject& project) {
                for (int p = 0; p < kPackageCount; ++p) {
                    project.SetVentSysteem(row.System, p);
                    project.SetVentType(0, p);
                }
            },
            [&](TRaveloProject& project, int p) {
                project.SetFloatIndexValue("VentRedementValue", p, 0.8);
                project.SetVentRendement(row.Option, p);
            },
            [&](TRaveloProject& project, int p) {
                EXPECT_EQ(project.GetVentRendement(p), row.Option);
                EXPECT_EQ(project.VentilationSystem(p).nWTW, row.nWTW);
                EXPECT_EQ(project.VentilationSystem(p).WTWtype, row.Wtw);
            });
    }
}

// The detailing option is stored under "WarmteverliesIdx". Dimensions and GebouwType follow the
// type, and qv10 is the expected qv10Spec.
struct TInfiltrationRow {
    int Type, System, Detailing;
    double Lengte, Breedte, Hoogte;
    TGebouwType GebouwType;
    double qv10;  // 0.99: left as it was
};

// Types 4 and 5 share their dimensions. Within a type with detailing 1, the system-0 value is 4/3
// of the system-1 value, for example 0.784 and 0.588 for type 3. Detailing 0 leaves the 0.99 from
// the setup.
const TInfiltrationRow kInfiltrationRows[] = {
    {0, 1, 1, 9.7, 5.4, 10.5, btTussenKap_0, 0.42},     {0, 0, 1, 9.7, 5.4, 10.5, btTussenKap_0, 0.56},
    {0, 1, 0, 9.7, 5.4, 10.5, btTussenKap_0, 0.99},     {1, 1, 1, 9.7, 5.4, 10.62, btHoekKap_1, 0.504},
    {2, 0, 1, 9.8, 6.36, 10.64, btHoekKap_1, 0.672},    {3, 1, 1, 11.0, 6.84, 9.66, btVrijKap_2, 0.588},
    {3, 0, 1, 11.0, 6.84, 9.66, btVrijKap_2, 0.784},    {4, 1, 1, 28.5, 23.8, 13.0, btAppGeheel_14, 0.252},
    {5, 0, 1, 28.5, 23.8, 13.0, btAppGeheel_14, 0.336},
};

TEST(InstallationChoices, AirTightnessFollowsTypeSystemAndDetailing) {
    for (const TInfiltrationRow& row : kInfiltrationRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.Type << " system " << row.System << " detailing "
                                        << row.Detailing);
        InEachPackage(
            [&](TRaveloProject& project) {
                project.ApplyDwellingType(row.Type);
                // 0.99 in every package, so a row that must not write qv10Spec can be told from
                // one that does.
                for (int p = 0; p < kPackageCount; ++p) project.Rekenzone(p).VentilatieData->qv10Spec = 0.99;
            },
            [&](TRaveloProject& project, int p) {
                // The detailing index is stored before SetVentSysteem runs, so the values checked
                // are those present after the system setter with that index in place.
                project.SetIndexValue("WarmteverliesIdx", row.Detailing, p);
                project.SetVentSysteem(row.System, p);
            },
            [&](TRaveloProject& project, int p) {
                const TVentilatieData& data = *project.Rekenzone(p).VentilatieData;
                EXPECT_EQ(data.Lengte, row.Lengte);
                EXPECT_EQ(data.Breedte, row.Breedte);
                EXPECT_EQ(data.Hoogte, row.Hoogte);
                EXPECT_EQ(data.GebouwType, row.GebouwType);
                EXPECT_EQ(data.GevelType, gtStandaard_0);
                EXPECT_EQ(data.EigenWaardeqv10Spec, row.Detailing == 1);
                EXPECT_EQ(data.qv10Spec, row.qv10);
            });
    }
}

// ---------------------------------------------------------------------------------------------
// Cooling

struct TCoolingRow {
    int Kind;
    TSoortKoelSysteem Soort;
    TEnergiedrager Drager;
    TSubTypeKoelToestel Subtype;
    bool OokVerw;
};

const TCoolingRow kCoolingRows[] = {
    {1, skCompressie_0, edElektr_0, sskStandaard_0, false},
    {2, skKoudeopslag_2, edElektr_0, sskStandaard_0, true},
    {3, skCompressie_0, edElektr_0, sskLTKoudebron_2, true},
    {4, skKwaliteit_4, edExterneKoude_5, sskStandaard_0, false},
};

// Each kind must leave exactly one cooling system. That system must be the one the climate zone
// points at, and the zone must then report itself cooled.
TEST(InstallationChoices, CoolingKinds) {
    for (const TCoolingRow& row : kCoolingRows) {
        SCOPED_TRACE(testing::Message() << "kind " << row.Kind);
        InEachPackage(
            NoSetup, [&](TRaveloProject& project, int p) { project.SetKoeling(row.Kind, p); },
            [&](TRaveloProject& project, int p) {
                EXPECT_EQ(project.GetKoeling(p), row.Kind);
                ASSERT_EQ(project.Package(p).KoelSysLijst->Count(), 1);
                const TKoelSysteemData& sys = *project.Package(p).KoelSysLijst->Item(0);
                const TKoelToestel& toestel = *sys.KoelToestellenLijst->Item(0);
                EXPECT_EQ(toestel.SoortKoelSysteem(), row.Soort);
                EXPECT_EQ(toestel.Energiedrager, row.Drager);
                EXPECT_EQ(toestel.SubtypeKoelToestel(), row.Subtype);
                EXPECT_EQ(toestel.Hulpenergie->OokVerw, row.OokVerw);
                EXPECT_TRUE(toestel.Hulpenergie->NopwInclStandBy);
                // Only kind 4 sets the month-0 efficiency, to 1.0.
                EXPECT_EQ(toestel.nCGen[0], row.Kind == 4 ? 1.0 : 0.0);
                EXPECT_EQ(sys.TemperatuurNiveau, tnHT_1);
                EXPECT_TRUE(sys.NopwInclVentilator);
                EXPECT_TRUE(sys.ToerenRegOpwekkers);
                EXPECT_TRUE(sys.ToerenRegCircPompen);
                EXPECT_EQ(project.KlimZone(p).KoelSys(), &sys);
                EXPECT_EQ(project.KlimZone(p).KeuzeKoudetransport, wktWater_0);
                EXPECT_TRUE(project.Rekenzone(p).KoelingData->Gekoeld());
            });
    }
}

// Cooling 1 in both packages, then 0. The system and the zone's pointer go, but GekoeldVlag stays
// set while Gekoeld() reads false, so Gekoeld() does not go by the flag alone.
TEST(InstallationChoices, NoCoolingAfterCoolingRemovesTheSystemButKeepsTheZoneFlag) {
    InEachPackage(
        [](TRaveloProject& project) { project.SetKoeling(1, 0), project.SetKoeling(1, 1); },
        [](TRaveloProject& project, int p) { project.SetKoeling(0, p); },
        [](TRaveloProject& project, int p) {
            EXPECT_EQ(project.Package(p).KoelSysLijst->Count(), 0);
            EXPECT_EQ(project.KlimZone(p).KoelSys(), nullptr);
            EXPECT_EQ(project.KlimZone(p).KeuzeKoudetransport, wktWater_0);
            EXPECT_TRUE(project.Rekenzone(p).KoelingData->GekoeldVlag());
            EXPECT_FALSE(project.Rekenzone(p).KoelingData->Gekoeld());
        });
}

// ---------------------------------------------------------------------------------------------
// Solar energy

struct TSolarRow {
    int Type, Option;
    int Collectors;  // one per dwelling, held by one object that stands for them all (0: none)
    // Collector area per collector.
    double Acol;
};

// Options 1 to 3 give 2.4, 4.8 and 7.2 per collector. The count is the dwelling count: 36 for type
// 4 and 27 for type 5, as in kTypeRows. Options 0 and 4 leave the list empty.
const TSolarRow kSolarRows[] = {
    {0, 0, 0, 0}, {0, 1, 1, 2.4}, {0, 3, 1, 7.2}, {4, 1, 36, 2.4}, {5, 2, 27, 4.8}, {0, 4, 0, 0},  // no option 4
};

TEST(InstallationChoices, SolarWaterHeaterOneCollectorPerDwellingInOneObject) {
    for (const TSolarRow& row : kSolarRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.Type << " option " << row.Option);
        InEachPackage(
            DwellingType(row.Type), [&](TRaveloProject& project, int p) { project.SetZonneBoilerSysteem(row.Option, p); },
            [&](TRaveloProject& project, int p) {
                EXPECT_EQ(project.GetZonneBoilerSysteem(p), row.Option);
                const TZonnecollectorLijst& collectors = *project.Package(p).ZonnecollLijst;
                // The list holds one object or none, never one object per dwelling.
                ASSERT_EQ(collectors.Count(), row.Collectors > 0 ? 1 : 0);
                for (int k = 0; k < collectors.Count(); ++k) {
                    const TZonnecollectorData& c = *collectors.Item(k);
                    EXPECT_EQ(c.Omschrijving, "Zonnecollector 1");
                    EXPECT_EQ(c.Aantal, row.Collectors);
                    EXPECT_EQ(c.Acol, row.Acol);
                    EXPECT_FALSE(c.MethodeBbijlageI);
                    EXPECT_TRUE(c.Zonnekeur);
                    // Every collector object gets the same fixed values, whatever the type or
                    // option.
                    EXPECT_EQ(c.Vsto, 110.0);
                    EXPECT_EQ(c.GekoppeldTapwSys.get(), &project.TapWaterSystem(p));
                    EXPECT_EQ(c.BelemmeringsData->TypeBelemmering(), tbAMinimaal_0);
                    EXPECT_EQ(c.Orientatie, orZuid_4);
                    EXPECT_EQ(c.Hellingshoek, 45);
                }
            });
    }
}

// One collector object standing for n dwellings calculates as n separate collectors did, to the
// last bit: the same building is calculated both ways and every stored value compared.
struct TScaledCollectorRow {
    int Type, Dwellings, Option;
    TZonnecollector Serves;  // tap water only, heating only (coupled to the heating system), or both
};

// Dwelling counts from 1 to 12 across both building types, with every TZonnecollector kind.
const TScaledCollectorRow kScaledCollectorRows[] = {
    {4, 1, 1, zcTapw_0},  {4, 2, 1, zcTapw_0}, {4, 3, 3, zcTapw_0},  {5, 7, 2, zcTapw_0},
    {4, 12, 2, zcTapw_0}, {5, 5, 1, zcVerw_1}, {4, 4, 3, zcCombi_2}, {5, 9, 3, zcCombi_2},
};

// Builds the building with the type, dwelling count and solar option in kChoicePackage, then sets
// what the collector serves. It is coupled to the first heating system unless it serves tap water
// only, and zcVerw_1 also drops the tap water link. Calling it twice gives two identical starting
// projects.
std::unique_ptr<TRaveloProject> BuildingWithCollector(const TScaledCollectorRow& row) {
    std::unique_ptr<TRaveloProject> project = test::NewComparison();
    project->ApplyDwellingType(row.Type);
    project->SetAantalWoningen(row.Dwellings, kChoicePackage);
    project->SetZonneBoilerSysteem(row.Option, kChoicePackage);
    TProjectData& package = project->Package(kChoicePackage);
    TZonnecollectorData& collector = *package.ZonnecollLijst->Item(0);
    collector.TypeZonnecol = row.Serves;
    if (row.Serves != zcTapw_0) collector.GekoppeldVerwSys = package.VerwSysLijst->Item(0);
    if (row.Serves == zcVerw_1) collector.GekoppeldTapwSys = nullptr;
    return project;
}

TEST(InstallationChoices, OneScaledCollectorCalculatesAsOnePerDwelling) {
    for (const TScaledCollectorRow& row : kScaledCollectorRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.Type << ", " << row.Dwellings << " dwellings, option "
                                        << row.Option << ", serves " << EnumName(row.Serves));
        const std::unique_ptr<TRaveloProject> scaled = BuildingWithCollector(row);
        const std::unique_ptr<TRaveloProject> separate = BuildingWithCollector(row);
        TZonnecollectorLijst& list = *separate->Package(kChoicePackage).ZonnecollLijst;
        ASSERT_EQ(list.Count(), 1);
        ASSERT_EQ(list.Item(0)->Aantal, row.Dwellings);
        // The separate model turns the one object into Dwellings objects of one collector each.
        // The first is cut to Aantal 1 and then copied with Assign.
        list.Item(0)->Aantal = 1;
        for (int k = 1; k < row.Dwellings; ++k) list.Add()->Assign(*list.Item(0));
        ASSERT_EQ(list.Count(), row.Dwellings);

        scaled->Calculate(kChoicePackage);
        separate->Calculate(kChoicePackage);
        const TProjectData& a = scaled->Package(kChoicePackage);
        const TProjectData& b = separate->Package(kChoicePackage);
        // A positive EPC makes sure the equality below is not between two empty results.
        ASSERT_GT(a.EPC, 0.0);
        // Bit for bit where the copies add up.
        EXPECT_EQ(a.EPC, b.EPC);
        EXPECT_EQ(a.EPTot, b.EPTot);
        const TTapwaterSysteemData& ta = *a.TapwSysLijst->Item(0);
        const TTapwaterSysteemData& tb = *b.TapwSysLijst->Item(0);
        EXPECT_EQ(ta.WWAux, tb.WWAux);
        const TVerwarmingSysteemData& va = *a.VerwSysLijst->Item(0);
        const TVerwarmingSysteemData& vb = *b.VerwSysLijst->Item(0);
        // Months 0 to 12 for the tap water and heating distribution values, and the heating
        // auxiliary energy.
        for (int m = 0; m <= 12; ++m) {
            EXPECT_EQ(ta.QWdisNren[m], tb.QWdisNren[m]) << "month " << m;
            EXPECT_EQ(va.WHaux[m], vb.WHaux[m]) << "month " << m;
            EXPECT_EQ(va.QHdisNren[m], vb.QHdisNren[m]) << "month " << m;
        }
        // Every other stored value: the copies hold what the first one holds, so without them the
        // two models are the same document.
        while (list.Count() > 1) list.Remove(list.Item(list.Count() - 1));
        // Removing the copies and restoring Aantal brings the separate model back to the scaled
        // one's collector list. Every value ComparableModel shows must then match.
        list.Item(0)->Aantal = row.Dwellings;
        EXPECT_EQ(test::FirstDifference(test::ComparableModel(a), test::ComparableModel(b)), "");
    }
}

// Own is stored as "PVSysteemValue" before the choice, with -1 where the option does not use it.
// Systems is the expected PV count and Apv the expected total area.
struct TPvRow {
    int Type, Option;
    double Own;
    int Systems;
    double Apv;
};

// The area is the dwelling count times the option's area per dwelling, or times the own value
// under option 4. For example, type 5 with its 27 dwellings and an own value of 10 gives 270.
const TPvRow kPvRows[] = {
    {0, 0, -1, 0, 0},  {0, 1, -1, 1, 2.4},      {0, 3, -1, 1, 7.2},  {0, 4, 20, 1, 20},
    {4, 2, -1, 1, 172.8},  // 36 x 4.8
    {5, 4, 10, 1, 270},    // 27 x 10
};

TEST(InstallationChoices, PhotovoltaicPanelsScaleWithTheDwellings) {
    for (const TPvRow& row : kPvRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.Type << " option " << row.Option);
        InEachPackage(
            DwellingType(row.Type),
            [&](TRaveloProject& project, int p) {
                project.SetFloatIndexValue("PVSysteemValue", p, row.Own);
                project.SetPV(row.Option, p);
            },
            [&](TRaveloProject& project, int p) {
                EXPECT_EQ(project.GetPV(p), row.Option);
                const TPVLijst& systems = *project.Package(p).PVLijst;
                ASSERT_EQ(systems.Count(), row.Systems);
                // With no system expected, the checks end before Item(0) is read from an empty
                // list.
                if (!row.Systems) return;
                const TPVdata& pv = *systems.Item(0);
                // NEAR because the expected total is a floating-point product such as 36 × 4.8,
                // which need not come out exactly at 172.8.
                EXPECT_NEAR(pv.Apv, row.Apv, 1e-9);
                EXPECT_EQ(pv.Hellingshoek, 45);
                EXPECT_EQ(pv.Orientatie, orZuid_4);
                EXPECT_EQ(pv.BelemmeringsData->TypeBelemmering(), tbAMinimaal_0);
                EXPECT_EQ(pv.BouwintegratieType, biMatigGeventileerd_1);
                EXPECT_EQ(pv.PaneelType, ptMultikristalijn_1);
                EXPECT_EQ(pv.Spv, 125);
                EXPECT_EQ(pv.RFpv, 0.75);
            });
    }
}

}  // namespace
}  // namespace ravelo
