#pragma once
// Test classes register themselves by name; the test program runs the class named on its
// command line (CTest runs each in its own process), or all of them.

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ravelo::test {

using TestFactory = std::function<std::unique_ptr<QObject>()>;
std::map<std::string, TestFactory>& QtTestRegistry();

struct QtTestRegistration {
    QtTestRegistration(const char* name, TestFactory factory) { QtTestRegistry()[name] = std::move(factory); }
};

}  // namespace ravelo::test

#define RAVELO_QTEST(Class)                                                                                  \
    static const ravelo::test::QtTestRegistration registration_##Class(#Class, [] { return std::make_unique<Class>(); });
