/*
 * Gives every test program the same environment. PinTestEnvironment first copies the test-run
 * switches into a process-wide map, then unsets every RAVELO_ variable. It then creates a
 * temporary folder that lasts until program exit and points the cost-table and quality-declaration
 * variables at fixed places. TestRunSetting reads only that saved map, never the live environment.
 * TScopedEnvironment saves each variable's previous value before changing it and writes the saved
 * values back in reverse order when destroyed.
 */
#include "support/test_environment.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

// The POSIX environ array is walked below to find every variable by name.
extern char** environ;

namespace ravelo::test {

namespace fs = std::filesystem;

namespace {

// Settings that tell a test run what to do, not the program: read before the environment is
// cleared.
constexpr std::string_view kTestRunSettings[] = {"RAVELO_RECORD_COMPARISONS", "RAVELO_SCREENSHOT_DIR"};

// A function-local static, so the map exists on first use whatever the order of static
// initialisation.
std::map<std::string, std::string, std::less<>>& RunSettings() {
    static std::map<std::string, std::string, std::less<>> settings;
    return settings;
}

// The quality-declarations folder of this run, removed when the program ends.
class TRunFolder {
public:
    // mkdtemp replaces the XXXXXX in place with a unique name and creates the folder; on failure
    // the exception stops the test program.
    TRunFolder() {
        std::string pattern = (fs::temp_directory_path() / "ravelo-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no folder for the test run in " + pattern);
        FPath = pattern;
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~TRunFolder() {
        std::error_code ec;
        fs::remove_all(FPath, ec);
    }
    const fs::path& Path() const { return FPath; }

private:
    fs::path FPath;
};

// A value sets and overwrites the variable; nullopt unsets it.
void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}

}  // namespace

void PinTestEnvironment() {
    for (std::string_view name : kTestRunSettings)
        if (const char* value = std::getenv(std::string(name).c_str())) RunSettings().emplace(name, value);
    // Names are gathered first and unset afterwards, because unsetenv changes environ while it is
    // being walked.
    std::vector<std::string> names;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        // rfind at position 0 is a prefix test; "RAVELO_KV_DIR=/x" yields the name
        // "RAVELO_KV_DIR".
        if (text.rfind("RAVELO_", 0) == 0) names.emplace_back(text.substr(0, text.find('=')));
    }
    for (const std::string& name : names) ::unsetenv(name.c_str());

    // Created on the first call only and destroyed, with its folder, at program exit; a second
    // call reuses the same folder.
    static const TRunFolder declarations;
    ::setenv("RAVELO_KOSTEN_CSV", (fs::path(RAVELO_SHIPPED_DATA_DIR) / "kosten.csv").c_str(), 1);
    ::setenv("RAVELO_KV_DIR", (declarations.Path() / "kv").c_str(), 1);
}

std::optional<std::string> TestRunSetting(std::string_view name) {
    const auto it = RunSettings().find(name);
    return it == RunSettings().end() ? std::nullopt : std::optional<std::string>(it->second);
}

TScopedEnvironment::TScopedEnvironment(const std::vector<TChange>& changes) {
    for (const auto& [name, value] : changes) {
        const char* old = std::getenv(name.c_str());
        // The old value is captured before Set, and a variable that was absent is saved as
        // nullopt, so it is unset again on restore.
        FSaved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        Set(name, value);
    }
}

// Delegates to the list form with a single change.
TScopedEnvironment::TScopedEnvironment(std::string name, std::optional<std::string> value)
    : TScopedEnvironment(std::vector<TChange>{{std::move(name), std::move(value)}}) {}

TScopedEnvironment::~TScopedEnvironment() {
    // Reverse order matters when a name appears twice. The second entry saved the first change and
    // the first entry the original, so the original is written last.
    for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) Set(it->first, it->second);
}

}  // namespace ravelo::test
