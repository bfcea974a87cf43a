/*
 * Checks the table of characteristic values per use type. GebrFuncKentallen holds one record per
 * TGebrFuncEnum value, and GetGebrFuncKental returns a pointer to a record, or null outside the
 * enumeration. TGebrFuncKental::Create throws a logic_error for such a value. The tests compare
 * fixed sample values, the near-zero record of common spaces, the lack of lighting hours for
 * residential types, and that repeated calls return the same table.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/characteristics.h"

namespace ravelo {
namespace {

TEST(GebrFuncKentallen, OneRecordPerTypeInEnumerationOrder) {
    const auto& items = GebrFuncKentallen().Items();
    // 17 records whose IDs run 0 to 16 in order, so a record's index equals its enum value.
    ASSERT_EQ(items.size(), 17u);
    for (int i = 0; i < 17; ++i) EXPECT_EQ(static_cast<int>(items[i].ID), i);
    EXPECT_EQ(items.front().Omschrijving, "woonfunctie");
    EXPECT_EQ(items.back().KorteOmschr, "woonwagen");
}

TEST(GebrFuncKentallen, SampleValuesFromBothTables) {
    struct Case {
        TGebrFuncEnum id;
        double TintSetH, qvgspec, ft, Pnspec, tHhrLow, EPCeis, Cepc, enEPeusEl;
        int QWndSpec;
        const char* korteOmschr;
    };
    // Each row gives the expected values of one type; korteOmschr both labels failing expectations
    // and is itself checked.
    const Case cases[] = {
        {gfWoning_0, 20, 0.43, 0.8, 0, 10, 0.6, 1, 3.2, 0, "wonen"},
        {gfZorgMetBed_6, 22, 2.04, 0.8, 17, 8, 2.6, 1.11, 4, 55, "gezondheid"},
        {gfSportMatig_9, 13, 0.46, 0.3, 16, 14, 1.8, 0.81, 1, 45, "sport"},
        {gfWinkel_12, 20, 0.28, 0.4, 30, 13, 2.6, 0.92, 3, 5, "winkel"},
        {gfLogiesNietInGebouw_15, 20, 0.58, 0.4, 0, 13, 1.4, 0.72, 1.6, 0, "logiesverblijf"},
    };
    for (const Case& c : cases) {
        const TGebrFuncKental* k = GetGebrFuncKental(c.id);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->ID, c.id);
        // EXPECT_EQ compares doubles exactly, so the table must hold values equal to these
        // literals.
        EXPECT_EQ(k->TintSetH, c.TintSetH) << c.korteOmschr;
        EXPECT_EQ(k->qvgspec, c.qvgspec) << c.korteOmschr;
        EXPECT_EQ(k->ft, c.ft) << c.korteOmschr;
        EXPECT_EQ(k->Pnspec, c.Pnspec) << c.korteOmschr;
        EXPECT_EQ(k->tHhrLow, c.tHhrLow) << c.korteOmschr;
        EXPECT_EQ(k->EPCeis, c.EPCeis) << c.korteOmschr;
        EXPECT_EQ(k->Cepc, c.Cepc) << c.korteOmschr;
        EXPECT_EQ(k->enEPeusEl, c.enEPeusEl) << c.korteOmschr;
        EXPECT_EQ(k->QWndSpec, c.QWndSpec) << c.korteOmschr;
        EXPECT_EQ(k->KorteOmschr, c.korteOmschr);
    }
}

TEST(GebrFuncKentallen, CommonSpacesAreZeroButForHumidification) {
    const TGebrFuncKental* k = GetGebrFuncKental(gfGemeenschappelijk_13);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Xhum, 2);
    // Targets, hours, gains and heat values alike must be exactly 0.
    for (double v : {k->EPCeis, k->Cepc, k->enEP, k->TintSetH, k->qvgspec, k->ft, k->tN, k->Pnspec,
                     k->tD, k->fdayl, k->CWndsh, k->qA, k->qOc, k->tHdayLow, k->tCdayLow,
                     k->tHhrLow, k->enEPeusEl})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(k->QWndSpec, 0);
}

TEST(GebrFuncKentallen, ResidentialTypesHaveNoLightingHours) {
    for (TGebrFuncEnum id : {gfWoning_0, gfWoongebouw_1, gfLogiesNietInGebouw_15, gfWoonwagen_16}) {
        const TGebrFuncKental* k = GetGebrFuncKental(id);
        ASSERT_NE(k, nullptr);
        // Omschrijving names the failing type in the message.
        EXPECT_EQ(k->tD + k->tN, 0.0) << k->Omschrijving;
    }
}

TEST(GebrFuncKentallen, UnknownTypes) {
    // 17 is one past the last value and -1 one before the first; both must give null.
    EXPECT_EQ(GetGebrFuncKental(static_cast<TGebrFuncEnum>(17)), nullptr);
    EXPECT_EQ(GetGebrFuncKental(static_cast<TGebrFuncEnum>(-1)), nullptr);
    try {
        // Create refuses such a value with a logic_error whose exact text is checked.
        TGebrFuncKental::Create(static_cast<TGebrFuncEnum>(17));
        FAIL() << "no error for a type outside the enumeration";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Geen kentallen voor de opgegeven gebruiksfunctie!");
    }
}

TEST(GebrFuncKentallen, BuiltOnce) {
    // Equal addresses on two calls show one shared table and records handed out by pointer into
    // it.
    EXPECT_EQ(&GebrFuncKentallen(), &GebrFuncKentallen());
    EXPECT_EQ(GetGebrFuncKental(gfKantoor_4), GetGebrFuncKental(gfKantoor_4));
}

}  // namespace
}  // namespace ravelo
