// Quality declaration records: lookups, description, storage by kind, clearing and copying.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/xml_form.h"
#include "model/quality_declarations.h"

namespace ravelo {
namespace {

// The efficiency is interpolated linearly between neighbouring thresholds and held at the first or
// last row outside them; for example 1500 gives 0.5 + (1500 - 1000) / (2000 - 1000) * (0.6 - 0.5)
// = 0.55.
TEST(KVZonneboiler, InterpolatesBetweenThresholdsAndIsConstantBeyond) {
    TKVZonneboilerData z;
    // The first argument is the default, and it is returned unchanged while the table has no rows.
    EXPECT_EQ(z.Rendement(0.42, 1500), 0.42) << "no rows: the caller's default";
    z.Rendementen.Add(1000, 0.5);
    z.Rendementen.Add(2000, 0.6);
    z.Rendementen.Add(3000, 0.8);
    // demand -> efficiency; 1500 and 2500 lie halfway: (0.5+0.6)/2, (0.6+0.8)/2
    const std::vector<std::pair<double, double>> cases = {
        {500, 0.5}, {1000, 0.5}, {1500, 0.55}, {2000, 0.6}, {2500, 0.7}, {3000, 0.8}, {5000, 0.8}};
    for (const auto& [q, expected] : cases) {
        SCOPED_TRACE(q);
        // A near comparison, because interpolated values such as (0.5 + 0.6) / 2 need not come out
        // exact in binary.
        EXPECT_NEAR(z.Rendement(0.42, q), expected, 1e-12);
    }
}

// The lookup walks the rows in list order, finds the first threshold strictly below the demand and
// takes the row before it; for example 3000 reaches 2000 first, so it takes the 4000 row (0.8),
// while at 2000 the first threshold below is 1000.
TEST(KVWarmTapwater, RowBeforeTheFirstThresholdBelowTheDemand) {
    TKVWarmTapwaterData w;
    EXPECT_EQ(w.Rendement(0.65, 3000), 0.65) << "no rows: the caller's default";
    // Thresholds from high to low, as the declarations list them.
    w.Rendementen.Add(4000, 0.8);
    w.Rendementen.Add(2000, 0.7);
    w.Rendementen.Add(1000, 0.6);
    const std::vector<std::pair<double, double>> cases = {
        {5000, 0.8},  // first row's threshold already below: that row itself
        {4000, 0.8},  // 2000 is the first below: the row before it
        {3000, 0.8},
        {2000, 0.7},  // 1000 is the first below
        {1500, 0.7},
        {1000, 0.6},  // no threshold below: the last row
        {100, 0.6},
    };
    for (const auto& [q, expected] : cases) {
        SCOPED_TRACE(q);
        // Exact equality holds because the value is picked from a row, not computed.
        EXPECT_EQ(w.Rendement(0.65, q), expected);
    }
}

// The class comes first and the default second here, the reverse of the other two lookups.
TEST(KVDoucheWTW, EfficiencyOfTheCwClassOrTheDefault) {
    TKVDoucheWTWData d;
    EXPECT_EQ(d.Rendement(3, 0.3), 0.3);
    d.Rendementen.Add(2, 0.45);
    d.Rendementen.Add(4, 0.55);
    d.Rendementen.Add(4, 0.99);  // only the first row of a class counts
    // Class 4 yields 0.55, not 0.99, so the search stops at the first matching row.
    EXPECT_EQ(d.Rendement(2, 0.3), 0.45);
    EXPECT_EQ(d.Rendement(4, 0.3), 0.55);
    EXPECT_EQ(d.Rendement(3, 0.3), 0.3) << "no row for class 3";
}

TEST(KwalVerklaring, DescriptionJoinsBrandApplianceAndSubtype) {
    struct Case {
        const char *merk, *toestel, *subtype, *expected;
    };
    const std::vector<Case> cases = {
        {"Acme", "Boiler 30", "HR", "Acme Boiler 30 HR"},
        {"Acme", "", "", "Acme"},
        {"", "", "HR", "HR"},
        {"Acme", "", "HR", "Acme  HR"},  // joined by single blanks, only the ends are trimmed
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // A fresh record per case, so no field carries over from the previous case.
        TKwalVerklaringsdata kv(nullptr);
        kv.Merk = c.merk;
        kv.Toestel = c.toestel;
        kv.Subtype = c.subtype;
        EXPECT_EQ(kv.KVOmschrijving(), c.expected);
    }
}

// With the kind left at tkvGeen, fields that were filled in are still left out of the XML.
TEST(KwalVerklaring, WithoutKindOnlyTheKindIsStored) {
    TKwalVerklaringsdata kv(nullptr);
    kv.Merk = "Acme";
    kv.Hulpenergie.A = 2;
    const std::string xml = ObjectToXml(kv);
    EXPECT_NE(xml.find("<TypeKV>tkvGeen</TypeKV>"), std::string::npos);
    // The search is for the bare name, so it also fails on attributes or text that contain it.
    for (const char* absent : {"Merk", "Afgiftedatum", "Normversies", "Hulpenergie", "Omschrijving", "ISSOGecontroleerd"})
        EXPECT_EQ(xml.find(absent), std::string::npos) << absent;
}

TEST(KwalVerklaring, OnlyTheSubObjectOfItsKindIsStored) {
    struct Case {
        TTypeKwalVerklaring type;
        const char* element;
    };
    const std::vector<Case> cases = {{tkvHulpenergie, "Hulpenergie"}, {tkvWarmTapwater, "WarmTapwater"},
                                     {tkvZonneboiler, "Zonneboiler"}, {tkvWTW, "WTW"},
                                     {tkvDoucheWTW, "DoucheWTW"},     {tkvVentilatie, "Ventilatie"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        TKwalVerklaringsdata kv(nullptr);
        kv.TypeKV = c.type;
        // Every sub-object gets a non-default value, so a missing element cannot be put down to
        // default values being skipped.
        kv.Hulpenergie.A = 1;
        kv.WarmTapwater.Rendementen.Add(1, 0.5);
        kv.Zonneboiler.A = 3;
        kv.WTW.Rendement = 0.8;
        kv.DoucheWTW.Rendementen.Add(2, 0.4);
        kv.Ventilatie.Drempel = 7;
        const std::string xml = ObjectToXml(kv);
        for (const Case& other : cases) {
            // A blank is required right after the name, so a hit must be a start tag with that
            // exact name followed by more content.
            const bool present = xml.find(std::string("<") + other.element + " ") != std::string::npos;
            EXPECT_EQ(present, other.type == c.type) << other.element;
        }
        // Brand fields are stored for every kind other than tkvGeen.
        EXPECT_NE(xml.find("<Merk"), std::string::npos);
    }
}

TEST(KwalVerklaring, DeclaredRecordRoundTrips) {
    TKwalVerklaringsdata kv(nullptr);
    kv.TypeKV = tkvZonneboiler;
    // The ampersand has to be escaped on writing and restored on reading.
    kv.Merk = "Zon & Co";
    kv.Toestel = "ZB-200";
    // The fraction checks that a date value keeps its part after the point.
    kv.Afgiftedatum = 43831.5;
    kv.GeldigTot = 45658;
    kv.CWKlasse = "4";
    kv.ISSOGecontroleerd = true;
    kv.Normversies = {"NEN 7120:2011", "NEN 7120+C2:2012/A1"};
    kv.Zonneboiler.Volume = 200;
    kv.Zonneboiler.Rendementen.Add(1000, 0.5);
    kv.Zonneboiler.Rendementen.Add(2000, 0.6);
    const std::string xml = ObjectToXml(kv);

    TKwalVerklaringsdata copy(nullptr);
    ObjectFromXml(copy, xml);
    EXPECT_EQ(copy.Merk, "Zon & Co");
    // With no subtype, the description is brand and appliance joined by one blank.
    EXPECT_EQ(copy.KVOmschrijving(), "Zon & Co ZB-200");
    EXPECT_EQ(copy.Afgiftedatum, 43831.5);
    EXPECT_TRUE(copy.ISSOGecontroleerd);
    EXPECT_EQ(copy.Normversies, kv.Normversies);
    ASSERT_EQ(copy.Zonneboiler.Rendementen.Count(), 2);
    EXPECT_EQ(copy.Zonneboiler.Rendement(0, 1500), 0.55);
    // Writing the copy again must give the same text, so reading then writing loses, adds or
    // reorders nothing.
    EXPECT_EQ(ObjectToXml(copy), xml);
}

TEST(KwalVerklaring, NormversiesTextAcceptsAnyLineBreak) {
    TKwalVerklaringsdata kv(nullptr);
    // CR LF, LF and a lone CR each end a line.
    kv.SetNormversiesText("a\r\nb\nc\rd");
    EXPECT_EQ(kv.Normversies, (std::vector<std::string>{"a", "b", "c", "d"}));
    // The text form ends every line with CR LF, including the last one.
    EXPECT_EQ(kv.NormversiesText(), "a\r\nb\r\nc\r\nd\r\n");
    kv.SetNormversiesText("");
    // Empty text gives an empty list, not a single empty line.
    EXPECT_TRUE(kv.Normversies.empty());
}

TEST(KwalVerklaring, ClearAndAssign) {
    TKwalVerklaringsdata source(nullptr);
    source.TypeKV = tkvDoucheWTW;
    source.Merk = "M";
    source.Documentnaam = "doc.pdf";
    source.GeldigTot = 45000;
    source.ISSOGecontroleerd = true;
    source.DoucheWTW.Rendementen.Add(3, 0.5);

    TKwalVerklaringsdata target(nullptr);
    target.TypeKV = tkvWTW;
    target.Toestel = "stale";
    target.Afgiftedatum = 1;
    // This stale row tests that lists are replaced on assign, not appended to.
    target.DoucheWTW.Rendementen.Add(9, 0.9);
    target.Assign(source);
    EXPECT_EQ(target.TypeKV, tkvDoucheWTW);
    EXPECT_EQ(target.Merk, "M");
    // Fields that are empty in the source come out empty, because Assign clears before it copies.
    EXPECT_EQ(target.Toestel, "") << "assigning clears first";
    EXPECT_EQ(target.Afgiftedatum, 0);
    EXPECT_EQ(target.GeldigTot, 45000);
    EXPECT_TRUE(target.ISSOGecontroleerd);
    ASSERT_EQ(target.DoucheWTW.Rendementen.Count(), 1);
    EXPECT_EQ(target.DoucheWTW.Rendement(3, 0), 0.5);

    target.Clear();
    // Clear also resets the kind, so a cleared record is stored as the kind alone.
    EXPECT_EQ(target.TypeKV, tkvGeen);
    EXPECT_EQ(target.Merk, "");
    EXPECT_EQ(target.Documentnaam, "");
    EXPECT_EQ(target.GeldigTot, 0);
}

}  // namespace
}  // namespace ravelo
