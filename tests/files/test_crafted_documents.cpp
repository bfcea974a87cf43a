// Documents crafted by hand, as a careless user or an attacker would make them: each is refused
// with a message that names the element, or read into the value it plainly means.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "files/project_list.h"
#include "core/xml_form.h"
#include "core/errors.h"
#include "core/extra_properties.h"
#include "model/heating.h"
#include "model/hot_water.h"
#include "model/project.h"
#include "model/solar.h"
#include "model/ventilation.h"

namespace ravelo {
namespace {

// A list with one project whose content is body; the list carries its version unless told not to.
std::string Document(const std::string& body, const std::string& versie = "<Dataversie>101</Dataversie>") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EPG><Projecten Class=\"TEPGProjectenLijst\">" + versie +
           "<TProjectData>" + body + "</TProjectData></Projecten></EPG>";
}

// Extra-property attributes nested levels deep, the innermost holding the integer 7.
std::string NestedAttributes(int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += "<TExtraProperty><Name>n</Name><DataType>dtInteger</DataType><AsInteger>7</AsInteger><Attributes>";
        close = "</Attributes></TExtraProperty>" + close;
    }
    return "<Extra>" + open + close + "</Extra>";
}

const TProjectData& Project(const TEPGProjectenLijst& lijst) { return *lijst.Item(0); }

std::string Written(const TEPGProjectenLijst& lijst) {
    std::stringstream out;
    lijst.SaveToStream(out);
    return out.str();
}

struct CraftedCase {
    const char* what;
    std::string document;
    std::string error;                                     // expected message; empty: the document is read
    std::function<void(const TEPGProjectenLijst&)> check;  // the values read
};

TEST(CraftedDocuments, AreRefusedWithTheElementPathOrReadAsMeant) {
    const std::string onVerwSys = "EPG/Projecten/TProjectData/VerwSysLijst/TVerwarmingSysteemData/ID";
    const CraftedCase cases[] = {
        {"nesting far beyond any project", Document(NestedAttributes(20000)),
         "Nesting deeper than 256 levels at EPG/Projecten/TProjectData/Extra" +
             [] {
                 std::string path;
                 // the list, the project and Extra take three of the levels
                 for (int i = 0; i < 127; ++i) path += "/TExtraProperty/Attributes";
                 return path;
             }(),
         nullptr},
        {"nesting within the bound", Document(NestedAttributes(100)), "",
         [](const TEPGProjectenLijst& l) {
             const TExtraProperties* level = &Project(l).Extra();
             for (int i = 0; i < 100; ++i) {
                 ASSERT_EQ(level->Count(), 1) << "level " << i;
                 EXPECT_EQ(level->Item(0)->AsInteger(), 7);
                 level = &level->Item(0)->Attributes();
             }
             EXPECT_EQ(level->Count(), 0);
         }},
        {"year beyond 32 bits", Document("<Projectgegevens><Bouwjaar>99999999999</Bouwjaar></Projectgegevens>"),
         "'99999999999' is not a valid integer value at EPG/Projecten/TProjectData/Projectgegevens/Bouwjaar", nullptr},
        {"one above the largest integer", Document("<Projectgegevens><Bouwjaar>2147483648</Bouwjaar></Projectgegevens>"),
         "'2147483648' is not a valid integer value at EPG/Projecten/TProjectData/Projectgegevens/Bouwjaar", nullptr},
        {"one below the smallest integer",
         Document("<Projectgegevens><Bouwjaar>-2147483649</Bouwjaar></Projectgegevens>"),
         "'-2147483649' is not a valid integer value at EPG/Projecten/TProjectData/Projectgegevens/Bouwjaar", nullptr},
        {"the largest integer", Document("<Projectgegevens><Bouwjaar>2147483647</Bouwjaar></Projectgegevens>"), "",
         [](const TEPGProjectenLijst& l) { EXPECT_EQ(Project(l).Projectgegevens->Bouwjaar, 2147483647); }},
        {"an ID that would wrap onto the project's own",
         Document("<ID>1</ID><VerwSysLijst><TVerwarmingSysteemData><ID>4294967297</ID></TVerwarmingSysteemData>"
                  "</VerwSysLijst>"),
         "'4294967297' is not a valid integer value at " + onVerwSys, nullptr},
        {"list version beyond 32 bits", Document("", "<Dataversie>4294967397</Dataversie>"),
         "'4294967397' is not a valid integer value at EPG/Projecten/Dataversie", nullptr},
        {"control characters, raw and as references", Document("<Omschrijving>a&#1;b\x02" "c&#9;d</Omschrijving>"), "",
         [](const TEPGProjectenLijst& l) {
             EXPECT_EQ(Project(l).Omschrijving, "abc\td");
             EXPECT_NE(Written(l).find("<Omschrijving>abc\td</Omschrijving>"), std::string::npos);
         }},
        {"a byte that is no UTF-8", Document("<Omschrijving>a\xFF" "b</Omschrijving>"),
         "Invalid UTF-8 text (byte 2) at EPG/Projecten/TProjectData/Omschrijving", nullptr},
        {"a sequence cut short", Document("<Omschrijving>ab\xC3</Omschrijving>"),
         "Invalid UTF-8 text (byte 3) at EPG/Projecten/TProjectData/Omschrijving", nullptr},
        {"an overlong slash", Document("<Omschrijving>\xC0\xAF</Omschrijving>"),
         "Invalid UTF-8 text (byte 1) at EPG/Projecten/TProjectData/Omschrijving", nullptr},
        {"an encoded surrogate", Document("<Projectgegevens><Adres>\xED\xA0\x80</Adres></Projectgegevens>"),
         "Invalid UTF-8 text (byte 1) at EPG/Projecten/TProjectData/Projectgegevens/Adres", nullptr},
        {"text in every script", Document("<Omschrijving>Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\xA0</Omschrijving>"), "",
         [](const TEPGProjectenLijst& l) { EXPECT_EQ(Project(l).Omschrijving, "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\xA0"); }},
        {"list without a version of its own, its project with one", Document("<Dataversie>101</Dataversie>", ""), "",
         [](const TEPGProjectenLijst& l) {
             EXPECT_EQ(l.Dataversie(), 101);
             EXPECT_EQ(l.Count(), 1);
             EXPECT_TRUE(l.Modified()) << "an upgraded list asks to be saved";
         }},
        {"floats absent: the default of each, not 0",
         Document("<VentSysLijst><TVentilatieSysteemData/></VentSysLijst>"
                  "<TapwSysLijst><TTapwaterSysteemData><DoucheWTWData><Aanwezig>True</Aanwezig></DoucheWTWData>"
                  "</TTapwaterSysteemData></TapwSysLijst>"
                  "<ZonnecollLijst><TZonnecollectorData/></ZonnecollLijst>"),
         "",
         [](const TEPGProjectenLijst& l) {
             const TProjectData& p = Project(l);
             EXPECT_EQ(p.VentSysLijst->Item(0)->Frend, 0.8);
             EXPECT_EQ(p.TapwSysLijst->Item(0)->DoucheWTWData->nWshRcd, 0.4);
             const TZonnecollectorData& z = *p.ZonnecollLijst->Item(0);
             EXPECT_EQ(z.LambdaIso, 0.05);
             EXPECT_EQ(z.dIso, 0.05);
             EXPECT_EQ(z.Pctr, 2.0);
         }},
    };
    for (const CraftedCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.error.empty()) {
            try {
                TEPGProjectenLijst::CreateFromString(c.document);
                ADD_FAILURE() << "was read";
            } catch (const EStorageError& e) {
                EXPECT_EQ(e.what(), c.error);
            }
            continue;
        }
        const std::unique_ptr<TEPGProjectenLijst> lijst = TEPGProjectenLijst::CreateFromString(c.document);
        ASSERT_NE(lijst, nullptr);
        c.check(*lijst);
    }
}

// Text that reaches the model otherwise than from a file cannot make a document that a
// conforming reader refuses.
TEST(CraftedDocuments, WritingDropsWhatXmlCannotCarry) {
    TEPGProjectenLijst lijst;
    TProjectData* p = lijst.Add();
    p->Omschrijving = std::string("a\x01" "b\x1F" "c\xFF" "d\xEF\xBF\xBE" "e\t\n") + "f";
    p->Extra().Add("k\x0B")->SetAsText("\xC0\xAFv");
    const std::string document = Written(lijst);
    EXPECT_NE(document.find("<Omschrijving>abcde\t\nf</Omschrijving>"), std::string::npos);
    EXPECT_NE(document.find("<Name>k</Name>"), std::string::npos);
    EXPECT_NE(document.find("<AsText>v</AsText>"), std::string::npos);
    const std::unique_ptr<TEPGProjectenLijst> back = TEPGProjectenLijst::CreateFromString(document);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Item(0)->Omschrijving, "abcde\t\nf");
    EXPECT_EQ(Written(*back), document);
}

}  // namespace
}  // namespace ravelo
