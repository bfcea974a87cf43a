// Every declared class can be created standalone and writes and re-reads its default form
// without loss.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "files/xml_form.h"
#include "model/persistent.h"

namespace ravelo {
namespace {

// The small classes of tests/support that exercise the mechanism itself.
const std::set<std::string>& FixtureClasses() {
    static const std::set<std::string> names = {"TOnderdeel", "TOnderdeelLijst", "TApparaat", "TApparaatLijst",
                                                "TTestProject"};
    return names;
}

TEST(AllClasses, FixtureListNamesRegisteredClasses) {
    for (const std::string& name : FixtureClasses()) EXPECT_NE(ClassInfo::Find(name), nullptr) << name;
}

TEST(AllClasses, DefaultFormSurvivesWriteReadWrite) {
    int created = 0;
    for (const ClassInfo* info : ClassInfo::All()) {
        if (FixtureClasses().count(info->Name())) continue;
        SCOPED_TRACE(info->Name());
        std::unique_ptr<TPersistent> original;
        ASSERT_NO_THROW(original = info->Create());
        if (!original) continue;  // abstract
        ++created;
        EXPECT_EQ(&original->GetClassInfo(), info) << "the factory makes an object of the class itself";

        std::string first;
        ASSERT_NO_THROW(first = ObjectToXml(*original));
        std::unique_ptr<TPersistent> copy = info->Create();
        ASSERT_NO_THROW(ObjectFromXml(*copy, first));
        std::string second;
        ASSERT_NO_THROW(second = ObjectToXml(*copy));
        EXPECT_EQ(second, first);
    }
    // The model has far more concrete classes than this; a broken registry would leave few.
    EXPECT_GT(created, 60);
}

// A declared default that differs from the value of a new object would turn an absent element
// into a value the object never had, and suppress writing a value it never has.
TEST(AllClasses, DeclaredDefaultsAreTheValuesOfNewObjects) {
    for (const ClassInfo* info : ClassInfo::All()) {
        if (FixtureClasses().count(info->Name())) continue;
        const std::unique_ptr<TPersistent> object = info->Create();
        if (!object) continue;
        for (const PropertyInfo& p : info->Properties()) {
            if (!p.declaredDefault || !p.get || p.name == "ID") continue;  // a root registers itself as 1
            EXPECT_EQ(p.get(*object).i, *p.declaredDefault) << info->Name() << "." << p.name;
        }
    }
}

TEST(AllClasses, NamesAreUniqueAndPropertiesToo) {
    std::set<std::string> classes;
    for (const ClassInfo* info : ClassInfo::All()) {
        EXPECT_TRUE(classes.insert(info->Name()).second) << "class declared twice: " << info->Name();
        std::set<std::string> props;
        for (const PropertyInfo& p : info->Properties())
            EXPECT_TRUE(props.insert(p.name).second) << info->Name() << "." << p.name;
    }
}

}  // namespace
}  // namespace ravelo
