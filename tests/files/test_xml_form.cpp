// The XML form of one object: element order, defaults, objects and lists, and the reading rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/xml_form.h"
#include "support/model_fixtures.h"

namespace ravelo {
namespace {

using test::TApparaat;
using test::TTestProject;

// --- float text ------------------------------------------------------------------------------

struct FloatCase {
    // The double that is written or expected.
    double value;
    // The text it is written as, or is read from.
    const char* text;
};

// The cases show the formatting rules. Zero and negative zero write "0", and there is no leading
// zero before the point. 0.005 and smaller switch to exponent form. Integers up to 1e10 are
// written in full, even 1234567890 with ten digits. From 1e11 the exponent form keeps nine
// significant digits, trailing zeros included. 99999999999 rounds up to 1e11 and so takes the
// exponent form. 0.09999999999 has ten nines and rounds to ".1", while nine nines are kept.
TEST(XmlFloatText, NineSignificantDigitsWithoutLeadingZero) {
    const FloatCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.5, ".5"},
        {0.05, ".05"},
        {0.1, ".1"},
        {-2.5, "-2.5"},
        {2.56, "2.56"},
        {1.0 / 3.0, ".333333333"},
        {2.0 / 3.0, ".666666667"},
        {1000, "1000"},
        {1e10, "10000000000"},
        {0.005, "5E-3"},
        {0.00123, "1.23E-3"},
        {-0.00123, "-1.23E-3"},
        {123456789012.0, "1.23456789E11"},
        {1e12, "1.00000000E12"},
        {1e11, "1.00000000E11"},
        {99999999999.0, "1.00000000E11"},  // rounding carries into a new digit
        {123.456, "123.456"},
        {1234567890.0, "1234567890"},
        {0.09999999999, ".1"},
        {0.0999999999, ".0999999999"},
        {124.3, "124.3"},
    };
    // Strings are compared exactly, with the value in the failure message.
    for (const auto& c : cases) EXPECT_EQ(FloatToXmlText(c.value), c.text) << c.value;
}

// Reading accepts a point or a comma as the decimal mark, an optional leading zero, a sign of
// either kind, and e or E in the exponent. 1e308 is read as is, while 1e-400 underflows to zero.
// NaN, infinities, hex, and values that overflow a double are refused.
TEST(XmlFloatText, ReadsDotCommaExponentAndSign) {
    const FloatCase cases[] = {
        {0.5, ".5"}, {0.5, "0.5"}, {0.5, ",5"}, {2.56, "2,56"}, {-2.5, "-2.5"}, {2.5, "+2.5"},
        {0.005, "5E-3"}, {0.00123, "1.23e-3"}, {1.23456789e11, "1.23456789E11"}, {1000, "1000"},
        {1e308, "1E308"}, {0, "1e-400"},  // the largest magnitudes stand; below the range is zero
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, since for example ",5" and ".5" must
    // give the same double.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(XmlTextToFloat(c.text), c.value) << c.text;
    // Not finite, or beyond the range of doubles: no quantity of a project can be that.
    const std::vector<std::string> unreadable = {"",    "abc", "1.2.3", "1E",    "--1",   ".",     "1 2",
                                                 "0x10", "NAN", "nan",   "INF",   "-INF",  "inf",   "1e309",
                                                 "-2E400", "1" + std::string(400, '0')};
    // The inner try checks the message and then rethrows, so EXPECT_THROW still sees an
    // EConvertError. A call that returns normally fails EXPECT_THROW.
    for (const std::string& bad : unreadable)
        EXPECT_THROW(
            {
                try {
                    XmlTextToFloat(bad);
                } catch (const EConvertError& e) {
                    // The text is quoted; a long one is cut so that the message stays a line.
                    const std::string shown = bad.size() <= 40 ? bad : bad.substr(0, 40) + "…";
                    EXPECT_EQ(std::string(e.what()), "'" + shown + "' is geen geldig getal");
                    throw;
                }
            },
            EConvertError)
            << bad;
}

// Nine significant digits keep the relative error within half a unit of the ninth digit, so the
// bound is 5e-9 times the value. For example, 1/7 is written .142857143, about 1.4e-10 off, inside
// its bound of about 7.1e-10. fabs keeps the bound positive for -0.75.
TEST(XmlFloatText, RoundTripsEveryWrittenValueToNineDigits) {
    for (double v : {1.0 / 7, 123.456789123, 6.02214076e23, 1.6e-19, 42.0, -0.75, 2.6784}) {
        const double back = XmlTextToFloat(FloatToXmlText(v));
        EXPECT_NEAR(back, v, std::fabs(v) * 5e-9) << v;
    }
}

// --- writing ---------------------------------------------------------------------------------

TEST(XmlWriting, DocumentShowsDeclarationOrderDefaultsObjectsAndLists) {
    // The expected text shows the rules. Properties follow declaration order, and "&" is escaped.
    // An empty string is a self-closing element, and a 64-bit integer is written in full.
    // Enumerations are written by name, and floats follow FloatToXmlText. Owned objects and lists
    // carry a Class attribute, and month values write Tot followed by the twelve months. The list
    // item gets Code 1 and a numbered description, while the owned Hoofdonderdeel writes its empty
    // Code and Omschrijving.
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();
    a->Omschrijving = "Ketel & co";
    a->Rendement = 0.5;
    a->Merk = "";
    a->Serienummer = 1234567890123LL;
    a->Onderdelen->Add()->Lengte = 2.5;
    a->Hoofdonderdeel->Aantal = 3;

    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<TApparaat>\n"
        "  <ID>2</ID>\n"
        "  <Code>1</Code>\n"
        "  <Omschrijving>Ketel &amp; co</Omschrijving>\n"
        "  <Reserve>klRood_0</Reserve>\n"
        "  <Rendement>.5</Rendement>\n"
        "  <Merk />\n"
        "  <Serienummer>1234567890123</Serienummer>\n"
        "  <PartnerID>0</PartnerID>\n"
        "  <Verbruik Class=\"TMaandWaarden\">\n"
        "    <Tot>0</Tot>\n"
        "    <Jan>0</Jan>\n"
        "    <Feb>0</Feb>\n"
        "    <Maa>0</Maa>\n"
        "    <Apr>0</Apr>\n"
        "    <Mei>0</Mei>\n"
        "    <Jun>0</Jun>\n"
        "    <Jul>0</Jul>\n"
        "    <Aug>0</Aug>\n"
        "    <Sep>0</Sep>\n"
        "    <Okt>0</Okt>\n"
        "    <Nov>0</Nov>\n"
        "    <Dec>0</Dec>\n"
        "  </Verbruik>\n"
        "  <Onderdelen Class=\"TOnderdeelLijst\">\n"
        "    <TOnderdeel>\n"
        "      <ID>4</ID>\n"
        "      <Code>1</Code>\n"
        "      <Omschrijving>Onderdeel 1</Omschrijving>\n"
        "      <Lengte>2.5</Lengte>\n"
        "      <Aantal>0</Aantal>\n"
        "    </TOnderdeel>\n"
        "  </Onderdelen>\n"
        "  <Hoofdonderdeel Class=\"TOnderdeel\">\n"
        "    <ID>3</ID>\n"
        "    <Code />\n"
        "    <Omschrijving />\n"
        "    <Lengte>0</Lengte>\n"
        "    <Aantal>3</Aantal>\n"
        "  </Hoofdonderdeel>\n"
        "</TApparaat>\n";
    // The whole document, declaration and final newline included, must match character for
    // character.
    EXPECT_EQ(ObjectToXml(*a), expected);
}

// A fresh project's empty Apparaten list writes no element at all. One item is enough to make the
// list appear with its class.
TEST(XmlWriting, EmptyObjectsAndEmptyListsLeaveNoTrace) {
    TTestProject project;
    const std::string xml = ObjectToXml(project);
    EXPECT_EQ(xml.find("Apparaten"), std::string::npos) << xml;
    project.Apparaten->Add();
    EXPECT_NE(ObjectToXml(project).find("<Apparaten Class=\"TApparaatLijst\">"), std::string::npos);
}

// A value that reading would refuse is not written either; the error names where it sits.
TEST(XmlWriting, NonFiniteNumbersAreRefusedWithTheirPath) {
    // Each non-finite value must fail with EStorageError whose message names its text form and the
    // path. The plain first item makes the bad one the second TApparaat sibling, so the path shows
    // the one-based index [2].
    const struct {
        double value;
        const char* text;
    } cases[] = {{std::numeric_limits<double>::quiet_NaN(), "NAN"},
                 {std::numeric_limits<double>::infinity(), "INF"},
                 {-std::numeric_limits<double>::infinity(), "-INF"}};
    for (const auto& c : cases) {
        TTestProject project;
        project.Apparaten->Add();
        project.Apparaten->Add()->Rendement = c.value;
        try {
            ObjectToXml(project);
            ADD_FAILURE() << c.text << ": written";
        } catch (const EStorageError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Kan ") + c.text +
                                                 " niet schrijven, geen eindig getal, bij TTestProject/Apparaten/TApparaat[2]/Rendement");
        }
    }
}

// Three rules decide what is written. Details is left out while Uitgebreid is false. Vermogen at
// the int32 minimum is still written, because its declared default is another value. The derived
// Oppervlak is never written. Turning Uitgebreid on brings Details in, and a false boolean is
// written as "False".
TEST(XmlWriting, StoredConditionAndDefaultsDecideWhatIsWritten) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();
    a->Details = "geheim";
    a->Vermogen = std::numeric_limits<int32_t>::min();
    std::string xml = ObjectToXml(*a);
    EXPECT_EQ(xml.find("Details"), std::string::npos);
    EXPECT_NE(xml.find("<Vermogen>-2147483648</Vermogen>"), std::string::npos) << "a declared default other than the value is written";
    EXPECT_EQ(xml.find("Oppervlak"), std::string::npos) << "derived values are never written";

    a->Uitgebreid = true;
    a->Actief = false;
    a->Kleur = test::klBlauw_2;
    xml = ObjectToXml(*a);
    EXPECT_NE(xml.find("<Details>geheim</Details>"), std::string::npos);
    EXPECT_NE(xml.find("<Actief>False</Actief>"), std::string::npos);
    EXPECT_NE(xml.find("<Kleur>klBlauw_2</Kleur>"), std::string::npos);

    a->Hoofdonderdeel->Aantal = std::numeric_limits<int32_t>::min();  // without default: the sentinel is not written
    EXPECT_EQ(ObjectToXml(*a->Hoofdonderdeel).find("Aantal"), std::string::npos);
}

// --- reading ---------------------------------------------------------------------------------

TEST(XmlReading, RoundTripGivesTheSameDocument) {
    // The copy must write the same text as the source. Blanks at either end of a string, a newline
    // and markup characters survive the trip. The Partner reference must point to the copy's own
    // first item, not to the source's.
    TTestProject source;
    TApparaat* a = source.Apparaten->Add();
    TApparaat* b = source.Apparaten->Add();
    a->Merk = "  twee blanks  ";
    a->Verbruik.SetMaandWaarde(3, 12.25);
    a->Onderdelen->Add();
    a->Onderdelen->Add()->Lengte = 1.0 / 3;
    a->Uitgebreid = true;
    a->Details = "regel1\nregel2 <&>";
    b->Partner = a;
    b->Merk = " ";
    const std::string first = ObjectToXml(source);

    TTestProject copy;
    ObjectFromXml(copy, first);
    EXPECT_EQ(ObjectToXml(copy), first);
    ASSERT_EQ(copy.Apparaten->Count(), 2);
    EXPECT_EQ(copy.Apparaten->Item(0)->Merk, "  twee blanks  ");
    EXPECT_EQ(copy.Apparaten->Item(1)->Merk, " ");
    EXPECT_EQ(copy.Apparaten->Item(1)->Partner, copy.Apparaten->Item(0)) << "references resolve in the new project";
}

// Reading into an object that already has values. Only Hoofdonderdeel/Lengte is present, so every
// other property returns to its declared default. Without a declared default, an enumeration takes
// its first value and an integer takes the int32 minimum.
TEST(XmlReading, AbsentElementsReturnToTheirDeclaredDefault) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();
    a->Vermogen = 9;
    a->Kleur = test::klBlauw_2;
    a->Reserve = test::klBlauw_2;
    a->Actief = false;
    a->Rendement = 3;
    a->Merk = "x";
    a->Serienummer = 7;
    a->Hoofdonderdeel->Aantal = 4;
    a->Onderdelen->Add();
    ObjectFromXml(*a, "<TApparaat><Hoofdonderdeel><Lengte>1</Lengte></Hoofdonderdeel></TApparaat>");
    EXPECT_EQ(a->ID(), -1) << "an absent ID releases the object's ID";
    EXPECT_EQ(a->Vermogen, 5);
    EXPECT_EQ(a->Kleur, test::klGroen_1);
    EXPECT_EQ(a->Reserve, test::klRood_0) << "without declared default: the first value";
    EXPECT_TRUE(a->Actief);
    EXPECT_EQ(a->Rendement, 0);
    EXPECT_EQ(a->Merk, "");
    EXPECT_EQ(a->Serienummer, 0);
    EXPECT_EQ(a->Hoofdonderdeel->Aantal, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(a->Hoofdonderdeel->Lengte, 1);
    EXPECT_EQ(a->Onderdelen->Count(), 1) << "a list whose element is absent keeps its items";
}

// Element names, enumeration names and boolean text are all matched without regard to case. Inside
// the list, the comma decimal mark is read too.
TEST(XmlReading, NamesAreMatchedWithoutRegardToCase) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();
    ObjectFromXml(*a,
                  "<TApparaat><omschrijving>klein</omschrijving><KLEUR>KLBLAUW_2</KLEUR><actief>true</actief>"
                  "<onderdelen Class='TOnderdeelLijst'><tonderdeel><lengte>2,5</lengte></tonderdeel></onderdelen>"
                  "</TApparaat>");
    EXPECT_EQ(a->Omschrijving, "klein");
    EXPECT_EQ(a->Kleur, test::klBlauw_2);
    EXPECT_TRUE(a->Actief);
    ASSERT_EQ(a->Onderdelen->Count(), 1);
    EXPECT_EQ(a->Onderdelen->Item(0)->Lengte, 2.5);
}

// Setters run in declaration order, not in the order of the document. Soort's setter therefore
// sets Rendement to 1.5 after .8 was read, and it is the last setter logged.
TEST(XmlReading, SettersRunInDeclarationOrderAndStoredConditionsFollowTheRead) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();
    // Rendement is declared before Soort: the setter of Soort overrides the value read before it.
    ObjectFromXml(*a, "<TApparaat><Soort>klBlauw_2</Soort><Rendement>.8</Rendement>"
                      "<Uitgebreid>True</Uitgebreid><Details>d</Details></TApparaat>");
    EXPECT_EQ(a->Rendement, 1.5);
    EXPECT_EQ(a->Details, "d") << "Uitgebreid read first switches Details on";
    ASSERT_FALSE(a->SetterLog.empty());
    EXPECT_EQ(a->SetterLog.back(), "Soort=klBlauw_2");

    // Uitgebreid is absent from the second document, so it returns to its default first, and
    // Details keeps "d".
    ObjectFromXml(*a, "<TApparaat><Details>weg</Details></TApparaat>");
    EXPECT_EQ(a->Details, "d") << "Details is not read while Uitgebreid is False";
}

// The list element replaces all three existing items with its two TOnderdeel children. The unknown
// Vreemd element is passed over, and the TOnderdeel written directly under TApparaat is not added
// to the list.
TEST(XmlReading, ListItemsReplaceTheListAndNestedItemsStayInTheirList) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();
    a->Onderdelen->Add();
    a->Onderdelen->Add();
    a->Onderdelen->Add();
    ObjectFromXml(*a,
                  "<TApparaat><Onderdelen Class='TOnderdeelLijst'>"
                  "<TOnderdeel><Lengte>1</Lengte></TOnderdeel><Vreemd/><TOnderdeel><Lengte>2</Lengte></TOnderdeel>"
                  "</Onderdelen><TOnderdeel><Lengte>99</Lengte></TOnderdeel></TApparaat>");
    ASSERT_EQ(a->Onderdelen->Count(), 2);
    EXPECT_EQ(a->Onderdelen->Item(1)->Lengte, 2);
    EXPECT_EQ(a->Onderdelen->Item(0)->Code, "1") << "the batch renumbers once the list is read";
    EXPECT_EQ(a->Onderdelen->Item(1)->Code, "2");
}

// One read failure: a label for the report, the input, and the exact message expected.
struct ReadErrorCase {
    const char* name;
    const char* xml;
    const char* message;
};

// Every message ends with " bij " and the element path from the document element, with a one-based
// index on repeated siblings. In the overflow case the first Lengte, 1e308, is valid, so the error
// names TOnderdeel[2]. A wrong Class, or an object where the property holds none, gives its own
// message.
TEST(XmlReading, ErrorsCarryTheElementPath) {
    const ReadErrorCase cases[] = {
        {"enum", "<TApparaat><Kleur>paars</Kleur></TApparaat>", "'paars' is geen geldige waarde bij TApparaat/Kleur"},
        {"boolean", "<TApparaat><Actief>ja</Actief></TApparaat>", "'ja' is geen geldige waarde bij TApparaat/Actief"},
        {"float", "<TApparaat><Rendement>1x</Rendement></TApparaat>",
         "'1x' is geen geldig getal bij TApparaat/Rendement"},
        {"integer", "<TApparaat><Vermogen>vijf</Vermogen></TApparaat>",
         "'vijf' is geen geldig geheel getal bij TApparaat/Vermogen"},
        {"not a number", "<TApparaat><Rendement>NaN</Rendement></TApparaat>",
         "'NaN' is geen geldig getal bij TApparaat/Rendement"},
        {"overflowing", "<TApparaat><Onderdelen><TOnderdeel><Lengte>1e308</Lengte></TOnderdeel>"
                        "<TOnderdeel><Lengte>-1e999</Lengte></TOnderdeel></Onderdelen></TApparaat>",
         "'-1e999' is geen geldig getal bij TApparaat/Onderdelen/TOnderdeel[2]/Lengte"},
        {"repeated siblings",
         "<TApparaat><Onderdelen><TOnderdeel/><TOnderdeel><Lengte>?</Lengte></TOnderdeel></Onderdelen></TApparaat>",
         "'?' is geen geldig getal bij TApparaat/Onderdelen/TOnderdeel[2]/Lengte"},
        {"other class", "<TApparaat><Hoofdonderdeel Class='TApparaat'/></TApparaat>",
         "Object van klasse TApparaat op de plaats van een TOnderdeel bij TApparaat/Hoofdonderdeel"},
        {"nil object", "<TApparaat><Optioneel Class='TOnderdeel'/></TApparaat>",
         "Object van klasse TOnderdeel op een plaats zonder object bij TApparaat/Optioneel"},
    };
    for (const auto& c : cases) {
        TTestProject project;
        TApparaat* a = project.Apparaten->Add();
        try {
            ObjectFromXml(*a, c.xml);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EStorageError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
}

TEST(XmlReading, ErrorWhileResettingAnAbsentPropertyNamesIt) {
    // A local class with one integer property, Streng, whose setter throws EConvertError for
    // negative values.
    class TStrict : public TEpgBaseData {
    public:
        explicit TStrict(TEpgBaseData* p) : TEpgBaseData(p) {}
    };
    // A setter that refuses its default shows the second message form.
    ClassInfo info("TStrictTest", &TEpgBaseData::StaticClassInfo(),
                   {PropFn<TEpgBaseData, int32_t>(
                        "Streng", [](const TEpgBaseData&) { return 1; },
                        [](TEpgBaseData&, int32_t v) {
                            if (v < 0) throw EConvertError("te klein");
                        })},
                   nullptr);
    // GetClassInfo is overridden so the reader sees the local ClassInfo and its Streng property.
    struct TStrictWithInfo : TStrict {
        const ClassInfo* info;
        TStrictWithInfo(const ClassInfo* i) : TStrict(nullptr), info(i) {}
        const ClassInfo& GetClassInfo() const override { return *info; }
    } object(&info);
    try {
        // The document has no Streng element, so reading resets Streng to its default. The setter
        // refuses that value, and the error is reported as the setter's message, then the property
        // name, then the path.
        ObjectFromXml(object, "<TStrictTest><Blok/><Blok><x/></Blok></TStrictTest>");
        FAIL() << "no error";
    } catch (const EStorageError& e) {
        EXPECT_STREQ(e.what(), "te klein, eigenschap Streng bij TStrictTest");
    }
}

// Mismatched tags and an empty input both throw EXmlParseError.
TEST(XmlReading, MalformedXmlRaises) {
    TTestProject project;
    EXPECT_THROW(ObjectFromXml(project, "<TTestProject><ID>3</TTestProject>"), EXmlParseError);
    EXPECT_THROW(ObjectFromXml(project, ""), EXmlParseError);
}

// Only the start of the text is scanned. The declaration, comments, a leading byte order mark and
// leading whitespace are skipped, and the unclosed rest is never parsed. There is no result for
// empty text, plain text, a declaration alone, a bare "<", or a name starting with a digit.
TEST(XmlDocument, DocumentElementNameReadsOnlyTheStart) {
    EXPECT_EQ(DocumentElementName("<?xml version=\"1.0\"?>\n<!-- x --><EPG><unclosed"), "EPG");
    EXPECT_EQ(DocumentElementName("\xEF\xBB\xBF<TProjectData/>"), "TProjectData");
    EXPECT_EQ(DocumentElementName("  <a b='1'>"), "a");
    EXPECT_EQ(DocumentElementName(""), std::nullopt);
    EXPECT_EQ(DocumentElementName("plain text"), std::nullopt);
    EXPECT_EQ(DocumentElementName("<?xml version=\"1.0\"?>"), std::nullopt);
    EXPECT_EQ(DocumentElementName("<"), std::nullopt);
    EXPECT_EQ(DocumentElementName("<1abc>"), std::nullopt);
}

// All 256 byte values are used. Lengths 1, 2 and 3 end with two, one and no padding characters. A
// character outside the alphabet throws EConvertError.
TEST(XmlDocument, Base64RoundTripsEveryByte) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += char(i);
    for (size_t n : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(256)}) {
        const std::string part = bytes.substr(0, n);
        EXPECT_EQ(Base64Decode(Base64Encode(part)), part) << n;
    }
    EXPECT_EQ(Base64Encode("Blob"), "QmxvYg==");
    EXPECT_THROW(Base64Decode("QmxvY!=="), EConvertError);
}

}  // namespace
}  // namespace ravelo
