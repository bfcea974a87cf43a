// Extra properties: every conversion of the table, blobs and their file form, attributes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>

#include "core/errors.h"
#include "core/extra_properties.h"
#include "core/format_settings.h"
#include "core/xml_form.h"

namespace ravelo {
namespace {

using DT = TExtraProperty::TDataTypeEnum;

// SetUp saves the global format settings and switches them to a comma decimal separator, '-' date
// separator and day-month-year order. The text conversions in these tests depend on those
// settings, and TearDown restores the saved copy so that other tests see the settings unchanged.
class ExtraPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = FormatSettings();
        FormatSettings().DecimalSeparator = ',';
        FormatSettings().DateSeparator = '-';
        FormatSettings().DateOrder = "dmy";
    }
    void TearDown() override { FormatSettings() = saved; }
    TFormatSettings saved;
};

// Copies n raw bytes of the object as they lie in memory. A blob of that length can then be read
// back as the same integer, float or double.
std::string LittleEndian(const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); }

// One row per held value: what each getter gives, or the error it raises ("!" prefix).
struct ConversionRow {
    const char* name;
    std::function<void(TExtraProperty&)> set;
    std::string asInteger, asDecimal, asText, asDateTime, asBlob;
};

// Turns a getter's outcome into one comparable string. An EInvalidCast becomes "!" followed by its
// message, and any EConvertError becomes "!convert" whatever its text. Other exceptions still
// propagate and fail the test.
std::string Try(const std::function<std::string()>& f) {
    try {
        return f();
    } catch (const EInvalidCast& e) {
        return std::string("!") + e.what();
    } catch (const EConvertError&) {
        return "!convert";
    }
}

// Ten significant digits let a date-time fraction such as 46369.60417 compare by text. They also
// keep 2.5 printing as "2.5" rather than with trailing zeros.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// AsInteger rounds ties to the even integer: 2.5 gives 2 and 3.5 gives 4, and the date-time
// 46369.60417 gives 46370. Text parses under the test's locale, so "1,5" is a valid decimal but
// not a valid integer. A blob's width picks the binary reading: 1 byte is unsigned (0xFF gives
// 255), 2 bytes are a signed little-endian 16-bit value (01 80 is 0x8001, so -32767), and 3 bytes
// fit no type.
TEST_F(ExtraPropertiesTest, EveryConversionOfTheTable) {
    const int32_t minusFive = -5;
    const float quarter = 0.25f;
    const double date = EncodeDateTime(2026, 12, 13, 14, 30, 0);  // 46369.60417
    const std::string noStream = "!Kan waarde niet omzetten naar TStream.";
    const ConversionRow rows[] = {
        {"empty", [](TExtraProperty&) {}, "0", "0", "", "0", "null"},
        {"integer", [](TExtraProperty& p) { p.SetAsInteger(12); }, "12", "12", "12", "12", noStream},
        {"decimal 2.5", [](TExtraProperty& p) { p.SetAsDecimal(2.5); }, "2", "2.5", "2,5", "2.5", noStream},
        {"decimal 3.5", [](TExtraProperty& p) { p.SetAsDecimal(3.5); }, "4", "3.5", "3,5", "3.5", noStream},
        {"text 12", [](TExtraProperty& p) { p.SetAsText("12"); }, "12", "12", "12", "!convert", noStream},
        {"text 1,5", [](TExtraProperty& p) { p.SetAsText("1,5"); }, "!convert", "1.5", "1,5", "!convert", noStream},
        {"text date", [](TExtraProperty& p) { p.SetAsText("13-12-2026 14:30:00"); }, "!convert", "!convert",
         "13-12-2026 14:30:00", Num(date), noStream},
        {"blob 1 byte", [](TExtraProperty& p) { p.SetAsBlobBytes("\xFF"); }, "255", "!Kan BLOB niet omzetten naar Double.",
         "\xFF", "!Kan BLOB niet omzetten naar TDateTime.", "1 bytes"},
        {"blob 2 bytes", [](TExtraProperty& p) { p.SetAsBlobBytes(std::string("\x01\x80", 2)); }, "-32767",
         "!Kan BLOB niet omzetten naar Double.", "\x01\x80", "!Kan BLOB niet omzetten naar TDateTime.", "2 bytes"},
        {"blob 4 bytes", [&](TExtraProperty& p) { p.SetAsBlobBytes(LittleEndian(&minusFive, 4)); }, "-5", "!skip",
         "!skip", "!Kan BLOB niet omzetten naar TDateTime.", "4 bytes"},
        {"blob float", [&](TExtraProperty& p) { p.SetAsBlobBytes(LittleEndian(&quarter, 4)); }, "!skip", "0.25",
         "!skip", "!Kan BLOB niet omzetten naar TDateTime.", "4 bytes"},
        {"blob 8 bytes", [&](TExtraProperty& p) { p.SetAsBlobBytes(LittleEndian(&date, 8)); }, "!skip", Num(date),
         "!skip", Num(date), "8 bytes"},
        {"blob 3 bytes", [](TExtraProperty& p) { p.SetAsBlobBytes("abc"); }, "!Kan BLOB niet omzetten naar Integer.",
         "!Kan BLOB niet omzetten naar Double.", "abc", "!Kan BLOB niet omzetten naar TDateTime.", "3 bytes"},
        {"date-time", [&](TExtraProperty& p) { p.SetAsDateTime(date); }, "46370", Num(date), "13-12-2026 14:30:00",
         Num(date), noStream},
    };
    for (const auto& row : rows) {
        TExtraProperty p;
        row.set(p);
        // Each getter runs on a fresh property built by the row's setter. Failures name the row
        // and the getter.
        auto check = [&](const std::string& expected, const std::function<std::string()>& actual, const char* getter) {
            if (expected != "!skip") {
                EXPECT_EQ(Try(actual), expected) << row.name << " as " << getter;
            }
        };
        check(row.asInteger, [&] { return std::to_string(p.AsInteger()); }, "Integer");
        check(row.asDecimal, [&] { return Num(p.AsDecimal()); }, "Decimal");
        check(row.asText, [&] { return p.AsText(); }, "Text");
        check(row.asDateTime, [&] { return Num(p.AsDateTime()); }, "DateTime");
        // An empty property yields a null blob and prints "null", not "0 bytes".
        check(row.asBlob, [&] {
            const std::string* b = p.AsBlob();
            return b ? std::to_string(b->size()) + " bytes" : std::string("null");
        }, "Blob");
    }
}

TEST_F(ExtraPropertiesTest, SettersReplaceValueAndType) {
    TExtraProperty p;
    EXPECT_TRUE(p.IsEmpty());
    p.SetAsText("tekst");
    EXPECT_EQ(p.DataType(), DT::dtText);
    // Passing a null stream clears the value, so the text set before is gone.
    p.SetAsBlob(nullptr);
    EXPECT_EQ(p.DataType(), DT::dtEmpty) << "a null stream leaves the item empty";
    std::istringstream stream("0123456789");
    // SetAsBlob reads from the stream's current position, not from its start.
    stream.seekg(4);
    p.SetAsBlob(&stream);
    EXPECT_EQ(*p.AsBlob(), "456789") << "bytes from the stream's position on";
    // Changing the type discards the text value and reads back zero.
    p.SetDataType(DT::dtInteger);
    EXPECT_EQ(p.AsInteger(), 0) << "a new type starts at zero";
    p.Clear();
    EXPECT_TRUE(p.IsEmpty());
}

TEST_F(ExtraPropertiesTest, BlobTextDetectsByteOrderMarks) {
    TExtraProperty p;
    // A UTF-8 byte order mark is stripped. A UTF-16 mark in either byte order selects the
    // decoding, and the result is returned as UTF-8: the little-endian units Z and 0xEB become "Z"
    // plus the two bytes C3 AB.
    p.SetAsBlobBytes("\xEF\xBB\xBFZon");
    EXPECT_EQ(p.AsText(), "Zon");
    p.SetAsBlobBytes(std::string("\xFF\xFEZ\0\xEB\0", 6));
    EXPECT_EQ(p.AsText(), "Z\xC3\xAB");
    p.SetAsBlobBytes(std::string("\xFE\xFF\0Z", 4));
    EXPECT_EQ(p.AsText(), "Z");
}

TEST_F(ExtraPropertiesTest, NamesCompareWithOrWithoutCase) {
    TExtraProperties list;
    // Add accepts a second name that differs only in case, so the list holds two items.
    list.Add("Keuze");
    list.Add("keuze");
    // Lookup ignores case by default, so the first of the two names wins.
    EXPECT_EQ(list.IndexOfName("KEUZE"), 0);
    list.CaseSensitive = true;
    EXPECT_EQ(list.IndexOfName("KEUZE"), -1);
    EXPECT_EQ(list.IndexOfName("keuze"), 1);
    EXPECT_EQ(list.FindProperty("Keuze"), list.Item(0));
    EXPECT_EQ(list.FindProperty("onbekend"), nullptr);
    // Remove returns the index the item had.
    EXPECT_EQ(list.Remove(list.Item(0)), 0);
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(ExtraPropertiesTest, FileFormRoundTripsEveryTypeWithAttributesAndBlobs) {
    TExtraProperties list;
    // This value lies outside the 32-bit range, so it checks that the integer is stored and read
    // at 64 bits.
    list.Add("Int")->SetAsInteger(-9000000000LL);
    list.Add("Dec")->SetAsDecimal(0.125);
    list.Add("Tekst")->SetAsText("Rc 3,5");
    list.Add("Datum")->SetAsDateTime(EncodeDateTime(2020, 2, 29, 12));
    TExtraProperty* blob = list.Add("Origineel");
    blob->SetAsBlobBytes(std::string("\0\1\2\xFF", 4));
    blob->Attributes().Add("Class")->SetAsText("TEPGLoader");
    blob->Attributes().Add("Nested")->Attributes().Add("Diep")->SetAsInteger(3);
    list.Add("LegeBlob")->SetAsBlobBytes("");
    list.Add("Leeg");

    // ObjectToXml writes the list, and the text checks pin the file form of integers, floats and
    // blob blocks.
    const std::string xml = ObjectToXml(list);
    EXPECT_NE(xml.find("<AsInteger>-9000000000</AsInteger>"), std::string::npos);
    EXPECT_NE(xml.find("<AsDecimal>.125</AsDecimal>"), std::string::npos) << "floats use the file form, not the locale";
    EXPECT_NE(xml.find("<DefinedProperties>BEJsb2IKBAAAAAABAv8=</DefinedProperties>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<DefinedProperties>BEJsb2IKAAAAAA==</DefinedProperties>"), std::string::npos) << "an empty blob is N = 0";

    TExtraProperties back;
    ObjectFromXml(back, xml);
    // The nested attribute "Diep" hangs under "Nested" and must not be counted among the top-level
    // items.
    ASSERT_EQ(back.Count(), 7);
    EXPECT_EQ(back.Item(0)->AsInteger(), -9000000000LL);
    EXPECT_EQ(back.Item(1)->AsDecimal(), 0.125);
    EXPECT_EQ(back.Item(2)->AsText(), "Rc 3,5");
    EXPECT_EQ(back.Item(3)->AsDateTime(), EncodeDateTime(2020, 2, 29, 12));
    ASSERT_NE(back.Item(4)->AsBlob(), nullptr);
    EXPECT_EQ(*back.Item(4)->AsBlob(), std::string("\0\1\2\xFF", 4));
    ASSERT_EQ(back.Item(4)->Attributes().Count(), 2) << "its own attributes, not the nested ones";
    EXPECT_EQ(back.Item(4)->Attributes().Item(1)->Attributes().Item(0)->AsInteger(), 3);
    ASSERT_NE(back.Item(5)->AsBlob(), nullptr);
    EXPECT_EQ(back.Item(5)->AsBlob()->size(), 0u);
    EXPECT_TRUE(back.Item(6)->IsEmpty());
    // Writing the read-back list again must give exactly the same text.
    EXPECT_EQ(ObjectToXml(back), xml);
}

TEST_F(ExtraPropertiesTest, BrokenDefinedDataIsRefused) {
    TExtraProperties list;
    // Blob entry that claims 255 bytes but carries 1.
    const std::string block = std::string("\4Blob\x0A\xFF\0\0\0", 10) + "x";
    const std::string xml = "<L><TExtraProperty><Name>b</Name><DataType>dtBlob</DataType><DefinedProperties>" +
                            Base64Encode(block) + "</DefinedProperties></TExtraProperty></L>";
    EXPECT_THROW(ObjectFromXml(list, xml), EStorageError);
}

}  // namespace
}  // namespace ravelo
