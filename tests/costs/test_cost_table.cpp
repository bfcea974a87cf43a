/*
 * Tests how TCostManager reads a semicolon-separated price table and how prices are looked up.
 * Lines are fed either through a string stream with a display name or through files written into a
 * fresh temporary folder. Each line must hold six prices, one per dwelling type, and then a
 * comment. A bad line throws ECostTableError naming the file and line, and the rows read before it
 * stay loaded. A missing or short file does not throw: it gives one warning through an
 * IUserMessages sink. RecordingWarnings captures those warnings. The tests then check which row
 * each measure's option reads, and where the table is searched for.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/format_settings.h"
#include "costs/cost_table.h"
#include "support/test_environment.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;

// Gives each test its own empty folder, so file names like kosten.csv never collide between cases.
// The folder is removed again when the object goes out of scope.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "ravelo-costs-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so it needs the writable buffer of the
        // string. Its result becomes the folder's path.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
        FPath = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(FPath, ec);
    }
    fs::path Write(const std::string& name, const std::string& content) const {
        const fs::path file = FPath / name;
        // Binary mode writes the bytes unchanged, so byte-order marks, CR characters and NUL bytes
        // reach the reader as given. The temporary stream is flushed and closed at the end of this
        // statement, before the path is returned.
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    const fs::path& Path() const { return FPath; }

private:
    fs::path FPath;
};

// Stores every message as a caption/text pair in arrival order. ShowMessage has no caption and is
// stored with an empty one. Tests assert both the number of messages and their exact wording.
class RecordingWarnings : public IUserMessages {
public:
    void ShowMessage(const std::string& text) override { Seen.emplace_back("", text); }
    void Warn(const std::string& caption, const std::string& text) override { Seen.emplace_back(caption, text); }
    std::vector<std::pair<std::string, std::string>> Seen;
};

// Each case is a single line. Fields 1 to 6 are the prices for dwelling types 0 to 5, and the
// first field after them is the comment. Fields after the comment do not count.
TEST(CostTableReading, OneLineGivesSixPricesAndAComment) {
    struct Case {
        const char* name;
        std::string line;
        std::array<double, 6> prices;
        std::string comment;
    };
    const Case cases[] = {
        {"six numbers and a text", "1;2;3;4;5;6;Gevel", {1, 2, 3, 4, 5, 6}, "Gevel"},
        {"decimal comma and sign", "1250,50;0,5;12,25;0;+3;4,;x", {1250.5, 0.5, 12.25, 0, 3, 4}, "x"},
        {"the bounds themselves", "0;-0;10000000;1e7;9999999,99;0,01;x", {0, 0, 1e7, 1e7, 9999999.99, 0.01}, "x"},
        {"an empty field is dropped and the rest moves forward", "1;;2;3;4;5;6;7;Tekst", {1, 2, 3, 4, 5, 6}, "7"},
        {"blanks before a field are skipped, after a number too", "  1; 2;\t3;4 ;5;6;  Dak Rc 3.5",
         {1, 2, 3, 4, 5, 6}, "Dak Rc 3.5"},
        {"double quotes hold a ';' and stay", "1;2;3;4;5;6;\"Gevel; oost\"", {1, 2, 3, 4, 5, 6}, "\"Gevel; oost\""},
        {"single quotes inside a field", "1;2;3;4;5;6;Dak 'plat; hellend' x", {1, 2, 3, 4, 5, 6},
         "Dak 'plat; hellend' x"},
        {"further fields are ignored", "1;2;3;4;5;6;Dak;extra;9", {1, 2, 3, 4, 5, 6}, "Dak"},
        {"a blank-only field is dropped", "1; ;2;3;4;5;6;Dak", {1, 2, 3, 4, 5, 6}, "Dak"},
        {"CR LF line end", "1;2;3;4;5;6;Dak\r", {1, 2, 3, 4, 5, 6}, "Dak"},
        {"trailing separator", "1;2;3;4;5;6;Dak;", {1, 2, 3, 4, 5, 6}, "Dak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCostManager costs;
        // The newline makes the string end the way a line of a file does. The CR LF case thus
        // leaves its CR just before it.
        std::istringstream in(c.line + "\n");
        costs.LoadFromStream(in, "kosten.csv");
        ASSERT_EQ(costs.getItemCount(), 1);
        for (int t = 0; t < 6; ++t) EXPECT_EQ(costs.getCost(0, t), c.prices[static_cast<size_t>(t)]) << "type " << t;
        EXPECT_EQ(costs.getComment(0), c.comment);
    }
}

// The byte-order mark must not become part of the first price. With only 2 of the table's rows
// read, the load still succeeds, with one warning.
TEST(CostTableReading, FileRowsInLineOrder) {
    TempDir dir;
    // A spreadsheet's byte-order mark before the first line; row k is line k counted from 0.
    const fs::path file = dir.Write("kosten.csv", "\xEF\xBB\xBF" "10;11;12;13;14;15;nul\n20;21;22;23;24;25;een\n");
    TCostManager costs;
    RecordingWarnings warnings;
    costs.LoadFromFile(file, warnings);
    ASSERT_EQ(warnings.Seen.size(), 1u);
    EXPECT_EQ(warnings.Seen[0].first, "Onvolledig bestand") << "two rows of the 72";
    ASSERT_EQ(costs.getItemCount(), 2);
    EXPECT_EQ(costs.getCost(0, 0), 10);
    EXPECT_EQ(costs.getCost(1, 5), 25);
    EXPECT_EQ(costs.getComment(0), "nul");
    EXPECT_EQ(costs.getComment(1), "een");
}

// Line numbers in errors count from 1, while row numbers count from 0. A throw keeps the rows
// already added and gives no short-table warning, because the warnings must stay empty.
TEST(CostTableReading, BadLineStopsWithFileAndLineRowsBeforeItStay) {
    const std::string good = "1;2;3;4;5;6;goed\n";
    struct Case {
        const char* name;
        std::string content;
        int rowsKept;
        int line;
        std::string mentions;
    };
    const Case cases[] = {
        {"point as decimal separator", "1.5;2;3;4;5;6;x\n", 0, 1, "'1.5'"},
        {"thousands separator", good + "1.250,50;2;3;4;5;6;x\n", 1, 2, "'1.250,50'"},
        {"text for a price", good + good + "1;2;drie;4;5;6;x\n", 2, 3, "veld 3 'drie'"},
        {"quoted price", "'1';2;3;4;5;6;x\n", 0, 1, "'1'"},
        {"not a finite number", "inf;2;3;4;5;6;x\n", 0, 1, "'inf'"},
        {"beyond what a double holds", "1;1e309;3;4;5;6;x\n", 0, 1, "veld 2 '1e309'"},
        // A finite price whose sum overflows would make the total inf and the difference nan.
        {"absurd price", good + "1;2;3;4;5;1,7e308;x\n", 1, 2, "veld 6 '1,7e308' ligt niet tussen 0 en 10 000 000 euro"},
        {"just above the bound", "10000000,01;2;3;4;5;6;x\n", 0, 1, "'10000000,01' ligt niet tussen"},
        {"negative price", good + "1;2;-12,25;4;5;6;x\n", 1, 2, "veld 3 '-12,25' ligt niet tussen 0 en"},
        {"six fields only", good + "1;2;3;4;5;6\n", 1, 2, "6 velden"},
        {"a dropped empty field leaves six", "1;;2;3;4;5;6\n", 0, 1, "6 velden"},
        {"empty line", good + "\n" + good, 1, 2, "0 velden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir.Write("kosten.csv", c.content);
        TCostManager costs;
        RecordingWarnings warnings;
        try {
            costs.LoadFromFile(file, warnings);
            ADD_FAILURE() << "no error";
        } catch (const ECostTableError& e) {
            EXPECT_EQ(e.FileName(), file.string());
            EXPECT_EQ(e.Line(), c.line);
            const std::string what = e.what();
            // Every message starts with the file as given, then ", regel <n>: ". The field number
            // and the quoted text follow.
            EXPECT_NE(what.find(file.string() + ", regel " + std::to_string(c.line) + ": "), std::string::npos) << what;
            EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
        }
        EXPECT_EQ(costs.getItemCount(), c.rowsKept);
        if (c.rowsKept > 0) {
            EXPECT_EQ(costs.getComment(c.rowsKept - 1), "goed");
        }
        EXPECT_TRUE(warnings.Seen.empty());
    }
}

// A field that is not a price is quoted with at most 40 characters, followed by a marker when it
// is cut. Bytes that are control characters or not valid UTF-8 are shown as \xHH, and CR as \r. In
// the last case, 39 letters plus two two-byte characters are cut after the first of those
// characters. So the limit counts characters, not bytes.
TEST(CostTableReading, ABadFieldIsQuotedShortAndWithItsControlCharactersVisible) {
    struct Case {
        const char* name;
        std::string field;
        std::string quoted;
    };
    // 50u << 20 is 52 428 800 filler bytes after the digit, so quoting must not copy the whole
    // field into the message.
    const std::string huge = "9" + std::string(50u << 20, 'x');
    const Case cases[] = {
        {"50 MB", huge, "'9" + std::string(39, 'x') + "\xE2\x80\xA6'"},
        {"a NUL byte", std::string("12\0ab", 5), "'12\\x00ab'"},
        {"line breaks and escapes", "1\x1b[2J\r", "'1\\x1B[2J\\r'"},
        {"not UTF-8", "1\xff\xfe", "'1\\xFF\\xFE'"},
        {"a character is not split", std::string(39, 'a') + "\xC3\xA4\xC3\xA4", "'" + std::string(39, 'a') + "\xC3\xA4\xE2\x80\xA6'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in("1;2;" + c.field + ";4;5;6;x\n");
        TCostManager costs;
        try {
            costs.LoadFromStream(in, "kosten.csv");
            ADD_FAILURE() << "no error";
        } catch (const ECostTableError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what, "kosten.csv, regel 1: veld 3 " + c.quoted +
                                " is geen bedrag (decimaalteken: komma, geen scheidingsteken voor duizendtallen)");
        }
    }
}

// The table always uses a decimal comma, whatever separator the global FormatSettings holds.
// Reading, whether it succeeds or fails, must leave that setting unchanged.
TEST(CostTableReading, DecimalCommaWhateverTheProgramsNumberFormatAndLeavesItAlone) {
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(std::string("separator ") + separator);
        // FormatSettings() returns the shared global settings by reference, so this assignment
        // changes them for the whole process.
        FormatSettings().DecimalSeparator = separator;
        TCostManager costs;
        std::istringstream good("1,5;2;3;4;5;6;x\n");
        costs.LoadFromStream(good, "kosten.csv");
        EXPECT_EQ(costs.getCost(0, 0), 1.5);
        EXPECT_EQ(FormatSettings().DecimalSeparator, separator);

        std::istringstream bad("1.5;2;3;4;5;6;x\n");
        EXPECT_THROW(costs.LoadFromStream(bad, "kosten.csv"), ECostTableError);
        EXPECT_EQ(FormatSettings().DecimalSeparator, separator);
        // Formatting numbers for display still follows the global separator. For example, with '.'
        // 2.5 shows as "2.5".
        EXPECT_EQ(FloatToStrGeneral(2.5), std::string("2") + separator + "5");
    }
    // Restores the global settings, so later tests do not run with the separator last set here.
    ResetFormatSettings();
}

// The record added first stands for an earlier load. A missing file must clear it, leaving no
// rows, so every lookup then prices as 0.
TEST(CostTableReading, MissingFileWarnsOnceAndEveryPriceIsZero) {
    TempDir dir;
    TCostManager costs;
    costs.AddCost({{1, 2, 3, 4, 5, 6}, "van een eerdere lezing"});
    RecordingWarnings warnings;
    costs.LoadFromFile(dir.Path() / "kosten.csv", warnings);

    const std::string missing = (dir.Path() / "kosten.csv").string();
    ASSERT_EQ(warnings.Seen.size(), 1u);
    EXPECT_EQ(warnings.Seen[0].first, "Ontbrekend bestand");
    EXPECT_EQ(warnings.Seen[0].second, "Het kosten.csv bestand kan niet worden gelocaliseerd: " + missing + " bestaat niet");
    EXPECT_EQ(costs.getItemCount(), 0);
    EXPECT_EQ(costs.getCost(0, 0), 0);
    EXPECT_EQ(costs.getKetelPrijs(1, 0), 0);
    EXPECT_EQ(costs.getVentilatieKosten(1, 0, 0), 0);

    // The command line's form of the warning.
    std::ostringstream err;
    // The stream sink writes the caption, ": ", the text and a newline, which is the form a
    // command line shows.
    TStreamMessages stderrLike(err);
    costs.LoadFromFile(dir.Path() / "kosten.csv", stderrLike);
    EXPECT_EQ(err.str(), "Ontbrekend bestand: Het kosten.csv bestand kan niet worden gelocaliseerd: " + missing +
                             " bestaat niet\n");

    // A folder where the file was expected.
    warnings.Seen.clear();
    // A folder at the expected path is reported as " is een map" instead of " bestaat niet", and
    // it still empties the table.
    costs.LoadFromFile(dir.Path(), warnings);
    ASSERT_EQ(warnings.Seen.size(), 1u);
    EXPECT_EQ(warnings.Seen[0].second,
              "Het kosten.csv bestand kan niet worden gelocaliseerd: " + dir.Path().string() + " is een map");
    EXPECT_EQ(costs.getItemCount(), 0);
}

// A short table names the file, the rows found and the rows missing. The verb is singular when
// exactly one row is missing, as in the 71-row case. Extra rows beyond the table size give no
// warning.
TEST(CostTableReading, AShortTableWarnsOnceWithTheFileAndTheRowsMissing) {
    std::string full;
    for (int r = 0; r < kCostTableRows; ++r) full += std::to_string(r) + ";2;3;4;5;6;regel\n";
    // Returns the first n lines of the full table, newline included, by stepping past n newline
    // characters.
    const auto firstLines = [&](int n) {
        size_t end = 0;
        for (int i = 0; i < n; ++i) end = full.find('\n', end) + 1;
        return full.substr(0, end);
    };
    struct Case {
        const char* name;
        std::string content;
        std::string warning;  // empty: none
    };
    const Case cases[] = {
        {"72 rows", full, ""},
        {"more rows are allowed", full + "1;2;3;4;5;6;extra\n", ""},
        {"10 rows", firstLines(10), " heeft 10 van de 72 prijsregels; de laatste 62 ontbreken en die maatregelen kosten 0 euro"},
        {"71 rows", firstLines(71), " heeft 71 van de 72 prijsregels; de laatste 1 ontbreekt en die maatregelen kosten 0 euro"},
        {"an empty file", "", " heeft 0 van de 72 prijsregels; de laatste 72 ontbreken en die maatregelen kosten 0 euro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir.Write("kosten.csv", c.content);
        TCostManager costs;
        RecordingWarnings warnings;
        costs.LoadFromFile(file, warnings);
        if (c.warning.empty()) {
            EXPECT_TRUE(warnings.Seen.empty());
        } else {
            ASSERT_EQ(warnings.Seen.size(), 1u);
            EXPECT_EQ(warnings.Seen[0].first, "Onvolledig bestand");
            EXPECT_EQ(warnings.Seen[0].second, file.string() + c.warning);
        }
    }
    // A line that stops the reading is the one thing said: no warning about the rows after it.
    TempDir dir;
    const fs::path bad = dir.Write("kosten.csv", firstLines(3) + "1;2;x;4;5;6;fout\n");
    TCostManager costs;
    RecordingWarnings warnings;
    EXPECT_THROW(costs.LoadFromFile(bad, warnings), ECostTableError);
    EXPECT_TRUE(warnings.Seen.empty());
    EXPECT_EQ(costs.getItemCount(), 3);
}

// An unknown row prices as 0, while an unknown dwelling type gives -1. Because the row is checked
// first, (5, 9) gives 0 and not -1.
TEST(CostTableLookup, GetCostOutsideTheTable) {
    TCostManager costs;
    costs.AddCost({{10, 11, 12, 13, 14, 15}, "nul"});
    costs.AddCost({{20, 21, 22, 23, 24, 25}, "een"});
    struct Case {
        int row, type;
        double expected;
    };
    const Case cases[] = {
        {0, 0, 10}, {1, 5, 25},   // in the table
        {2, 0, 0},  {-1, 0, 0},   // no such row: free
        {0, -1, -1}, {1, 6, -1},  // no such dwelling type
        {5, 9, 0},                // the row is checked first
    };
    for (const Case& c : cases) EXPECT_EQ(costs.getCost(c.row, c.type), c.expected) << c.row << "," << c.type;
    EXPECT_EQ(costs.getComment(1), "een");
    EXPECT_EQ(costs.getComment(2), "");
}

// 72 rows; row r costs 10 r + t for dwelling type t, so a price names its row.
TCostManager NumberedTable(int rows = kCostTableRows) {
    TCostManager costs;
    for (int r = 0; r < rows; ++r) {
        TCostRecord record;
        // The price is 10 r + t. Row 27 for type 2 costs 272, so a lookup's result shows which row
        // it read.
        for (int t = 0; t < 6; ++t) record.FValues[static_cast<size_t>(t)] = 10.0 * r + t;
        record.FComment = "regel " + std::to_string(r);
        costs.AddCost(record);
    }
    return costs;
}

// Each measure maps its option index onto its own block of rows, and an index outside the block
// prices as 0. For example, ketel reads rows 27 to 30, so option 3 reads row 30 and option 4 is
// free.
TEST(CostTableLookup, EachMeasureReadsItsBlockOfRows) {
    using Lookup = double (TCostManager::*)(int, int) const;
    struct Case {
        const char* measure;
        Lookup lookup;
        int index;
        int row;  // -1: no price
    };
    const Case cases[] = {
        {"gevel", &TCostManager::getGevelPrijs, 0, 0},          {"gevel", &TCostManager::getGevelPrijs, 4, 4},
        {"gevel", &TCostManager::getGevelPrijs, 5, -1},         {"gevel", &TCostManager::getGevelPrijs, -1, -1},
        {"vloer", &TCostManager::getVloerPrijs, 0, 5},          {"vloer", &TCostManager::getVloerPrijs, 4, 9},
        {"dak", &TCostManager::getDakPrijs, 0, 10},             {"dak", &TCostManager::getDakPrijs, 4, 14},
        {"glas", &TCostManager::getGlasPrijs, 0, 15},           {"glas", &TCostManager::getGlasPrijs, 4, 19},
        {"zonwering", &TCostManager::getZonweringPrijs, 1, 21}, {"zonwering", &TCostManager::getZonweringPrijs, 2, -1},
        {"ketel", &TCostManager::getKetelPrijs, 0, 27},         {"ketel", &TCostManager::getKetelPrijs, 3, 30},
        {"ketel", &TCostManager::getKetelPrijs, 4, -1},         {"tapwater", &TCostManager::getTapwaterPrijs, 0, 31},
        {"tapwater", &TCostManager::getTapwaterPrijs, 5, 36},   {"tapwater", &TCostManager::getTapwaterPrijs, 6, -1},
        {"afgifte", &TCostManager::getAfgiftePrijs, 2, 39},     {"afgifte", &TCostManager::getAfgiftePrijs, 3, -1},
        {"douche-WTW", &TCostManager::getWTWKosten, 1, 57},     {"koeling", &TCostManager::getKoelingPrijs, 0, 58},
        {"koeling", &TCostManager::getKoelingPrijs, 4, 62},     {"zonneboiler", &TCostManager::getZonneCellenPrijs, 3, 66},
        {"zonneboiler", &TCostManager::getZonneCellenPrijs, 4, -1}, {"PV", &TCostManager::getPVCellenPrijs, 0, 67},
        {"PV", &TCostManager::getPVCellenPrijs, 4, 71},
    };
    const TCostManager costs = NumberedTable();
    const int type = 2;
    for (const Case& c : cases) {
        // With type 2, a case on row 30 expects 302 and a case without a row expects 0.
        const double expected = c.row < 0 ? 0 : 10.0 * c.row + type;
        EXPECT_EQ((costs.*c.lookup)(c.index, type), expected) << c.measure << " option " << c.index;
    }
    // An unknown dwelling type gives -1 in a measure lookup too, as it does in getCost.
    EXPECT_EQ(costs.getGevelPrijs(0, 6), -1);  // dwelling type outside the table
}

// System 0 has variants 0 to 3 on rows 40 to 43, and system 1 has variants 0 to 4 on rows 44 to
// 48. Any other system or variant prices as 0. Types 0 and 5 check both ends of a row.
TEST(CostTableLookup, VentilationBySystemAndVariant) {
    struct Case {
        int system, variant;
        int row;  // -1: no price
    };
    const Case cases[] = {
        {0, 0, 40}, {0, 3, 43},  // natural supply
        {1, 0, 44}, {1, 4, 48},  // balanced
        {0, 4, -1},              // natural supply has four variants: not balanced variant 0
        {1, 5, -1}, {1, -1, -1}, {2, 0, -1}, {-1, 0, -1},
    };
    const TCostManager costs = NumberedTable();
    for (const Case& c : cases) {
        for (const int type : {0, 5}) {
            const double expected = c.row < 0 ? 0 : 10.0 * c.row + type;
            EXPECT_EQ(costs.getVentilatieKosten(c.system, c.variant, type), expected)
                << "system " << c.system << " variant " << c.variant << " type " << type;
        }
    }
}

// With 30 rows, ketel option 2 still reads row 29 and costs 290. Tapwater starts at row 31 and PV
// at row 67, so they find no row and cost 0.
TEST(CostTableLookup, ShortTableMakesTheLaterMeasuresFree) {
    const TCostManager costs = NumberedTable(30);
    EXPECT_EQ(costs.getGevelPrijs(1, 0), 10);
    EXPECT_EQ(costs.getKetelPrijs(2, 0), 290);
    EXPECT_EQ(costs.getTapwaterPrijs(0, 0), 0);
    EXPECT_EQ(costs.getPVCellenPrijs(1, 0), 0);
}

// A non-empty override is the only candidate. Without one, three places are searched in order: the
// program's folder, share/ravelo next to it, and the shipped data folder.
TEST(CostTableLocation, SearchOrder) {
    const std::vector<fs::path> overridden = CostTableCandidates("/opt/ravelo/bin", "/etc/prijzen.csv");
    ASSERT_EQ(overridden.size(), 1u);
    EXPECT_EQ(overridden[0], fs::path("/etc/prijzen.csv"));

    const std::vector<fs::path> searched = CostTableCandidates("/opt/ravelo/bin", "");
    ASSERT_EQ(searched.size(), 3u);
    EXPECT_EQ(searched[0], fs::path("/opt/ravelo/bin/kosten.csv"));
    EXPECT_EQ(searched[1], fs::path("/opt/ravelo/share/ravelo/kosten.csv"));
    // fs::equivalent compares existing files, so it also requires the shipped kosten.csv to exist.
    EXPECT_TRUE(fs::equivalent(searched[2], fs::path(RAVELO_SHIPPED_DATA_DIR) / "kosten.csv"));
}

// TScopedEnvironment sets or unsets RAVELO_KOSTEN_CSV for one block. With it unset, a run from the
// build tree finds the shipped table. With it set, the named path is returned even when nothing
// exists there.
TEST(CostTableLocation, FindsTheOverrideElseTheSourceTreeFromABuildTree) {
    {
        test::TScopedEnvironment unset("RAVELO_KOSTEN_CSV", std::nullopt);
        EXPECT_TRUE(fs::equivalent(FindCostTable(), fs::path(RAVELO_SHIPPED_DATA_DIR) / "kosten.csv"));
    }
    TempDir dir;
    const fs::path own = dir.Write("prijzen.csv", "1;2;3;4;5;6;eigen\n");
    {
        test::TScopedEnvironment set("RAVELO_KOSTEN_CSV", own.string());
        EXPECT_EQ(FindCostTable(), own);
    }
    {
        // A named file that is missing is not replaced by another: loading it warns.
        const fs::path missing = dir.Path() / "weg.csv";
        test::TScopedEnvironment set("RAVELO_KOSTEN_CSV", missing.string());
        EXPECT_EQ(FindCostTable(), missing);
    }
    // The warning names the path the setting gave, also when it is a folder.
    for (const auto& [named, why] : {std::pair{dir.Path() / "weg.csv", " bestaat niet"}, std::pair{dir.Path(), " is een map"}}) {
        test::TScopedEnvironment set("RAVELO_KOSTEN_CSV", named.string());
        TCostManager costs;
        RecordingWarnings warnings;
        costs.LoadFromFile(FindCostTable(), warnings);
        ASSERT_EQ(warnings.Seen.size(), 1u);
        EXPECT_EQ(warnings.Seen[0].second, "Het kosten.csv bestand kan niet worden gelocaliseerd: " + named.string() + why);
    }
}

}  // namespace
}  // namespace ravelo
