// Irradiation on tilted planes and obstruction factors, checked against table cells and values
// interpolated by hand.
//
// Tolerances: table cells and obstruction factors are copied from the tables, compared to 1e-12;
// interpolated irradiation is worked out to 6 decimals, compared to 1e-6 W/m².

#include <gtest/gtest.h>

#include <memory>

#include "calc/solar_irradiation.h"
#include "model/envelope.h"
#include "model/solar.h"

namespace ravelo {
namespace {

// Tolerance for values that are copied straight from a table, so they should match to rounding
// noise only.
constexpr double Cel = 1e-12;
// Tolerance for interpolated irradiation; the expected values are worked to 6 decimals, so 1e-6
// W/m² is the finest check they allow.
constexpr double Wm2 = 1e-6;

// Tilts that fall on a table node must return the cell, and tilts between nodes must return the
// linear mix of the two neighbouring nodes of the same month and orientation. Any input outside
// the tables must give 0.
TEST(BepaalIsol, TableCellsAndInterpolatedTilts) {
    // The case label is printed on failure; maand is 1..12, helling is in degrees and isol is the
    // expected irradiation in W/m².
    struct Case {
        const char* naam;
        int maand, helling, orientatie;
        double isol;
    };
    // The two horizontal January cases use different orientations but expect the same 26.8. The
    // last five cases expect 0 for a tilt outside 0..180, for month 0 or 13 and for orientation
    // code 8.
    const Case cases[] = {
        {"horizontal, January, any orientation", 1, 0, orNoord_0, 26.8},
        {"horizontal does not depend on orientation", 1, 0, orZuidWest_5, 26.8},
        {"vertical south, June", 6, 90, orZuid_4, 123.4},
        {"facing down, June", 6, 180, orOost_2, 45.4},
        {"30° SE, March", 3, 30, orZuidOost_3, 92.1},
        {"30° W, December", 12, 30, orWest_6, 20.2},
        {"45° NW, September", 9, 45, orNoordWest_7, 71.1},
        {"60° E, November", 11, 60, orOost_2, 29.0},
        {"90° N, May", 5, 90, orNoord_0, 68.6},
        {"135° SW, August", 8, 135, orZuidWest_5, 56.2},
        {"135° S, February", 2, 135, orZuid_4, 32.3},
        // 99.5 + (102.6 - 99.5) × 10 / 15
        {"40° S, March", 3, 40, orZuid_4, 101.566667},
        // 26.8 + (25.5 - 26.8) × 15 / 30
        {"15° E, January: between horizontal and 30°", 1, 15, orOost_2, 26.15},
        // 40.2 + (35.8 - 40.2) × 5 / 15
        {"50° NE, October", 10, 50, orNoordOost_1, 38.733333},
        // 172.9 + (122.9 - 172.9) × 15 / 30
        {"75° SW, July", 7, 75, orZuidWest_5, 147.9},
        // 109.5 + (57.9 - 109.5) × 10 / 45
        {"100° W, April", 4, 100, orWest_6, 98.033333},
        // 5.6 + (4.6 - 5.6) × 15 / 45
        {"150° N, December: between 135° and facing down", 12, 150, orNoord_0, 5.266667},
        // 229 + (214.8 - 229) × 1 / 15
        {"31° S, June", 6, 31, orZuid_4, 228.053333},
        {"tilt below 0", 6, -1, orZuid_4, 0.0},
        {"tilt above 180", 6, 181, orZuid_4, 0.0},
        {"month 0 (the year) has no table", 0, 90, orZuid_4, 0.0},
        {"month 13", 13, 90, orZuid_4, 0.0},
        {"unknown orientation", 1, 90, 8, 0.0},
    };
    // Cells are also checked against Wm2 here; the stricter check at the nodes is done column by
    // column in the next test.
    for (const Case& c : cases)
        EXPECT_NEAR(BepaalIsol(c.maand, c.helling, c.orientatie), c.isol, Wm2) << c.naam;
}

// The expected values are compared to 1e-12, so at a node the interpolation must give back the
// cell itself and not a value that is only close to it.
TEST(BepaalIsol, EveryTableNodeOfOneColumn) {
    // South, January, at each node: 26.8, 47, 54, 58, 56.1, 31.3, 5.8.
    const int hellingen[] = {0, 30, 45, 60, 90, 135, 180};
    // These values are listed in the same order as hellingen, so entry i is the cell for tilt
    // hellingen[i].
    const double zuidJanuari[] = {26.8, 47, 54, 58, 56.1, 31.3, 5.8};
    // Both arrays hold seven entries. The tilt is streamed into the failure message so that a
    // failing node can be identified.
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(BepaalIsol(1, hellingen[i], orZuid_4), zuidJanuari[i], Cel) << hellingen[i];
}

// Each pair checks both ends of a 15° band. From 83 to 97 gives class 0; going flatter, the class
// climbs one per band to 6 at 0–7°. Going steeper, 98–112 gives 7, and so on up to 12 at 173–180°.
// A tilt of −1 or 181 also gives 0, the same as vertical.
TEST(HellingKlasse, ClassBoundaries) {
    // Each pair is a tilt in degrees and the class expected for it.
    const std::pair<int, int> cases[] = {
        {0, 6},  {7, 6},   {8, 5},   {22, 5},  {23, 4},  {37, 4},   {38, 3},   {52, 3},  {53, 2},  {67, 2},
        {68, 1}, {82, 1},  {83, 0},  {90, 0},  {97, 0},  {98, 7},   {112, 7},  {113, 8}, {127, 8}, {128, 9},
        {142, 9}, {143, 10}, {157, 10}, {158, 11}, {172, 11}, {173, 12}, {180, 12}, {181, 0}, {-1, 0},
    };
    for (const auto& [helling, klasse] : cases) EXPECT_EQ(HellingKlasse(helling), klasse) << helling;
}

// The height ratio splits at 0.5 and 1.0: 0.49 gives 0, 0.5 gives 1 and 1.0 gives 2.
TEST(ObstructionClasses, HeightAndSide) {
    EXPECT_EQ(HoogteKlasse(0.0), 0);
    EXPECT_EQ(HoogteKlasse(0.49), 0);
    EXPECT_EQ(HoogteKlasse(0.5), 1);
    EXPECT_EQ(HoogteKlasse(0.99), 1);
    EXPECT_EQ(HoogteKlasse(1.0), 2);

    // links and rechts are the side ratios on each side, and klasse is the class expected for that
    // pair.
    struct Case {
        double links, rechts;
        int klasse;
    };
    // With only a left side, 0.5 gives class 0 and 1.0 gives class 1. With only a right side, 0.5
    // gives 2 and 2.0 gives 3. With both sides, one short side gives 4 and two long sides give 5.
    // A negative left ratio gives 0, even when a right side of 0.5 alone would give 2.
    const Case cases[] = {
        {0.5, 0, 0}, {1.0, 0, 1}, {0, 0.5, 2}, {0, 2.0, 3},  {0.5, 2.0, 4},
        {2.0, 0.9, 4}, {1.5, 1.0, 5}, {0, 0, 0}, {-1.0, 0, 0}, {-1.0, 0.5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ZijKlasse(c.links, c.rechts), c.klasse) << c.links << " / " << c.rechts;
}

// Cells are compared with exact equality because they are copied from the table. Orientation 8 or
// −1, and class 13, fall outside the table and give 0.0.
TEST(ObsMinimaalH, CellsAndOutsideTheTable) {
    EXPECT_EQ(ObsMinimaalH(orZuid_4, 0), 0.9);
    EXPECT_EQ(ObsMinimaalH(orZuidOost_3, 8), 0.75);
    EXPECT_EQ(ObsMinimaalH(orOost_2, 3), 0.9);
    EXPECT_EQ(ObsMinimaalH(orNoordOost_1, 12), 1.0);
    EXPECT_EQ(ObsMinimaalH(8, 0), 0.0);
    EXPECT_EQ(ObsMinimaalH(orZuid_4, 13), 0.0);
    EXPECT_EQ(ObsMinimaalH(-1, 0), 0.0);
}

// The obstruction elements of a case: a ratio of 0 leaves the element absent.
struct Elementen {
    // Zet turns this ratio into Breedte 2 and Afstand 2 × ratio, so only the ratio reaches the
    // calculation.
    double zijLinksBb = 0, zijRechtsBb = 0;  // Afstand / Breedte
    // Zet fixes Afstand at 10 and sets Hoogte to 10 × ratio. For example, 0.7 gives a height of 7
    // m at 10 m.
    double overstaandHb = 0;                 // Hoogte / Afstand
    double overstekHb = 0;                   // Hoogteverschil / Afstand
};

// The type is set first and then each element. Distances and heights are written even for an
// absent element, so only the Aanwezig flags decide which elements count.
void Zet(TBelemmeringsData& b, TTypeBelemmering type, const Elementen& e) {
    b.SetTypeBelemmering(type);
    // For example, a ratio of 1.5 gives Breedte 2 and Afstand 3, and Afstand / Breedte is 1.5
    // again.
    auto zij = [](TZijBelemmeringData& z, double bb) {
        // A ratio of zero or below marks the side as absent.
        z.Aanwezig = bb > 0;
        z.Breedte = 2.0;
        z.Afstand = 2.0 * bb;
    };
    zij(*b.ZijbelemLinks, e.zijLinksBb);
    zij(*b.ZijbelemRechts, e.zijRechtsBb);
    // The opposite obstruction and the overhang follow the same rule: a ratio above 0 makes them
    // present.
    b.OverstaandeBelem->Aanwezig = e.overstaandHb > 0;
    b.OverstaandeBelem->Afstand = 10.0;
    b.OverstaandeBelem->Hoogte = 10.0 * e.overstaandHb;
    b.Overstek->Aanwezig = e.overstekHb > 0;
    b.Overstek->Afstand = 10.0;
    b.Overstek->Hoogteverschil = 10.0 * e.overstekHb;
}

// For the row types (minimal, full, most unfavourable) the elements are ignored and the class
// picks the cell. For the other types the elements present, and how large they are, decide. An
// opposite ratio of 0.3 and an overhang ratio of 1 count as negligible, while 0.4 and 0.95 do not.
// Off vertical, the heating factor comes from the full table.
TEST(BerekenBelemmering, EveryTypeAndCombinationOfElements) {
    struct Case {
        const char* naam;
        TTypeBelemmering type;
        Elementen elementen;
        // helling is the tilt in degrees that goes into HellingKlasse. For example, 120 falls in
        // class 8.
        int helling;
        TOrientatie orientatie;
        // These are the expected f.H, f.C and f.An, in that order.
        double h, c, an;
    };
    const Case cases[] = {
        // Types that take whole rows of the tables.
        {"minimal, vertical south", tbAMinimaal_0, {}, 90, orZuid_4, 0.9, 1, 1},
        {"minimal, 120° south-east (class 8)", tbAMinimaal_0, {}, 120, orZuidOost_3, 0.75, 1, 1},
        {"full, 45° east (class 3)", tbEVolledig_4, {}, 45, orOost_2, 0.75, 0.75, 0.8},
        {"full, horizontal north-west (class 6)", tbEVolledig_4, {}, 0, orNoordWest_7, 0.6, 0.6, 0.7},
        {"full, 100° east (class 7)", tbEVolledig_4, {}, 100, orOost_2, 0.75, 0.8, 0.7},
        {"full, vertical north-east", tbEVolledig_4, {}, 90, orNoordOost_1, 0.9, 0.85, 0.85},
        {"most unfavourable, vertical south-west", tbMeestOngunstig_5, {}, 90, orZuidWest_5, 0.55, 1, 0.7},
        {"most unfavourable, 135° south (class 9)", tbMeestOngunstig_5, {}, 135, orZuid_4, 0.75, 1, 0.9},
        // Elements decide.
        {"constant height, all negligible, horizontal facing east: north row", tbBConstanteHoogte_1, {}, 0,
         orOost_2, 1, 1, 1},
        {"constant height, all negligible, vertical east", tbBConstanteHoogte_1, {}, 90, orOost_2, 0.85, 1, 1},
        {"opposite Hb 0.4, vertical south", tbBConstanteHoogte_1, {.overstaandHb = 0.4}, 90, orZuid_4, 0.9, 1,
         0.7},
        {"opposite Hb 0.7, vertical south", tbBConstanteHoogte_1, {.overstaandHb = 0.7}, 90, orZuid_4, 0.7, 1,
         0.7},
        {"opposite Hb 1.2, vertical south-east", tbBConstanteHoogte_1, {.overstaandHb = 1.2}, 90, orZuidOost_3,
         0.55, 1, 0.7},
        {"opposite Hb 0.3 is negligible", tbBConstanteHoogte_1, {.overstaandHb = 0.3}, 90, orZuid_4, 0.9, 1, 1},
        {"opposite on a 45° roof: full table", tbBConstanteHoogte_1, {.overstaandHb = 0.7}, 45, orZuid_4, 0.55, 1,
         0.7},
        {"overhang Hb 0.7, vertical south", tbCOverstek_2, {.overstekHb = 0.7}, 90, orZuid_4, 0.75, 0.85, 0.7},
        {"overhang Hb 0.3, vertical east", tbCOverstek_2, {.overstekHb = 0.3}, 90, orOost_2, 0.65, 0.8, 0.7},
        {"overhang Hb 0.95, vertical west", tbCOverstek_2, {.overstekHb = 0.95}, 90, orWest_6, 0.8, 0.85, 0.7},
        {"overhang Hb 1 is negligible", tbCOverstek_2, {.overstekHb = 1.0}, 90, orWest_6, 0.85, 1, 1},
        {"overhang on a 60° roof: cooling still by the overhang", tbCOverstek_2, {.overstekHb = 0.7}, 60,
         orZuidWest_5, 0.55, 0.85, 0.7},
        {"left side Bb 0.5, vertical south (class 0)", tbDZijbelemmering_3, {.zijLinksBb = 0.5}, 90, orZuid_4,
         0.7, 0.9, 0.8},
        {"left side Bb 1.5, vertical north (class 1)", tbDZijbelemmering_3, {.zijLinksBb = 1.5}, 90, orNoord_0, 1,
         1, 0.95},
        {"right side Bb 0.5, vertical east (class 2)", tbDZijbelemmering_3, {.zijRechtsBb = 0.5}, 90, orOost_2,
         0.75, 0.8, 0.7},
        {"right side Bb 2, vertical west (class 3)", tbDZijbelemmering_3, {.zijRechtsBb = 2}, 90, orWest_6, 0.85,
         1, 0.9},
        {"both sides 0.5 and 2, vertical south-east (class 4)", tbDZijbelemmering_3,
         {.zijLinksBb = 0.5, .zijRechtsBb = 2}, 90, orZuidOost_3, 0.55, 0.6, 0.7},
        {"both sides 1.5 and 2, vertical north-east (class 5)", tbDZijbelemmering_3,
         {.zijLinksBb = 1.5, .zijRechtsBb = 2}, 90, orNoordOost_1, 0.95, 0.85, 0.85},
        {"left side on a 30° roof: heating by the full table", tbDZijbelemmering_3, {.zijLinksBb = 0.5}, 30,
         orZuid_4, 0.55, 0.9, 0.8},
        {"side beyond 3.73 is negligible", tbDZijbelemmering_3, {.zijLinksBb = 4}, 90, orZuid_4, 0.9, 1, 1},
        {"own values type, nothing present", tbEigenWaarden_6, {}, 90, orZuidOost_3, 0.8, 1, 1},
        {"overhang and side together", tbEigenWaarden_6, {.zijLinksBb = 0.5, .overstekHb = 0.7}, 90, orZuid_4, 0.5,
         1, 0.7},
        {"overhang and opposite together", tbEigenWaarden_6, {.overstaandHb = 0.7, .overstekHb = 0.7}, 90,
         orZuid_4, 0.5, 1, 0.7},
        {"opposite and side together", tbEigenWaarden_6, {.zijRechtsBb = 2, .overstaandHb = 0.7}, 90, orOost_2,
         0.75, 1, 0.7},
    };
    // A fresh TBelemmeringsData is built for each case, so no element from an earlier case can
    // carry over.
    for (const Case& c : cases) {
        // No owner is given. BerekenBelemmering still returns all three factors, while
        // BepaalBelemmering writes nothing for ownerless data.
        TBelemmeringsData b(nullptr);
        Zet(b, c.type, c.elementen);
        // The factors come back as a value and are compared as they are; nothing is read back from
        // b.
        const Belemmeringsfactoren f = BerekenBelemmering(b, c.helling, c.orientatie);
        EXPECT_NEAR(f.H, c.h, Cel) << c.naam;
        EXPECT_NEAR(f.C, c.c, Cel) << c.naam;
        EXPECT_NEAR(f.An, c.an, Cel) << c.naam;
    }
}

// Sentinels that show which factors a call left alone.
void Vooraf(TBelemmeringsData& b) {
    // These sentinels are negative and distinct, so they cannot be mistaken for any factor in the
    // tested range 0..1, and each one shows which field was left unwritten.
    b.FShObH = -1;
    b.FShObC = -2;
    b.FShObAn = -3;
}

// The owner decides which fields are written. A window in a south facade gets FShObH and FShObC. A
// wall towards a sunspace gets only FShObH. A PV system gets only FShObAn. Data without an owner
// gets nothing.
TEST(BepaalBelemmering, WritesOnlyTheFactorsItsOwnerUses) {
    // Vertical south, minimal: H 0.9, C 1, An 1.
    TScheidingsConstructieData gevel(nullptr);
    // The facade's boundary is set before the window is added; the next case shows that a sunspace
    // boundary changes which factors are written.
    gevel.SetBegrenzing(bgZuid_4);
    TTransparantDeel& raam = *gevel.TransparanteDelen->Add();
    // The window's obstruction type is never set, and the expected 0.9 / 1 match the minimal row
    // for vertical south.
    raam.Orientatie = orZuid_4;
    Vooraf(*raam.BelemmeringsData);
    // Tilt and orientation are passed in; they are not read from the window.
    BepaalBelemmering(*raam.BelemmeringsData, 90, orZuid_4);
    EXPECT_EQ(raam.BelemmeringsData->FShObH, 0.9);
    EXPECT_EQ(raam.BelemmeringsData->FShObC, 1.0);
    // FShObAn keeps its sentinel, so a window is never given the annual factor.
    EXPECT_EQ(raam.BelemmeringsData->FShObAn, -3.0);

    // Towards a sunspace the cooling factor stays.
    TScheidingsConstructieData naarSerre(nullptr);
    naarSerre.SetBegrenzing(bgAOSZuid_21);
    TDichtDeel& wand = *naarSerre.DichteDelen->Add();
    wand.BelemmeringsData->SetTypeBelemmering(tbAMinimaal_0);
    Vooraf(*wand.BelemmeringsData);
    BepaalBelemmering(*wand.BelemmeringsData, 90, orZuid_4);
    EXPECT_EQ(wand.BelemmeringsData->FShObH, 0.9);
    EXPECT_EQ(wand.BelemmeringsData->FShObC, -2.0);
    EXPECT_EQ(wand.BelemmeringsData->FShObAn, -3.0);

    // A PV system: the annual factor only.
    TPVdata pv(nullptr);
    // The full table gives H 0.5 and An 0.7 at vertical south; only An may land.
    pv.BelemmeringsData->SetTypeBelemmering(tbEVolledig_4);
    Vooraf(*pv.BelemmeringsData);
    BepaalBelemmering(*pv.BelemmeringsData, 90, orZuid_4);
    EXPECT_EQ(pv.BelemmeringsData->FShObH, -1.0);
    EXPECT_EQ(pv.BelemmeringsData->FShObC, -2.0);
    EXPECT_EQ(pv.BelemmeringsData->FShObAn, 0.7);

    // Obstruction data of no known owner: nothing.
    TBelemmeringsData los(nullptr);
    // Vooraf runs on the data itself, because nothing owns it.
    Vooraf(los);
    BepaalBelemmering(los, 90, orZuid_4);
    EXPECT_EQ(los.FShObH, -1.0);
    EXPECT_EQ(los.FShObAn, -3.0);
}

// Hot water gets only FShObAn, and heating gets only FShObH. A combined collector gets FShObH as
// well only when Acol is above 6 m², so exactly 6 counts as not above. zcGeen gets nothing, and
// FShObC is never written.
TEST(BepaalBelemmering, SolarCollectorsByWhatTheyServe) {
    // Full obstruction, vertical south: H 0.5, An 0.7.
    struct Case {
        const char* naam;
        TZonnecollector type;
        // Acol is the collector area in m²; only the combined type is tested on both sides of 6.
        double acol;
        // These are the expected FShObH and FShObAn, where −1 or −3 means the sentinel is still in
        // place.
        double h, an;  // -1 / -3: left alone
    };
    const Case cases[] = {
        {"hot water", zcTapw_0, 4, -1, 0.7},
        {"heating", zcVerw_1, 4, 0.5, -3},
        {"combined, 6 m²", zcCombi_2, 6, -1, 0.7},
        {"combined, above 6 m²", zcCombi_2, 6.5, 0.5, 0.7},
        {"none", zcGeen_3, 10, -1, -3},
    };
    for (const Case& c : cases) {
        TZonnecollectorData collector(nullptr);
        collector.TypeZonnecol = c.type;
        collector.Acol = c.acol;
        // The obstruction type is set before Vooraf, so that only the factor fields carry
        // sentinels when BepaalBelemmering runs.
        collector.BelemmeringsData->SetTypeBelemmering(tbEVolledig_4);
        Vooraf(*collector.BelemmeringsData);
        BepaalBelemmering(*collector.BelemmeringsData, 90, orZuid_4);
        EXPECT_EQ(collector.BelemmeringsData->FShObH, c.h) << c.naam;
        EXPECT_EQ(collector.BelemmeringsData->FShObC, -2.0) << c.naam;
        EXPECT_EQ(collector.BelemmeringsData->FShObAn, c.an) << c.naam;
    }
}

}  // namespace
}  // namespace ravelo
