// The tests run in a pinned environment (support/test_environment.h): whatever RAVELO_* settings
// the machine has, the tests see the shipped cost table and no quality declarations of a user.
// CTest also runs these with foreign settings (TestEnvironment.ForeignSettings.*).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "costs/cost_table.h"
#include "support/test_environment.h"
#include "tables/kv_database.h"

extern char** environ;

namespace ravelo {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> RaveloSettings() {
    std::map<std::string, std::string> settings;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        if (text.rfind("RAVELO_", 0) == 0) settings[text.substr(0, text.find('='))] = text.substr(text.find('=') + 1);
    }
    return settings;
}

TEST(PinnedEnvironment, TheTestsSeeOnlyThePinnedSettings) {
    const std::map<std::string, std::string> settings = RaveloSettings();
    ASSERT_EQ(settings.size(), 2u) << "RAVELO_* settings that reached the tests: " << [&] {
        std::string names;
        for (const auto& [name, value] : settings) names += name + "=" + value + " ";
        return names;
    }();
    EXPECT_TRUE(fs::equivalent(FindCostTable(), fs::path(RAVELO_SHIPPED_DATA_DIR) / "kosten.csv"));
    // The quality declarations of this run: a folder of its own with nothing of a user's in it.
    const fs::path declarations = TKVSettings::FromEnvironment().Folder;
    EXPECT_EQ(declarations, fs::path(settings.at("RAVELO_KV_DIR")));
    std::error_code ec;
    EXPECT_TRUE(!fs::exists(declarations, ec) || fs::is_empty(declarations, ec)) << declarations;
    EXPECT_EQ(std::getenv("RAVELO_PROJECT_KEY"), nullptr);
}

TEST(PinnedEnvironment, AScopedChangeIsUndoneHoweverTheBlockEnds) {
    const std::string pinned = std::getenv("RAVELO_KOSTEN_CSV");
    struct TCase {
        const char* Name;
        std::optional<std::string> Value;
    };
    const TCase cases[] = {{"replaced", "elders.csv"}, {"removed", std::nullopt}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            const test::TScopedEnvironment scoped({{"RAVELO_KOSTEN_CSV", c.Value}, {"RAVELO_NIEUW", "1"}});
            const char* seen = std::getenv("RAVELO_KOSTEN_CSV");
            EXPECT_EQ(seen ? std::optional<std::string>(seen) : std::nullopt, c.Value);
            EXPECT_STREQ(std::getenv("RAVELO_NIEUW"), "1");
            throw std::runtime_error("a check that ends the block early");
        } catch (const std::runtime_error&) {
        }
        ASSERT_NE(std::getenv("RAVELO_KOSTEN_CSV"), nullptr);
        EXPECT_EQ(std::getenv("RAVELO_KOSTEN_CSV"), pinned);
        EXPECT_EQ(std::getenv("RAVELO_NIEUW"), nullptr);
    }
}

}  // namespace
}  // namespace ravelo
