// Monthly values, values per energy carrier and monthly values per carrier.
#include <gtest/gtest.h>

#include "core/value_sets.h"
#include "core/xml_form.h"

namespace ravelo {
namespace {

// Index 0 holds the year entry and 1 to 12 the months. Max and Min skip index 0. CalcTotaal sums
// the months: 10 × 1 + 5 − 3 = 12. Add works entry by entry: 12 + 2 = 14, and month 7 gives 5 + 2
// = 7. Index 13 is out of range.
TEST(MaandWaarden, TotalsMaxMinAndAdd) {
    TMaandWaarden m;
    m.Initialize(1);
    m[0] = 100;
    EXPECT_EQ(m.MaxMaandWaarde(), 1) << "the year entry is not a month";
    EXPECT_EQ(m.MinMaandWaarde(), 1);
    m.SetMaandWaarde(7, 5);
    m.SetMaandWaarde(2, -3);
    EXPECT_EQ(m.MaxMaandWaarde(), 5);
    EXPECT_EQ(m.MinMaandWaarde(), -3);
    EXPECT_EQ(m.GetMaandWaarde(0), 100) << "Tot is a stored value until CalcTotaal";
    m.CalcTotaal();
    EXPECT_EQ(m.GetMaandWaarde(0), 10 * 1 + 5 - 3);

    TMaandWaarden other;
    other.Initialize(2);
    m.Add(other);
    EXPECT_EQ(m[0], 14);
    EXPECT_EQ(m[7], 7);
    EXPECT_THROW(m.GetMaandWaarde(13), std::out_of_range);
}

// The total is computed as 1.5 + 2 = 3.5, is never stored as <Tot>, and drops to 0 after
// Initialize.
TEST(EnergiedragerWaarden, TotalIsDerivedAndNeverWritten) {
    TEnergiedragerWaarden w;
    w.SetWaarde(edElektr_0, 1.5);
    w.SetWaarde(edExterneKoude_5, 2);
    EXPECT_EQ(w.GetTotaal(), 3.5);
    const std::string xml = ObjectToXml(w);
    EXPECT_EQ(xml.find("<Tot>"), std::string::npos);
    EXPECT_NE(xml.find("<El>1.5</El>"), std::string::npos);
    EXPECT_NE(xml.find("<ExtKoude>2</ExtKoude>"), std::string::npos);
    TEnergiedragerWaarden back;
    ObjectFromXml(back, xml);
    EXPECT_EQ(back.GetWaarde(edExterneKoude_5), 2);
    w.Initialize();
    EXPECT_EQ(w.GetTotaal(), 0);
}

// The total is summed entry by entry across carriers: January 1 + … + 6 = 21. The year entry is 6
// × 10 = 60, the sum of the stored year entries rather than of the months.
TEST(EnergiedragerMaandWaarden, TotalIsSumOverCarriersEntryByEntry) {
    TEnergiedragerMaandWaarden e;
    for (int c = 0; c < kEnergiedragerCount; ++c) {
        e.GetWaarden(TEnergiedrager(c)).SetMaandWaarde(1, c + 1);  // January 1..6
        e.GetWaarden(TEnergiedrager(c)).SetMaandWaarde(0, 10);    // year entries, not the months' sum
    }
    EXPECT_EQ(e.GetTotaal().GetMaandWaarde(1), 21);
    EXPECT_EQ(e.GetTotaal().GetMaandWaarde(1), 21) << "reading twice gives the same result";
    EXPECT_EQ(e.GetTotaal().GetMaandWaarde(0), 60);

    TMaandWaarden values;
    values.Initialize(4);
    TMaandWaarden& gas = e.GetWaarden(edGas_1);
    // SetWaarden copies into the set already owned; gas[12] = 4 shows that every entry was copied.
    e.SetWaarden(edGas_1, values);
    EXPECT_EQ(&e.GetWaarden(edGas_1), &gas) << "setting copies into the owned set";
    EXPECT_EQ(gas[12], 4);

    e.Initialize();
    EXPECT_EQ(e.GetTotaal().GetMaandWaarde(1), 0);
}

// Tot comes first, followed by the six carriers in enumeration order. Reading overwrites earlier
// values, so the gas January value of 9 becomes 0.
TEST(EnergiedragerMaandWaarden, XmlFormHoldsTheTotalAndSixCarriers) {
    TEnergiedragerMaandWaarden e;
    e.GetWaarden(edHout_3)[3] = 2.5;
    const std::string xml = ObjectToXml(e);
    const char* order[] = {"<Tot Class=\"TMaandWaarden\">", "<El ", "<Gas ", "<Stookolie ", "<Hout ", "<ExtWarmte ", "<ExtKoude "};
    size_t at = 0;
    for (const char* element : order) {
        const size_t found = xml.find(element, at);
        ASSERT_NE(found, std::string::npos) << element;
        at = found;
    }
    TEnergiedragerMaandWaarden back;
    back.GetWaarden(edGas_1)[1] = 9;
    ObjectFromXml(back, xml);
    EXPECT_EQ(back.GetWaarden(edHout_3)[3], 2.5);
    EXPECT_EQ(back.GetWaarden(edGas_1)[1], 0);
    EXPECT_EQ(ObjectToXml(back), xml);
}

TEST(Energiedrager, NamesInOrder) {
    const EnumInfo& info = EnumInfoOf(TEnergiedrager{});
    EXPECT_EQ(info.typeName, "TEnergiedrager");
    const std::vector<std::string> expected{"edElektr_0", "edGas_1", "edStookolie_2", "edHout_3", "edExterneWarmte_4", "edExterneKoude_5"};
    EXPECT_EQ(info.names, expected);
    // Find ignores case but needs the full name; "edGas" without the suffix is not found.
    EXPECT_EQ(info.Find("EDGAS_1"), 1);
    EXPECT_EQ(info.Find("edGas"), -1);
}

}  // namespace
}  // namespace ravelo
