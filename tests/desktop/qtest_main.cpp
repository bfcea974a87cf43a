/*
 * Runs the Qt test classes that registered themselves, either the one named by the first argument
 * or all of them. Settings are sent to a temporary directory first, so a run never touches the
 * user's own.
 */
#include "desktop/qtest_main.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <vector>

#include "support/test_environment.h"

namespace ravelo::test {

std::map<std::string, TestFactory>& QtTestRegistry() {
    // This is a function-local static, built on first use, so registrations made during static
    // initialisation in other files always find it ready.
    static std::map<std::string, TestFactory> registry;
    return registry;
}

}  // namespace ravelo::test

int main(int argc, char** argv) {
    // What a user's environment may point elsewhere: the tests rely on the shipped cost table and
    // the program's own project key.
    ravelo::test::PinTestEnvironment();
    QApplication application(argc, argv);
    // Settings of a test run never reach the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settingsDir.path() + "/system");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

    auto& registry = ravelo::test::QtTestRegistry();
    std::vector<std::string> names;
    std::vector<char*> qtestArgs{argv[0]};
    // A registered name passes only the later arguments on to QTest. Any other argument that does
    // not start with '-' ends the run with 2. Otherwise every class runs in the map's name order.
    if (argc > 1 && registry.count(argv[1])) {
        names.push_back(argv[1]);
        for (int i = 2; i < argc; ++i) qtestArgs.push_back(argv[i]);
    } else if (argc > 1 && argv[1][0] != '-') {
        std::fprintf(stderr, "no test class %s\n", argv[1]);
        return 2;
    } else {
        for (const auto& entry : registry) names.push_back(entry.first);
        for (int i = 1; i < argc; ++i) qtestArgs.push_back(argv[i]);
    }
    int failures = 0;
    for (const std::string& name : names) {
        std::unique_ptr<QObject> testObject = registry.at(name)();
        // qExec returns the number of failed tests, and any failure makes the exit code 1.
        failures += QTest::qExec(testObject.get(), static_cast<int>(qtestArgs.size()), qtestArgs.data());
    }
    return failures == 0 ? 0 : 1;
}
