// The optimiser against brute force: every combination of a small space made from the source as
// the screen makes it, calculated and priced, then the cheapest package under the target and the
// front picked out by their definitions.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "advice/optimiser.h"
#include "costs/cost_table.h"
#include "project/comparison.h"
#include "project/input_choices.h"
#include "project_support.h"
#include "support/comparison_fixtures.h"

namespace ravelo {
namespace {

struct TTried {
    std::vector<int> Combination;  // per varied row; -1 where the state locks it
    std::vector<std::pair<TKey, int>> Keuzes;
    TPackageFigures Figures;
};

// Every combination, each made from the source afresh: the prefix is applied anew for every node
// and every leaf, so nothing one combination leaves behind reaches another.
void BruteForce(TScratchComparison& scratch, int Idx, const std::vector<const TMeasureRow*>& rows,
                std::vector<int>& prefix, std::vector<TTried>& tried) {
    const auto keuzes = [&] {
        std::vector<std::pair<TKey, int>> k;
        for (size_t r = 0; r < prefix.size(); ++r)
            if (prefix[r] >= 0) k.emplace_back(rows[r]->Key, prefix[r]);
        return k;
    };
    scratch.Reset(Idx);
    ApplyKeuzes(scratch.Project(), keuzes(), Idx);
    if (prefix.size() == rows.size()) {
        tried.push_back({prefix, keuzes(), PackageFigures(scratch.Project(), Idx, test::ShippedCosts())});
        return;
    }
    const TMeasureRow& row = *rows[prefix.size()];
    const TPackageChoices state = scratch.Project().Choices(Idx);
    if (!CanEditMeasure(scratch.Project(), row, Idx)) {
        prefix.push_back(-1);
        BruteForce(scratch, Idx, rows, prefix, tried);
        prefix.pop_back();
        return;
    }
    int options = int(row.Offered(state).size());
    if (row.OwnValue) options = std::min(options, kOwnValueOption);
    for (int i = 0; i < options; ++i) {
        prefix.push_back(i);
        BruteForce(scratch, Idx, rows, prefix, tried);
        prefix.pop_back();
    }
}

// Lower cost, then lower EPC, then lower options in grid order.
bool Before(const TTried& a, const TTried& b) {
    if (a.Figures.KostenNetto != b.Figures.KostenNetto) return a.Figures.KostenNetto < b.Figures.KostenNetto;
    if (a.Figures.EPC != b.Figures.EPC) return a.Figures.EPC < b.Figures.EPC;
    return a.Combination < b.Combination;
}

std::vector<TTried> FrontOf(std::vector<TTried> all) {
    std::sort(all.begin(), all.end(), Before);
    std::vector<TTried> front;
    for (const TTried& p : all) {
        const bool beaten = std::any_of(all.begin(), all.end(), [&](const TTried& q) {
            return q.Figures.EPC <= p.Figures.EPC && q.Figures.KostenNetto <= p.Figures.KostenNetto &&
                   (q.Figures.EPC < p.Figures.EPC || q.Figures.KostenNetto < p.Figures.KostenNetto);
        });
        const bool samePointShown = !front.empty() && front.back().Figures.EPC == p.Figures.EPC &&
                                    front.back().Figures.KostenNetto == p.Figures.KostenNetto;
        if (!beaten && !samePointShown) front.push_back(p);
    }
    return front;
}

void ExpectSame(const TOptimisedPackage& found, const TTried& expected) {
    EXPECT_EQ(found.Keuzes, expected.Keuzes);
    EXPECT_EQ(found.Figures.EPC, expected.Figures.EPC);
    EXPECT_EQ(found.Figures.CO2, expected.Figures.CO2);
    EXPECT_EQ(found.Figures.KostenNetto, expected.Figures.KostenNetto);
}

struct TSpace {
    const char* Name;
    int Type;
    std::vector<TKey> Vary;
    bool HeatPumpFirst;  // the source starts with a heat pump, so tap water starts locked
    bool EditedGeometry;  // a larger rear facade and more glass: envelope prices scaled
    // Own PV area of the package (m²), not varied: 0 for none. 48.5 m² on the terraced house
    // produces more than district heating without cooling uses and less than it uses with
    // cooling: the credit for own production bends between packages of one heat generation.
    double OwnPV = 0;
};

const TSpace kSpaces[] = {
    {"terraced house, envelope",
     0,
     {TKey::RcGevelIdx, TKey::RcDakIdx, TKey::BeglazingIdx, TKey::ZonweringIdx, TKey::ThermoIdx,
      TKey::WarmteverliesIdx, TKey::RcVloerIdx},
     false,
     true},
    {"gallery flat, installations with follow-ups",
     4,
     {TKey::Opwekking, TKey::AfgifteIdx, TKey::TapwaterIdx, TKey::VentSysteemIdx, TKey::VentTypeIdx, TKey::VentRedementIdx,
      TKey::KoelingIndex, TKey::DoucheWTWIdx},
     true,
     false},
    // Every kind of row: envelope and ventilation (walked), emission, fan and cooling (per leaf),
    // tap water and sun (once); the heat pump with cold storage, whose ground-source factor
    // hangs on all of them, and district heating, where emission and hot water interact.
    {"gallery flat, rows of every kind",
     4,
     {TKey::BeglazingIdx, TKey::VentSysteemIdx, TKey::Opwekking, TKey::AfgifteIdx, TKey::TapwaterIdx,
      TKey::VentStroomIdx, TKey::KoelingIndex, TKey::ZonneboilerIdx},
     false,
     true},
    {"terraced house, own production beyond own use",
     0,
     {TKey::RcGevelIdx, TKey::BeglazingIdx, TKey::Opwekking, TKey::AfgifteIdx, TKey::KoelingIndex, TKey::DoucheWTWIdx},
     false,
     false,
     48.5},
};

TEST(Optimiser, CheapestPackageAndFrontAreWhatBruteForceFinds) {
    for (const TSpace& space : kSpaces) {
        SCOPED_TRACE(space.Name);
        auto project = test::NewComparison();
        project->ApplyDwellingType(space.Type);
        if (space.EditedGeometry) {
            project->SetEditable(true);
            ApplyGeometryEdit(*project, TGeometry::AchtergevelOpp, 40);
            ApplyGeometryEdit(*project, TGeometry::RamenAchterGevel, 20);
        }
        if (space.HeatPumpFirst) {
            ApplyMeasureChoice(*project, MeasureRowOf(TMeasure::Verwarming), 1, kChoicePackage);
            ApplyMeasureChoice(*project, MeasureRowOf(TMeasure::WTW), 4, kChoicePackage, 0.85);
        }
        if (space.OwnPV > 0) ApplyMeasureChoice(*project, MeasureRowOf(TMeasure::PV), 4, kChoicePackage, space.OwnPV);
        const std::vector<const TMeasureRow*> rows = VariedRows(space.Vary);
        TScratchComparison scratch(*project);
        std::vector<int> prefix;
        std::vector<TTried> all;
        BruteForce(scratch, kChoicePackage, rows, prefix, all);
        ASSERT_GT(all.size(), 1000u);
        ASSERT_LT(all.size(), 6000u);
        const std::vector<TTried> front = FrontOf(all);
        ASSERT_GT(front.size(), 3u);

        std::vector<double> epcs;
        for (const TTried& t : all) epcs.push_back(t.Figures.EPC);
        std::sort(epcs.begin(), epcs.end());
        // A target met by most packages, one by few, one by none.
        for (const double target : {epcs[epcs.size() / 2], epcs[epcs.size() / 50], epcs.front() - 0.01})
        for (const bool every : {false, true}) {
            SCOPED_TRACE(testing::Message() << "target " << target << (every ? ", every combination" : ", grouped"));
            TOptimiseRequest request;
            request.TargetEPC = target;
            request.Vary = space.Vary;
            request.Threads = 2;
            request.TryEveryCombination = every;
            const TOptimiseResult result = Optimise(*project, test::ShippedCosts(), request);
            EXPECT_FALSE(result.Cancelled);
            EXPECT_EQ(result.Combinaties, int64_t(all.size()));
            if (every) {
                EXPECT_EQ(result.Doorgerekend, int64_t(all.size()));
            } else {
                EXPECT_EQ(result.FullWalkReason, "");
                EXPECT_GT(result.Doorgerekend, 0);
            }

            std::vector<TTried> meeting;
            for (const TTried& t : all)
                if (t.Figures.EPC <= target) meeting.push_back(t);
            if (meeting.empty()) {
                EXPECT_FALSE(result.Beste);
            } else {
                ASSERT_TRUE(result.Beste);
                ExpectSame(*result.Beste, *std::min_element(meeting.begin(), meeting.end(), Before));
            }
            ASSERT_EQ(result.Front.size(), front.size());
            for (size_t i = 0; i < front.size(); ++i) ExpectSame(result.Front[i], front[i]);
        }
    }
}

TEST(Optimiser, OneThreadFindsWhatTwoFind) {
    auto project = test::NewComparison();
    TOptimiseRequest request;
    request.TargetEPC = 0.8;
    request.Vary = {TKey::RcGevelIdx, TKey::BeglazingIdx, TKey::Opwekking, TKey::TapwaterIdx};
    request.Threads = 1;
    const TOptimiseResult one = Optimise(*project, test::ShippedCosts(), request);
    request.Threads = 2;
    const TOptimiseResult two = Optimise(*project, test::ShippedCosts(), request);
    EXPECT_EQ(one.Combinaties, two.Combinaties);
    ASSERT_EQ(one.Front.size(), two.Front.size());
    for (size_t i = 0; i < one.Front.size(); ++i) {
        EXPECT_EQ(one.Front[i].Keuzes, two.Front[i].Keuzes);
        EXPECT_EQ(one.Front[i].Figures.KostenNetto, two.Front[i].Figures.KostenNetto);
    }
}

TEST(Optimiser, StopsWhenProgressSaysSoAndReportsTheShare) {
    auto project = test::NewComparison();
    TOptimiseRequest request;
    request.Vary = {TKey::RcGevelIdx, TKey::RcDakIdx, TKey::RcVloerIdx, TKey::BeglazingIdx, TKey::Opwekking};
    std::vector<double> shares;
    const TOptimiseResult result = Optimise(*project, test::ShippedCosts(), request, [&](double share) {
        shares.push_back(share);
        return false;
    });
    EXPECT_TRUE(result.Cancelled);
    ASSERT_FALSE(shares.empty());
    EXPECT_LT(shares.back(), 1.0);
    EXPECT_LT(result.Doorgerekend, 4 * 4 * 4 * 4 * 6);

    shares.clear();
    request.Vary = {TKey::RcGevelIdx};
    const TOptimiseResult whole = Optimise(*project, test::ShippedCosts(), request, [&](double share) {
        shares.push_back(share);
        return true;
    });
    EXPECT_FALSE(whole.Cancelled);
    ASSERT_FALSE(shares.empty());
    EXPECT_EQ(shares.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
}

TEST(Optimiser, RefusesWhatIsNoVariableMeasureAndADwellingWithoutHeatedArea) {
    auto project = test::NewComparison();
    for (const TKey key : {TKey::Orientatie, TKey::DeurenIdx, TKey::RcGevelValue, TKey::BuildingType}) {
        SCOPED_TRACE(testing::Message() << key);
        TOptimiseRequest request;
        request.Vary = {key};
        EXPECT_THROW(Optimise(*project, test::ShippedCosts(), request), EChoiceError);
    }
    TOptimiseRequest request;
    request.Package = 2;
    EXPECT_THROW(Optimise(*project, test::ShippedCosts(), request), EChoiceError);

    project->SetEditable(true);
    for (int p = 0; p < kPackageCount; ++p) project->SetGebruiksOpp(p, 0);  // as a file may hold it
    request.Package = kChoicePackage;
    EXPECT_THROW(Optimise(*project, test::ShippedCosts(), request), EEpgError);

    const std::vector<TKey> keys = DefaultVariedKeys();
    EXPECT_EQ(keys.size(), 18u);  // the grid without the orientation
    EXPECT_EQ(std::find(keys.begin(), keys.end(), TKey::Orientatie), keys.end());
}

}  // namespace
}  // namespace ravelo
