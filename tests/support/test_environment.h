#pragma once
// The environment of a test run: the same on every machine, whatever the shell that starts the
// tests has set, and changed by a test only for as long as it needs the change.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ravelo::test {

// Removes every RAVELO_* variable and pins what the program would otherwise look up: the cost
// table is data/kosten.csv of this tree, the quality declarations are those of an empty folder of
// this run (the bundled list). Run once at the start of a test program, before any test; a test
// that needs a variable sets it itself. Switches of the test run itself are read first (see
// TestRunSetting) and are not seen by the program under test.
void PinTestEnvironment();

// The value a setting of the test run itself (RAVELO_RECORD_COMPARISONS, RAVELO_SCREENSHOT_DIR)
// had when the test program started; nullopt when it was not set.
std::optional<std::string> TestRunSetting(std::string_view name);

// Sets environment variables for as long as it lives, a nullopt value removing one, and puts back
// what was there before however the test ends.
class TScopedEnvironment {
public:
    using TChange = std::pair<std::string, std::optional<std::string>>;
    explicit TScopedEnvironment(const std::vector<TChange>& changes);
    TScopedEnvironment(std::string name, std::optional<std::string> value);
    ~TScopedEnvironment();
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

private:
    std::vector<TChange> FSaved;
};

}  // namespace ravelo::test
