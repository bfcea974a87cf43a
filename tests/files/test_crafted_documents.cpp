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
#include "model/zones.h"
#include "model/envelope.h"

namespace ravelo {
namespace {

// A list with one project whose content is body; the list carries its version unless told not to.
std::string Document(const std::string& body, const std::string& versie = "<Dataversie>101</Dataversie>") {
    // The body goes inside the single TProjectData. Passing an empty versie leaves out the list's
    // own Dataversie element.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EPG><Projecten Class=\"TEPGProjectenLijst\">" + versie +
           "<TProjectData>" + body + "</TProjectData></Projecten></EPG>";
}

// Extra-property attributes nested levels deep, the innermost holding the integer 7.
std::string NestedAttributes(int levels) {
    // close is prepended on each pass, so the end tags close in reverse order of the start tags.
    // For two levels this gives TExtraProperty, Attributes, TExtraProperty, Attributes, then the
    // four matching end tags. Each level adds two elements of depth.
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += "<TExtraProperty><Name>n</Name><DataType>dtInteger</DataType><AsInteger>7</AsInteger><Attributes>";
        close = "</Attributes></TExtraProperty>" + close;
    }
    return "<Extra>" + open + close + "</Extra>";
}

// Returns the first project. The list must hold at least one.
const TProjectData& Project(const TEPGProjectenLijst& lijst) { return *lijst.Item(0); }

// Serialises the whole list, as it would be saved, so that tests can search the written text.
std::string Written(const TEPGProjectenLijst& lijst) {
    std::stringstream out;
    lijst.SaveToStream(out);
    return out.str();
}

// Exactly one of error and check is used: a non-empty error means the read must fail with that
// message, and check is null.
struct CraftedCase {
    const char* what;
    std::string document;
    std::string error;                                     // expected message; empty: the document is read
    std::function<void(const TEPGProjectenLijst&)> check;  // the values read
};

TEST(CraftedDocuments, AreRefusedWithTheElementPathOrReadAsMeant) {
    const std::string onVerwSys = "EPG/Projecten/TProjectData/VerwSysLijst/TVerwarmingSysteemData/ID";
    // Integer values are checked against 32-bit bounds before they are used. 4294967297 is 2^32 +
    // 1, which cut to 32 bits would become 1, the project's own ID. 4294967397 is 2^32 + 101,
    // which would become the valid version 101. String literals are split after hex escapes such
    // as \x02 so that the escape does not swallow the next letter.
    const CraftedCase cases[] = {
        {"nesting far beyond any project", Document(NestedAttributes(20000)),
         "Meer dan 256 niveaus genest bij EPG/Projecten/TProjectData/Extra" +
             [] {
                 // By the comment below, three levels plus 127 pairs of two make 257. That is one
                 // past the bound, so the path ends at the element where the depth first exceeds
                 // 256.
                 std::string path;
                 // the list, the project and Extra take three of the levels
                 for (int i = 0; i < 127; ++i) path += "/TExtraProperty/Attributes";
                 return path;
             }(),
         nullptr},
        {"nesting within the bound", Document(NestedAttributes(100)), "",
         [](const TEPGProjectenLijst& l) {
             // Walks down all 100 levels. Each holds one property with the integer 7, and the
             // Attributes below the last level is empty.
             const TExtraProperties* level = &Project(l).Extra();
             for (int i = 0; i < 100; ++i) {
                 ASSERT_EQ(level->Count(), 1) << "level " << i;
                 EXPECT_EQ(level->Item(0)->AsInteger(), 7);
                 level = &level->Item(0)->Attributes();
             }
             EXPECT_EQ(level->Count(), 0);
         }},
        {"year beyond 32 bits", Document("<Projectgegevens><Bouwjaar>99999999999</Bouwjaar></Projectgegevens>"),
         "'99999999999' is geen geldig geheel getal bij EPG/Projecten/TProjectData/Projectgegevens/Bouwjaar", nullptr},
        {"one above the largest integer", Document("<Projectgegevens><Bouwjaar>2147483648</Bouwjaar></Projectgegevens>"),
         "'2147483648' is geen geldig geheel getal bij EPG/Projecten/TProjectData/Projectgegevens/Bouwjaar", nullptr},
        {"one below the smallest integer",
         Document("<Projectgegevens><Bouwjaar>-2147483649</Bouwjaar></Projectgegevens>"),
         "'-2147483649' is geen geldig geheel getal bij EPG/Projecten/TProjectData/Projectgegevens/Bouwjaar", nullptr},
        {"the largest integer", Document("<Projectgegevens><Bouwjaar>2147483647</Bouwjaar></Projectgegevens>"), "",
         [](const TEPGProjectenLijst& l) { EXPECT_EQ(Project(l).Projectgegevens->Bouwjaar, 2147483647); }},
        {"an ID that would wrap onto the project's own",
         Document("<ID>1</ID><VerwSysLijst><TVerwarmingSysteemData><ID>4294967297</ID></TVerwarmingSysteemData>"
                  "</VerwSysLijst>"),
         "'4294967297' is geen geldig geheel getal bij " + onVerwSys, nullptr},
        {"list version beyond 32 bits", Document("", "<Dataversie>4294967397</Dataversie>"),
         "'4294967397' is geen geldig geheel getal bij EPG/Projecten/Dataversie", nullptr},
        {"control characters, raw and as references", Document("<Omschrijving>a&#1;b\x02" "c&#9;d</Omschrijving>"), "",
         [](const TEPGProjectenLijst& l) {
             // The raw byte 02 and the reference &#1; are dropped, and the tab from &#9; is kept.
             // Both the read value and the written document must show this.
             EXPECT_EQ(Project(l).Omschrijving, "abc\td");
             EXPECT_NE(Written(l).find("<Omschrijving>abc\td</Omschrijving>"), std::string::npos);
         }},
        {"a byte that is no UTF-8", Document("<Omschrijving>a\xFF" "b</Omschrijving>"),
         "Ongeldige UTF-8-tekst (byte 2) bij EPG/Projecten/TProjectData/Omschrijving", nullptr},
        {"a sequence cut short", Document("<Omschrijving>ab\xC3</Omschrijving>"),
         "Ongeldige UTF-8-tekst (byte 3) bij EPG/Projecten/TProjectData/Omschrijving", nullptr},
        {"an overlong slash", Document("<Omschrijving>\xC0\xAF</Omschrijving>"),
         "Ongeldige UTF-8-tekst (byte 1) bij EPG/Projecten/TProjectData/Omschrijving", nullptr},
        {"an encoded surrogate", Document("<Projectgegevens><Adres>\xED\xA0\x80</Adres></Projectgegevens>"),
         "Ongeldige UTF-8-tekst (byte 1) bij EPG/Projecten/TProjectData/Projectgegevens/Adres", nullptr},
        {"text in every script", Document("<Omschrijving>Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\xA0</Omschrijving>"), "",
         [](const TEPGProjectenLijst& l) { EXPECT_EQ(Project(l).Omschrijving, "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\xA0"); }},
        {"list without a version of its own, its project with one", Document("<Dataversie>101</Dataversie>", ""), "",
         [](const TEPGProjectenLijst& l) {
             // A list without a version takes its project's version 101. Because it was upgraded,
             // it reports itself as modified.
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
             // Elements that are present but have no value children must get each field's own
             // default, not 0.
             const TProjectData& p = Project(l);
             EXPECT_EQ(p.VentSysLijst->Item(0)->Frend, 0.8);
             EXPECT_EQ(p.TapwSysLijst->Item(0)->DoucheWTWData->nWshRcd, 0.4);
             const TZonnecollectorData& z = *p.ZonnecollLijst->Item(0);
             EXPECT_EQ(z.LambdaIso, 0.05);
             EXPECT_EQ(z.dIso, 0.05);
             EXPECT_EQ(z.Pctr, 2.0);
         }},
    };
    // Cases with an error must throw EStorageError with exactly that text. Any other exception
    // fails the test. Cases without an error are read and then passed to check.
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

// Inputs that physics, a table or the screens bound: a value outside is refused with its path, a
// value on the bound is read as it stands.
std::string Zone(const std::string& inner) {
    // Places inner inside the first calculation zone of the first climate zone.
    return "<KlimZoneLijst><TKlimatiseringsZoneData><RekenzoneLijst><TRekenzone>" + inner +
           "</TRekenzone></RekenzoneLijst></TKlimatiseringsZoneData></KlimZoneLijst>";
}
std::string Window(const std::string& inner) {
    // Places inner in a transparent part of a separating construction inside that zone's
    // transmission data.
    return Zone("<TransmissieData><SchConstrLijst><TScheidingsConstructieData><TransparanteDelen><TTransparantDeel>" +
                inner + "</TTransparantDeel></TransparanteDelen></TScheidingsConstructieData></SchConstrLijst>"
                        "</TransmissieData>");
}
std::string Ventilation(const std::string& inner) {
    return "<VentSysLijst><TVentilatieSysteemData>" + inner + "</TVentilatieSysteemData></VentSysLijst>";
}
std::string Collector(const std::string& inner) {
    return "<ZonnecollLijst><TZonnecollectorData>" + inner + "</TZonnecollectorData></ZonnecollLijst>";
}

// An empty range marks a case that must be read. Otherwise the message must contain value, range
// and path.
struct BoundCase {
    const char* what;
    std::string body;
    std::string value, range, path;  // refused: the message names all three; empty range: read
};

TEST(CraftedDocuments, ValuesBeyondWhatPhysicsAllowsAreRefusedWithThePath) {
    // The prefixes end in '/', so each case only appends the element name.
    const std::string project = "EPG/Projecten/TProjectData/";
    const std::string zone = project + "KlimZoneLijst/TKlimatiseringsZoneData/RekenzoneLijst/TRekenzone/";
    const std::string window = zone + "TransmissieData/SchConstrLijst/TScheidingsConstructieData/TransparanteDelen/"
                                      "TTransparantDeel/";
    const std::string vent = project + "VentSysLijst/TVentilatieSysteemData/";
    const std::string collector = project + "ZonnecollLijst/TZonnecollectorData/";
    const std::string fraction = "0 tot en met 1";
    // The value is expected back exactly as written, such as "1E15" or "-0.1". For the integer
    // Nwoon, both 2147483648 and "1E9" are expected to be reported as out of range rather than as
    // malformed integers.
    const BoundCase cases[] = {
        {"g-value above 1", Window("<gGl>3</gGl>"), "3", fraction, window + "gGl"},
        {"g-value far above 1", Window("<gGl>1E15</gGl>"), "1E15", fraction, window + "gGl"},
        {"negative g-value", Window("<gGl>-0.1</gGl>"), "-0.1", fraction, window + "gGl"},
        {"frame share above 1", Window("<FF>1.5</FF>"), "1.5", fraction, window + "FF"},
        {"shading factor above 1", Window("<FShGlH>1.1</FShGlH>"), "1.1", fraction, window + "FShGlH"},
        {"U far beyond any construction", Window("<U>1E15</U>"), "1E15", "0 tot en met 10", window + "U"},
        {"negative U", Window("<U>-0.5</U>"), "-0.5", "0 tot en met 10", window + "U"},
        {"heat recovery of 500 %", Ventilation("<nWTW>5</nWTW>"), "5", fraction, vent + "nWTW"},
        {"heat recovery far beyond", Ventilation("<nWTW>1E15</nWTW>"), "1E15", fraction, vent + "nWTW"},
        {"recovery factor above 1", Ventilation("<Frend>1.01</Frend>"), "1.01", fraction, vent + "Frend"},
        {"negative bypass share", Ventilation("<FByPass>-0.1</FByPass>"), "-0.1", fraction, vent + "FByPass"},
        {"percentage above 100", Ventilation("<TerugRegPerc>150</TerugRegPerc>"), "150", "0 tot en met 100",
         vent + "TerugRegPerc"},
        {"negative recirculation", Ventilation("<qveInstRecirc>-1</qveInstRecirc>"), "-1", "0 of meer",
         vent + "qveInstRecirc"},
        {"building a billion km high", Zone("<VentilatieData><Hoogte>1E15</Hoogte></VentilatieData>"), "1E15",
         "0 tot en met 1000", zone + "VentilatieData/Hoogte"},
        {"building too wide", Zone("<VentilatieData><Breedte>1E15</Breedte></VentilatieData>"), "1E15",
         "0 tot en met 1000", zone + "VentilatieData/Breedte"},
        {"building too long", Zone("<VentilatieData><Lengte>1001</Lengte></VentilatieData>"), "1001",
         "0 tot en met 1000", zone + "VentilatieData/Lengte"},
        {"collector area beyond the screens", Collector("<Acol>1E15</Acol>"), "1E15", "0 tot en met 99999",
         collector + "Acol"},
        {"collector slope", Collector("<Hellingshoek>200</Hellingshoek>"), "200", "0 tot en met 180",
         collector + "Hellingshoek"},
        {"collector obstruction factor", Collector("<BelemmeringsData><FShObAn>2</FShObAn></BelemmeringsData>"), "2",
         fraction, collector + "BelemmeringsData/FShObAn"},
        {"no collector at all", Collector("<Aantal>0</Aantal>"), "0", "1 tot en met 99999", collector + "Aantal"},
        {"more collectors than dwellings", Collector("<Aantal>100000</Aantal>"), "100000", "1 tot en met 99999",
         collector + "Aantal"},
        {"negative dwellings", Zone("<Nwoon>-5</Nwoon>"), "-5", "0 tot en met 99999", zone + "Nwoon"},
        {"dwellings beyond 32 bits", Zone("<Nwoon>2147483648</Nwoon>"), "2147483648", "0 tot en met 99999",
         zone + "Nwoon"},
        {"a billion dwellings", Zone("<Nwoon>1E9</Nwoon>"), "1E9", "0 tot en met 99999", zone + "Nwoon"},
        {"shower heat recovery above 1",
         "<TapwSysLijst><TTapwaterSysteemData><DoucheWTWData><Aanwezig>True</Aanwezig><nWshRcd>2</nWshRcd>"
         "</DoucheWTWData></TTapwaterSysteemData></TapwSysLijst>",
         "2", fraction, project + "TapwSysLijst/TTapwaterSysteemData/DoucheWTWData/nWshRcd"},
        {"PV reduction factor above 1", "<PVLijst><TPVdata><RFpv>1.5</RFpv></TPVdata></PVLijst>", "1.5", fraction,
         project + "PVLijst/TPVdata/RFpv"},
        {"PV peak power above the irradiance", "<PVLijst><TPVdata><Spv>5000</Spv></TPVdata></PVLijst>", "5000",
         "0 tot en met 1000", project + "PVLijst/TPVdata/Spv"},
        // On the bounds: read as written.
        {"g-value 1", Window("<gGl>1</gGl>"), "", "", ""},
        {"heat recovery 1 and factor 0", Ventilation("<nWTW>1</nWTW><Frend>0</Frend>"), "", "", ""},
        {"U 10", Window("<U>10</U>"), "", "", ""},
        {"a kilometre high", Zone("<VentilatieData><Hoogte>1000</Hoogte></VentilatieData>"), "", "", ""},
        {"the largest building", Zone("<Nwoon>99999</Nwoon>") + Collector("<Aantal>99999</Aantal><Acol>99999</Acol>"),
         "", "", ""},
    };
    // The message must equal "Waarde <value> buiten het bereik (<range>) bij <path>" exactly.
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.range.empty()) {
            EXPECT_NO_THROW(TEPGProjectenLijst::CreateFromString(Document(c.body)));
            continue;
        }
        try {
            TEPGProjectenLijst::CreateFromString(Document(c.body));
            ADD_FAILURE() << "was read";
        } catch (const EStorageError& e) {
            EXPECT_EQ(std::string(e.what()), "Waarde " + c.value + " buiten het bereik (" + c.range + ") bij " + c.path);
        }
    }
}

TEST(CraftedDocuments, ValuesOnTheBoundsAreReadAsWritten) {
    // All bound values sit in one document. This checks that values on the bound are stored
    // unchanged, not just accepted.
    const std::unique_ptr<TEPGProjectenLijst> lijst = TEPGProjectenLijst::CreateFromString(
        Document(Window("<gGl>1</gGl><U>10</U>") + Ventilation("<nWTW>1</nWTW><Frend>0</Frend>") +
                 Collector("<Aantal>99999</Aantal>")));
    const TProjectData& p = Project(*lijst);
    // Follows the same nesting that Zone and Window build, taking the first item at each level.
    const TRekenzone& zone = *p.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
    const TTransparantDeel& window = *zone.TransmissieData->SchConstrLijst->Item(0)->TransparanteDelen->Item(0);
    EXPECT_EQ(window.gGl, 1.0);
    EXPECT_EQ(window.U, 10.0);
    EXPECT_EQ(p.VentSysLijst->Item(0)->nWTW, 1.0);
    EXPECT_EQ(p.VentSysLijst->Item(0)->Frend, 0.0);
    EXPECT_EQ(p.ZonnecollLijst->Item(0)->Aantal, 99999);
}

// Text that reaches the model otherwise than from a file cannot make a document that a
// conforming reader refuses.
TEST(CraftedDocuments, WritingDropsWhatXmlCannotCarry) {
    TEPGProjectenLijst lijst;
    TProjectData* p = lijst.Add();
    // Bytes 01 and 1F, the invalid byte FF and the three-byte sequence before 'e' must not appear
    // in the output. Tab and newline are kept.
    p->Omschrijving = std::string("a\x01" "b\x1F" "c\xFF" "d\xEF\xBF\xBE" "e\t\n") + "f";
    // The vertical tab is dropped from the name, and the overlong pair C0 AF is dropped from the
    // text.
    p->Extra().Add("k\x0B")->SetAsText("\xC0\xAFv");
    const std::string document = Written(lijst);
    EXPECT_NE(document.find("<Omschrijving>abcde\t\nf</Omschrijving>"), std::string::npos);
    EXPECT_NE(document.find("<Name>k</Name>"), std::string::npos);
    EXPECT_NE(document.find("<AsText>v</AsText>"), std::string::npos);
    // The cleaned document must read back and write out byte for byte the same, so the cleaning is
    // stable.
    const std::unique_ptr<TEPGProjectenLijst> back = TEPGProjectenLijst::CreateFromString(document);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Item(0)->Omschrijving, "abcde\t\nf");
    EXPECT_EQ(Written(*back), document);
}

}  // namespace
}  // namespace ravelo
