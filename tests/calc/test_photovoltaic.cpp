// Photovoltaic yield worked out by hand.
//
// Irradiation on a south-facing panel at 45°, Σ Isol[m] × tMaand[m] (MJ/m² a year):
//   54 × 2.6784 + 75.6 × 2.4192 + ... = 144.6336 + 182.89152 + 274.80384 + 505.9584 + 587.37312
//   + 556.7616 + 529.78752 + 545.32224 + 385.9488 + 303.9984 + 148.5216 + 118.65312 = 4284.65376
// EprElPV = csPV × fPVTpv × RFpv × Spv × S × FShObAn × Apv / 1000.
//
// Tolerances: factors exact (table values), energies in MJ to 1e-6 (sums of products of short
// decimals).

#include <gtest/gtest.h>

#include <memory>

#include "calc/photovoltaic.h"
#include "model/project.h"

namespace ravelo {
namespace {

// Yearly irradiation on a south-facing panel at 45°, summed in the header; every south-45° case
// multiplies it by FShObAn and Apv to get QpvOpv.
constexpr double S45Zuid = 4284.65376;
constexpr double MJ = 1e-6;

TEST(BelemmeringsCorrectiePV, ByAnnualObstructionFactor) {
    const std::pair<double, double> cases[] = {
        {1.0, 1.0},   {0.99, 0.95}, {0.95, 0.95}, {0.949, 0.89}, {0.9, 0.89},
        {0.87, 0.82}, {0.85, 0.82}, {0.84, 0.75}, {0.0, 0.75},
    };
    // Streaming g names the failing factor in the message.
    for (const auto& [g, cs] : cases) EXPECT_EQ(BelemmeringsCorrectiePV(g), cs) << g;
}

// Fixture for one default dwelling project; PV returns a reference into the project's panel list,
// so it is valid only while p lives.
struct Project {
    Project() : p(std::make_unique<TProjectData>(nullptr)) { p->FillDefaultNewProject(ebWoning_0); }
    TPVdata& PV(double apv) {
        TPVdata& pv = *p->PVLijst->Add();
        pv.Apv = apv;
        // Minimal obstruction gives FShObAn 1.0 at 45° south, the baseline most cases expect.
        pv.BelemmeringsData->SetTypeBelemmering(tbAMinimaal_0);
        return pv;
    }
    std::unique_ptr<TProjectData> p;
};

TEST(RekenPV, YieldByPanelMountingAndObstruction) {
    struct Case {
        const char* naam;
        TPaneelType paneel;
        // Entered peak power; only the declared panel type keeps it, rounded (143 becomes 140).
        // The other types enter 0 and get their table value in spv.
        int32_t spvInvoer;
        TBouwintegratieType bouw;
        // Entered mounting factor; only the declared mounting keeps it, rounded to one decimal
        // (0.85 becomes 0.8, 0.86 becomes 0.9).
        double rfpvInvoer;
        TTypeBelemmering belemmering;
        double apv;
        double rfpv;
        int32_t spv;
        double fShObAn, csPV, qpvOpv, epr;
    };
    // First case worked: 0.7 × 125 = 87.5, × 4284.65376 = 374907.204, × 10 / 1000 = 3749.07204 MJ.
    const Case cases[] = {
        // 10 m² multicrystalline, not ventilated, unobstructed: 0.7 × 125 × S × 10 / 1000
        {"multicrystalline, not ventilated", ptMultikristalijn_1, 0, biNietGeventileerd_0, 0, tbAMinimaal_0, 10,
         0.7, 125, 1.0, 1.0, S45Zuid * 10, 3749.07204},
        // Full obstruction at 45° south: class 3, 0.7, csPV 0.75; 0.75 × 0.8 × 135 × S × 0.7 × 6 / 1000
        {"monocrystalline, strongly ventilated, fully obstructed", ptMonokristalijn_0, 0, biSterkGeventileerd_2, 0,
         tbEVolledig_4, 6, 0.8, 135, 0.7, 0.75, S45Zuid * 0.7 * 6, 1457.639209152},
        // Declared: Spv 143 down to 140, RFpv 0.85 to one decimal, half to even: 0.8
        {"declared panel and mounting", ptKwalVerkl_6, 143, biKwalVerkl_3, 0.85, tbAMinimaal_0, 5, 0.8, 140, 1.0,
         1.0, S45Zuid * 5, 0.8 * 140 * S45Zuid * 5 / 1000},
        {"declared mounting 0.86", ptAmorfEnkelvJunctie_2, 0, biKwalVerkl_3, 0.86, tbAMinimaal_0, 1, 0.9, 55, 1.0,
         1.0, S45Zuid, 0.9 * 55 * S45Zuid / 1000},
        {"moderately ventilated amorphous multi-junction", ptAmorfMultiJunctie_3, 0, biMatigGeventileerd_1, 0,
         tbAMinimaal_0, 1, 0.75, 65, 1.0, 1.0, S45Zuid, 0.75 * 65 * S45Zuid / 1000},
        {"copper indium gallium", ptKoperGallium_4, 0, biNietGeventileerd_0, 0, tbAMinimaal_0, 1, 0.7, 100, 1.0, 1.0,
         S45Zuid, 0.7 * 100 * S45Zuid / 1000},
        {"cadmium telluride", ptCadmium_5, 0, biNietGeventileerd_0, 0, tbAMinimaal_0, 1, 0.7, 90, 1.0, 1.0, S45Zuid,
         0.7 * 90 * S45Zuid / 1000},
    };
    for (const Case& c : cases) {
        // A fresh project each case, so the panel list holds only this case's panel when RekenPV
        // runs over the whole project.
        Project p;
        TPVdata& pv = p.PV(c.apv);
        pv.PaneelType = c.paneel;
        pv.Spv = c.spvInvoer;
        pv.BouwintegratieType = c.bouw;
        pv.RFpv = c.rfpvInvoer;
        // Overrides the minimal obstruction that PV() set, so the fully obstructed case is taken.
        pv.BelemmeringsData->SetTypeBelemmering(c.belemmering);
        // RekenPV writes the derived values back into the same fields, so RFpv and Spv now hold
        // the results checked below and no longer the input.
        RekenPV(*p.p);
        EXPECT_EQ(pv.RFpv, c.rfpv) << c.naam;
        EXPECT_EQ(pv.Spv, c.spv) << c.naam;
        // A panel outside any PVT system always keeps fPVTpv 1.0.
        EXPECT_EQ(pv.fPVTpv, 1.0) << c.naam;
        EXPECT_EQ(pv.BelemmeringsData->FShObAn, c.fShObAn) << c.naam;
        EXPECT_EQ(pv.csPV, c.csPV) << c.naam;
        EXPECT_NEAR(pv.QpvOpv, c.qpvOpv, MJ) << c.naam;
        EXPECT_NEAR(pv.EprElPV, c.epr, MJ) << c.naam;
    }
}

TEST(RekenPV, MonthlyIrradiationAndOwnObstructionFactor) {
    Project p;
    TPVdata& pv = p.PV(4);
    pv.PaneelType = ptMultikristalijn_1;
    // With own values the entered FShObAn is kept rather than derived from the obstruction type,
    // and csPV follows from it: 0.87 gives 0.82.
    pv.BelemmeringsData->InvoerType = itEigenWaarden_2;
    pv.BelemmeringsData->FShObAn = 0.87;
    RekenPV(*p.p);
    EXPECT_EQ(pv.BelemmeringsData->FShObAn, 0.87);
    EXPECT_EQ(pv.csPV, 0.82);
    // 0.82 × 0.7 × 125 × S × 0.87 × 4 / 1000
    EXPECT_NEAR(pv.EprElPV, 1069.8351973344, MJ);
    // Isol holds months 1 to 12, with the year at index 0.
    EXPECT_EQ(pv.Isol[1], 54.0);
    EXPECT_EQ(pv.Isol[12], 44.3);
    // Year entry: the sum of the monthly means.
    EXPECT_NEAR(pv.Isol[0], 54 + 75.6 + 102.6 + 195.2 + 219.3 + 214.8 + 197.8 + 203.6 + 148.9 + 113.5 + 57.3 + 44.3,
                1e-9);

    // A panel facing west at 30°: Σ = 3457.88352 MJ/m².
    pv.Orientatie = orWest_6;
    // The same panel is recalculated after the change; FShObAn stays at the entered 0.87, so only
    // the irradiation sum changes.
    pv.Hellingshoek = 30;
    RekenPV(*p.p);
    EXPECT_NEAR(pv.QpvOpv, 3457.88352 * 0.87 * 4, MJ);
}

// Covered PVT panels take fPVTpv from Acol / Vsto: 4/300 gives 0.88, 6/300 and 9/300 give 0.84,
// 12/300 gives 0.8. An uncovered panel or one without a store keeps 1.0.
TEST(RekenPV, CoveredPhotovoltaicThermalPanels) {
    // 2 m² multicrystalline, unobstructed: 0.7 × 125 × S × 2 / 1000 = 749.814408 times fPVTpv.
    struct Case {
        const char* naam;
        bool afgedekt;
        double acol, vsto;
        double fPVTpv;
    };
    const Case cases[] = {
        {"not covered", false, 4, 300, 1.0},
        {"no storage", true, 4, 0, 1.0},
        {"Acol / Vsto 0.0133", true, 4, 300, 0.88},
        {"Acol / Vsto 0.02", true, 6, 300, 0.84},
        {"Acol / Vsto 0.03", true, 9, 300, 0.84},
        {"Acol / Vsto 0.04", true, 12, 300, 0.8},
    };
    for (const Case& c : cases) {
        Project p;
        // The panel is the PV part of a PVT system, and the collector of the same system carries
        // Acol and Vsto.
        TPVTdata& pvt = *p.p->PVTLijst->Add();
        TPVdata& pv = *pvt.PV();
        pv.Apv = 2;
        pv.PaneelType = ptMultikristalijn_1;
        pv.BelemmeringsData->SetTypeBelemmering(tbAMinimaal_0);
        pv.PVTafgedekt = c.afgedekt;
        pvt.Zonnecoll()->Acol = c.acol;
        pvt.Zonnecoll()->Vsto = c.vsto;
        // Stops the case if the PVT part is not flagged, since every expectation below assumes
        // that flag.
        ASSERT_TRUE(pv.PVTsysteem);
        RekenPV(*p.p);
        EXPECT_EQ(pv.fPVTpv, c.fPVTpv) << c.naam;
        EXPECT_NEAR(pv.EprElPV, c.fPVTpv * 749.814408, MJ) << c.naam;
    }

    // Flagged as a covered PVT part while no PVT system holds it: a plain panel.
    Project p;
    TPVdata& pv = p.PV(2);
    pv.PaneelType = ptMultikristalijn_1;
    pv.PVTsysteem = true;
    pv.PVTafgedekt = true;
    RekenPV(*p.p);
    EXPECT_EQ(pv.fPVTpv, 1.0);
    EXPECT_NEAR(pv.EprElPV, 749.814408, MJ);
}

}  // namespace
}  // namespace ravelo
