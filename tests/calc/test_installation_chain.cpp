// Whole calculations of the terraced house with every kind of appliance of the model in turn: the
// calculation reaches an EPC, no result is NaN or infinite, a second calculation gives the same
// document, and so does the project read back from its file.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "appliance_variants.h"
#include "calc/driver.h"
#include "model/project.h"
#include "support/xml_helpers.h"
#include "terraced_house.h"
#include "files/project_list.h"

namespace ravelo {
namespace {

// The first line in which two documents differ, with its number; empty when they are the same.
std::string EersteVerschil(const std::string& a, const std::string& b) {
    std::istringstream sa(a), sb(b);
    std::string la, lb;
    for (int regel = 1;; ++regel) {
        const bool ra = static_cast<bool>(std::getline(sa, la));
        const bool rb = static_cast<bool>(std::getline(sb, lb));
        if (!ra && !rb) return {};
        if (!ra || !rb || la != lb) return std::to_string(regel) + ": " + la + " / " + lb;
    }
}

TEST(InstallatieKeten, EveryApplianceKindCalculatesToAFiniteEpcTwiceAlike) {
    for (const ToestelVariant& variant : ToestelVarianten()) {
        TEPGProjectenLijst lijst;
        TProjectData& project = *lijst.Add();
        VulTussenwoning(project, true);
        variant.pas(project);
        const std::string bestand = lijst.SaveToString();

        RekenProject(project);
        EXPECT_TRUE(std::isfinite(project.EPC)) << variant.naam;
        // A new dwelling with heating, hot water and fans always uses primary energy.
        EXPECT_GT(project.EPC, 0.0) << variant.naam;
        const std::string eerste = test::DocumentOf(project);
        EXPECT_EQ(test::NonFiniteElements(eerste), std::vector<std::string>{}) << variant.naam;
        RekenProject(project);
        EXPECT_EQ(EersteVerschil(test::DocumentOf(project), eerste), "") << variant.naam;

        // Read back from its file, the project calculates to the same.
        auto gelezen = TEPGProjectenLijst::CreateFromString(bestand);
        ASSERT_NE(gelezen, nullptr) << variant.naam;
        RekenProject(*gelezen->Item(0));
        EXPECT_EQ(EersteVerschil(test::DocumentOf(*gelezen->Item(0)), eerste), "") << variant.naam;
    }
}

}  // namespace
}  // namespace ravelo
