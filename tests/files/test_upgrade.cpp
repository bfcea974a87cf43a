#include "files/path_select.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ravelo {
namespace {

// Elements carry an attribute n so that the selections can be named.
const char kDocument[] = R"(<?xml version="1.0"?>
<EPG n="epg">
  <Software n="sw">Ravelo</Software>
  <Projecten n="projecten" Class="TEPGProjectenLijst">
    <Dataversie n="versie">100</Dataversie>
    <TProjectData n="p1">
      <ID n="id1">1</ID>
      <VerwSysLijst n="lijst">
        <TVerwarmingSysteemData n="a"><Code n="code-a">1</Code></TVerwarmingSysteemData>
        <TVerwarmingSysteemData n="b"><code n="code-b">2</code></TVerwarmingSysteemData>
      </VerwSysLijst>
    </TProjectData>
    <TProjectData n="p2">
      <ID n="id2">2</ID>
      <dataversie n="versie-p2">7</dataversie>
    </TProjectData>
  </Projecten>
</EPG>)";

class PathLanguage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(doc.load_string(kDocument)); }

    pugi::xml_node Start(const char* name) {
        if (std::string(name) == "#document") return doc;
        return doc.find_node([&](pugi::xml_node n) { return std::string(n.attribute("n").value()) == name; });
    }
    static std::string Names(const std::vector<pugi::xml_node>& nodes) {
        std::string s;
        for (pugi::xml_node n : nodes) s += (s.empty() ? "" : " ") + std::string(n.attribute("n").value());
        return s;
    }

    pugi::xml_document doc;
};

TEST_F(PathLanguage, Selections) {
    struct Case {
        const char* start;
        const char* path;
        const char* expected;  // names in document order
    } cases[] = {
        // Absolute paths start at the document element, which the first step must name.
        {"a", "/EPG", "epg"},
        {"a", "/*", "epg"},
        {"a", "/Projecten", ""},
        {"a", "/epg", ""},
        {"a", "/", ""},
        {"a", "/EPG/Projecten/TProjectData", "p1 p2"},
        {"#document", "/*/Software", "sw"},
        // Child steps: exact names, "*" for all, "." and ".." for the node and its parent.
        {"projecten", "TProjectData/ID", "id1 id2"},
        {"projecten", "TProjectData/VerwSysLijst/TVerwarmingSysteemData", "a b"},
        {"projecten", "*/ID", "id1 id2"},
        {"projecten", "tprojectdata/ID", ""},
        {"projecten", "TProjectData/VerwSysLijst/*/Code", "code-a"},
        {"projecten", "./TProjectData/./ID", "id1 id2"},
        {"projecten", "", "projecten"},
        {"projecten", ".", "projecten"},
        {"projecten", "..", "epg"},
        {"projecten", "../Software", "sw"},
        {"id1", "../../Dataversie", "versie"},
        {"projecten", "TProjectData/../Dataversie", "versie"},  // reached twice, selected once
        {"epg", "../..", ""},
        {"projecten", "Ontbreekt/ID", ""},
        // Descendant steps: any depth, names without regard to case.
        {"projecten", ".//dataversie", "versie versie-p2"},
        {"lijst", ".//CODE", "code-a code-b"},
        {"projecten", "TProjectData//Code", "code-a code-b"},
        {"epg", "Projecten//ID", "id1 id2"},
        {"a", ".//Code", "code-a"},
        {"a", ".//TVerwarmingSysteemData", ""},
        // A path starting with "//" searches the whole document, whatever the start.
        {"a", "//Code", "code-a code-b"},
        {"id2", "//epg", "epg"},
        {"#document", "//TProjectData/ID", "id1 id2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " : " + c.path);
        const pugi::xml_node start = Start(c.start);
        ASSERT_TRUE(start);
        std::vector<pugi::xml_node> found;
        const std::size_t count = SelectNodes(start, c.path, found);
        EXPECT_EQ(Names(found), c.expected);
        EXPECT_EQ(count, found.size());
        const pugi::xml_node first = SelectNode(start, c.path);
        EXPECT_EQ(first, found.empty() ? pugi::xml_node() : found.front());
    }
}

TEST_F(PathLanguage, AppendsToTheResult) {
    std::vector<pugi::xml_node> found{Start("sw")};
    EXPECT_EQ(SelectNodes(Start("projecten"), "TProjectData", found), 2u);
    EXPECT_EQ(Names(found), "sw p1 p2");
    EXPECT_EQ(SelectNodes(Start("projecten"), "TProjectData", found), 2u) << "only this call's selections are merged";
    EXPECT_EQ(Names(found), "sw p1 p2 p1 p2");
}

TEST_F(PathLanguage, UnsupportedDescendantSteps) {
    for (const char* step : {".", "..", "*"}) {
        for (const std::string prefix : {"", "TProjectData/"}) {
            const std::string path = prefix + "//" + step;
            SCOPED_TRACE(path);
            std::vector<pugi::xml_node> found;
            try {
                SelectNodes(Start("projecten"), path, found);
                ADD_FAILURE() << "accepted";
            } catch (const EAssertionFailed& e) {
                EXPECT_EQ(std::string(e.what()), "The expression \"//" + std::string(step) + "\" is not supported.");
            }
            EXPECT_THROW(SelectNode(Start("projecten"), path), EAssertionFailed);
        }
    }
}

}  // namespace
}  // namespace ravelo
