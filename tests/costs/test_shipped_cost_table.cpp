/*
 * Runs checks on the shipped cost table loaded from kosten.csv, which the fixture loads afresh
 * before each test. Any message or warning raised while loading fails the test. The tests check
 * the row count, the row comments and every price, the rows that must cost nothing, options that
 * must grow dearer step by step, and roof and facade prices compared across dwelling types.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "costs/cost_table.h"

namespace ravelo {
namespace {

class ShippedCostTable : public ::testing::Test {
protected:
    class NoWarnings : public IUserMessages {
    public:
        // ADD_FAILURE is non-fatal, so a load that reports anything fails the test while the
        // checks still run.
        void ShowMessage(const std::string& text) override { ADD_FAILURE() << text; }
        void Warn(const std::string& caption, const std::string& text) override {
            ADD_FAILURE() << caption << ": " << text;
        }
    };

    void SetUp() override {
        NoWarnings warnings;
        // The file is looked up under the directory named by RAVELO_SHIPPED_DATA_DIR.
        Costs.LoadFromFile(std::filesystem::path(RAVELO_SHIPPED_DATA_DIR) / "kosten.csv", warnings);
    }

    TCostManager Costs;
};

TEST_F(ShippedCostTable, SeventyTwoRowsOfSanePrices) {
    // ASSERT_EQ ends the test on a wrong count, so the loops below only index rows that were
    // loaded.
    ASSERT_EQ(Costs.getItemCount(), kCostTableRows);
    for (int row = 0; row < kCostTableRows; ++row) {
        EXPECT_FALSE(Costs.getComment(row).empty()) << "row " << row;
        for (int t = 0; t < kCostDwellingTypes; ++t) {
            const double price = Costs.getCost(row, t);
            // A NaN fails both conditions, and an infinity fails only isfinite.
            EXPECT_TRUE(std::isfinite(price) && price >= 0) << "row " << row << " type " << t << ": " << price;
        }
    }
}

TEST_F(ShippedCostTable, AbsentOptionsAndUnreadRowsCostNothing) {
    // Each dwelling type must price these rows at exactly 0; the double is compared with 0
    // exactly.
    const std::vector<int> free = {20, 22, 23, 24, 25, 26, 49, 50, 51, 52, 53, 54, 55, 56, 58, 63, 67};
    for (const int row : free) {
        for (int t = 0; t < kCostDwellingTypes; ++t) EXPECT_EQ(Costs.getCost(row, t), 0) << "row " << row;
    }
}

// Where the options are steps of one quantity, a better step costs more, for every type.
TEST_F(ShippedCostTable, BetterStepsCostMore) {
    struct Chain {
        const char* measure;
        std::vector<int> rows;  // cheapest first
    };
    const Chain chains[] = {
        {"gevel Rc 3.5-5.0", {0, 1, 2, 3}},
        {"vloer Rc 3.5-5.0", {5, 6, 7, 8}},
        {"dak Rc 3.5-5.0", {10, 11, 12, 13}},
        {"beglazing U 1.8-1.2", {15, 16, 17, 18}},
        {"zonwering", {20, 21}},
        {"radiatoren, gemengd, vloerverwarming", {37, 38, 39}},
        {"ventilatie C.1-C.4c", {40, 41, 42, 43}},
        {"ventilatie D: met zonering duurder", {46, 47}},
        {"ventilatie D: CO2 met zonering duurder", {45, 48}},
        {"douche-WTW", {56, 57}},
        {"zonneboiler 0-7.2 m2", {63, 64, 65, 66}},
        {"PV 0-7.2 m2", {67, 68, 69, 70}},
    };
    for (const Chain& chain : chains) {
        for (int t = 0; t < kCostDwellingTypes; ++t) {
            // Starting at 1 compares each neighbouring pair, so a chain of four rows gives three
            // checks per type; an equal price fails because the comparison is strict.
            for (size_t i = 1; i < chain.rows.size(); ++i)
                EXPECT_LT(Costs.getCost(chain.rows[i - 1], t), Costs.getCost(chain.rows[i], t))
                    << chain.measure << ", type " << t << ", rows " << chain.rows[i - 1] << "/" << chain.rows[i];
        }
    }
    // Row 44 must be cheaper than each of rows 45 to 48, for every type.
    for (int t = 0; t < kCostDwellingTypes; ++t) {
        for (int row = 45; row <= 48; ++row)
            EXPECT_LT(Costs.getCost(44, t), Costs.getCost(row, t)) << "D.2b2 is the plainest balanced variant";
    }
}

TEST_F(ShippedCostTable, LargerDwellingsPayMoreForTheirEnvelope) {
    for (int option = 0; option < 5; ++option) {
        // The detached house has the larger roof and facades; the corner house its side wall.
        EXPECT_LT(Costs.getDakPrijs(option, 0), Costs.getDakPrijs(option, 3)) << option;
        EXPECT_LT(Costs.getGevelPrijs(option, 0), Costs.getGevelPrijs(option, 1)) << option;
        EXPECT_LT(Costs.getGevelPrijs(option, 1), Costs.getGevelPrijs(option, 3)) << option;
        // A flat building's roof covers many dwellings.
        EXPECT_LT(Costs.getDakPrijs(option, 3), Costs.getDakPrijs(option, 4)) << option;
    }
}

}  // namespace
}  // namespace ravelo
