// The table of ventilation system variants and its lookup.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/ventilation.h"
#include "model/ventilation_variants.h"

namespace ravelo {
namespace {

// The table is not sorted by number: 25 and 26 come after 18. A lookup cannot use the number as an
// index.
TEST(VentVariantTable, HoldsAllVariantsInTheirListOrder) {
    std::vector<int> order;
    for (const TVentVariantSys& v : TVentVariantSysLijst()) order.push_back(v.VentVariant);
    const std::vector<int> expected = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                       14, 15, 16, 17, 18, 25, 26, 19, 20, 21, 22, 23, 24};
    EXPECT_EQ(order, expected);
}

TEST(VentVariantTable, LookupFindsEveryNumberAndFallsBackToA1) {
    // Every number from 0 to 26 is present.
    for (int n = 0; n <= 26; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(GetVentVariant(n).VentVariant, n);
    }
    for (int n : {27, 30, 255, -1, 1000}) {
        SCOPED_TRACE(n);
        // For an unknown number, including a negative one, the lookup returns the first row
        // itself, as the address check shows.
        EXPECT_EQ(&GetVentVariant(n), &TVentVariantSysLijst().front());
        EXPECT_EQ(GetVentVariant(n).KorteOmschr, "A.1");
    }
}

TEST(VentVariantTable, DescriptionsAgreeWithTheSystemTypeOfTheNumber) {
    // The letter of the short description names the main type that the number gives.
    const char letters[] = {'A', 'B', 'C', 'D', 'X'};
    for (const TVentVariantSys& v : TVentVariantSysLijst()) {
        SCOPED_TRACE(v.KorteOmschr);
        EXPECT_EQ(v.KorteOmschr[0], letters[VentilatieSysteemVanVariant(v.VentVariant)]);
        // rfind from position 0 tests a prefix: the long description starts with the short name
        // and " - ".
        EXPECT_EQ(v.Omschrijving.rfind(v.KorteOmschr + " - ", 0), 0u);
        // Every row has ftst equal to 1.
        EXPECT_EQ(v.ftst, 1);
    }
}

TEST(VentVariantTable, SelectedRows) {
    struct Row {
        int nr;
        const char* kort;
        double fsys, fregW, fregU, fsysMaxW, fsysMaxU, fregMaxW, fregMaxU, spuiW, uGeen, uRooster, uRaam, finf;
    };
    // These sample rows include the first row, the last row and the two rows that sit out of
    // order.
    const std::vector<Row> rows = {
        {0, "A.1", 1.24, 1, 0.95, 3, 1, 1, 1, 0.075, 0, 0.5, 2, 0.8},
        {4, "B.1", 1.15, 1, 1.02, 1.8, 1, 1, 1, 0.088, 0, 0.5, 2, 0.85},
        {14, "C.4a", 1.09, 0.64, 0, 1.8, 1, 1, 1, 0.075, 0, 0.5, 2, 1},
        {21, "D.4b", 1, 0.8, 0.95, 1, 1, 1, 1, 0.075, 0, 0.5, 2, 1.15},
        {24, "X.1", 1.05, 0.64, 0, 1.8, 0, 1, 0, 0.075, 0, 0, 0, 1.08},
        {25, "D.2b1", 1, 1, 1, 1, 1, 1, 1, 0.095, 0, 0.5, 2, 1.15},
        {26, "D.2b2", 1, 1, 1, 1, 1, 1, 1, 0.083, 0, 0.5, 2, 1.15},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kort);
        const TVentVariantSys& v = GetVentVariant(r.nr);
        EXPECT_EQ(v.KorteOmschr, r.kort);
        // Exact equality works because the table and the test use the same decimal literals.
        EXPECT_EQ(v.fsys, r.fsys);
        EXPECT_EQ(v.fregW, r.fregW);
        EXPECT_EQ(v.fregU, r.fregU);
        EXPECT_EQ(v.fsysMaxW, r.fsysMaxW);
        EXPECT_EQ(v.fsysMaxU, r.fsysMaxU);
        EXPECT_EQ(v.fregMaxW, r.fregMaxW);
        EXPECT_EQ(v.fregMaxU, r.fregMaxU);
        EXPECT_EQ(v.qveSpecSpuiW, r.spuiW);
        EXPECT_EQ(v.qveSpecSpuiUGeen, r.uGeen);
        EXPECT_EQ(v.qveSpecSpuiUVRooster, r.uRooster);
        EXPECT_EQ(v.qveSpecSpuiUORaam, r.uRaam);
        EXPECT_EQ(v.finf, r.finf);
    }
}

TEST(VentVariantTable, OnlyTheMixedSystemLacksAiringForOtherBuildings) {
    for (const TVentVariantSys& v : TVentVariantSysLijst()) {
        SCOPED_TRACE(v.KorteOmschr);
        // Row 24 (X.1) is the only one with all three U airing values at zero.
        const bool noAiring = v.qveSpecSpuiUGeen == 0 && v.qveSpecSpuiUVRooster == 0 && v.qveSpecSpuiUORaam == 0;
        EXPECT_EQ(noAiring, v.VentVariant == 24);
    }
}

TEST(VentVariantTable, DescriptionsKeepTheirSymbols) {
    // The descriptions hold non-ASCII symbols, written here as escapes, and the comparison checks
    // them byte for byte.
    EXPECT_EQ(GetVentVariant(1).Omschrijving, "A.2a - winddrukgestuurd \u0394p \u2264 1 Pa");
    EXPECT_EQ(GetVentVariant(10).Omschrijving, "C.2c - winddrukgestuurd 5 Pa < \u0394p \u2264 10 Pa");
    std::set<std::string> shortNames;
    for (const TVentVariantSys& v : TVentVariantSysLijst()) shortNames.insert(v.KorteOmschr);
    // 27 distinct short names for 27 rows, so short names are unique.
    EXPECT_EQ(shortNames.size(), 27u);
}

}  // namespace
}  // namespace ravelo
