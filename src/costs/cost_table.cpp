/*
 * Loads the cost table, a text file of semicolon-separated lines, into TCostManager's rows and
 * answers price lookups by row, block option and dwelling type. Each row holds one price per
 * dwelling type and a comment. LoadFromFile checks the path and only warns on a missing file or a
 * short table; it hands the open stream to LoadFromStream. LoadFromStream splits each line with
 * SplitFields, checks each price with ParsePrice, and throws ECostTableError naming file and line
 * at the first bad line. CostTableCandidates and FindCostTable choose the file to load.
 */
#include "costs/cost_table.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>

#include "core/message_text.h"
#include "core/program_info.h"

namespace ravelo {

namespace {

// Only fewer fields is an error; fields past the comment are ignored.
constexpr size_t kFieldsNeeded = kCostDwellingTypes + 1;  // six prices and the comment

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// ";" separates fields; blanks before a field are skipped; a stretch in double or single quotes
// may hold ";" and keeps its quotes; an empty field is dropped, so the fields after it move
// forward.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    // The ++i ending each pass steps over the ';' that closed the field, and the <= lets a pass
    // start at the line's end, where it finds nothing. "a;;b" yields a and b, so b takes the
    // second position.
    for (size_t i = 0; i <= line.size(); ++i) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const size_t start = i;
        char quote = 0;
        // A quote left open runs to the end of the line, taking any later ';' into the field.
        for (; i < line.size() && (quote != 0 || line[i] != ';'); ++i) {
            if (quote != 0) {
                if (line[i] == quote) quote = 0;
            } else if (line[i] == '"' || line[i] == '\'') {
                quote = line[i];
            }
        }
        // Only leading blanks are skipped; trailing blanks stay in the field, where ParsePrice
        // trims them and the comment keeps them.
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// A price with a decimal comma. A point is refused outright: "1.250" must not pass as 1.25.
std::optional<double> ParsePrice(std::string_view field) {
    while (!field.empty() && IsBlank(field.back())) field.remove_suffix(1);
    // std::from_chars takes no leading '+', so one is stripped here; a '-' right after it ("+-5")
    // is refused so two signs never pass.
    if (!field.empty() && field.front() == '+') {
        field.remove_prefix(1);
        if (!field.empty() && field.front() == '-') return std::nullopt;
    }
    if (field.empty() || field.find_first_not_of("0123456789,-eE+") != std::string_view::npos)
        return std::nullopt;  // also keeps out "inf", "nan" and hexadecimal
    std::string text(field);
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    double value = 0;
    // "1,2,5" passes the character check, but from_chars stops at the second point and the end
    // test refuses it. "1e999" fails with an out-of-range code.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Quoted in a message: a field may be megabytes long or hold control characters.
std::string Quoted(std::string_view field) { return "'" + TextExcerpt(field) + "'"; }

std::string ErrorText(const std::string& fileName, int line, const std::string& reason) {
    std::string text = fileName;
    if (line > 0) text += ", regel " + std::to_string(line);
    return text + ": " + reason;
}

}  // namespace

ECostTableError::ECostTableError(const std::string& fileName, int line, const std::string& reason)
    : EEpgError(ErrorText(fileName, line, reason)), FFileName(fileName), FLine(line) {}

void TCostManager::LoadFromFile(const std::filesystem::path& fileName, IUserMessages& warnings) {
    // Cleared before the checks, so a missing file leaves an empty table in which every price
    // reads 0.
    FItems.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec)) {
        const bool folder = std::filesystem::is_directory(fileName, ec);
        warnings.Warn(kMissingCostTableCaption, std::string(kMissingCostTableText) + ": " + fileName.string() +
                                                    (folder ? " is een map" : " bestaat niet"));
        return;
    }
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw ECostTableError(fileName.string(), 0, "het bestand kan niet worden geopend");
    LoadFromStream(in, fileName.string());
    // Rows past the end of a short file read as 0 through getCost, so loading goes on with a
    // warning.
    if (getItemCount() < kCostTableRows) {
        const int missing = kCostTableRows - getItemCount();
        warnings.Warn(kShortCostTableCaption,
                      fileName.string() + " heeft " + std::to_string(getItemCount()) + " van de " +
                          std::to_string(kCostTableRows) + " prijsregels; de laatste " + std::to_string(missing) +
                          (missing == 1 ? " ontbreekt" : " ontbreken") + " en die maatregelen kosten 0 euro");
    }
}

void TCostManager::LoadFromStream(std::istream& in, const std::string& fileName) {
    FItems.clear();
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        // A file saved by a spreadsheet may start with a byte-order mark and end lines with CR LF.
        if (lineNo == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        if (!line.empty() && line.back() == '\r') line.pop_back();

        const std::vector<std::string_view> fields = SplitFields(line);
        if (fields.size() < kFieldsNeeded)
            throw ECostTableError(fileName, lineNo,
                                  std::to_string(fields.size()) + " velden, er zijn er " +
                                      std::to_string(kFieldsNeeded) + " nodig (zes prijzen en een omschrijving)");
        TCostRecord record;
        for (int t = 0; t < kCostDwellingTypes; ++t) {
            const std::string_view field = fields[static_cast<size_t>(t)];
            const std::optional<double> price = ParsePrice(field);
            const std::string what = "veld " + std::to_string(t + 1) + " " + Quoted(field);
            if (!price)
                throw ECostTableError(fileName, lineNo,
                                      what + " is geen bedrag (decimaalteken: komma, geen scheidingsteken voor "
                                             "duizendtallen)");
            // A sum of absurd prices would show as inf or nan; a negative one is a typing error.
            if (*price < 0 || *price > kMaxCostPrice)
                throw ECostTableError(fileName, lineNo, what + " ligt niet tussen 0 en 10 000 000 euro");
            record.FValues[static_cast<size_t>(t)] = *price;
        }
        record.FComment = std::string(fields[kCostDwellingTypes]);
        FItems.push_back(std::move(record));
    }
}

// A row outside the table costs 0, but a dwelling type outside the range yields -1.
double TCostManager::getCost(int row, int type) const {
    if (row < 0 || row >= getItemCount()) return 0;
    if (type < 0 || type >= kCostDwellingTypes) return -1;
    return FItems[static_cast<size_t>(row)].FValues[static_cast<size_t>(type)];
}

std::string TCostManager::getComment(int row) const {
    if (row < 0 || row >= getItemCount()) return {};
    return FItems[static_cast<size_t>(row)].FComment;
}

// The index counts from the block's first row: with FirstRow 20 and Options 3, index 2 reads row
// 22 and index 3 gives 0.
double TCostManager::getPrijs(TCostBlock block, int index, int type) const {
    if (index < 0 || index >= block.Options) return 0;
    return getCost(block.FirstRow + index, type);
}

// System 0 prices from the C rows, 1 from the D rows; any other system costs 0.
double TCostManager::getVentilatieKosten(int system, int variant, int type) const {
    switch (system) {
        case 0: return getPrijs(kVentilatieCRows, variant, type);
        case 1: return getPrijs(kVentilatieDRows, variant, type);
        default: return 0;
    }
}

std::vector<std::filesystem::path> CostTableCandidates(const std::filesystem::path& programDir,
                                                       const char* overridePath) {
    // A non-empty override is the only candidate, even when no file exists there.
    if (overridePath != nullptr && *overridePath != 0) return {std::filesystem::path(overridePath)};
    std::vector<std::filesystem::path> candidates;
    if (!programDir.empty()) {
        candidates.push_back(programDir / "kosten.csv");
        // A program in /opt/x/bin also looks in /opt/x/share/ravelo.
        candidates.push_back(programDir.parent_path() / "share" / "ravelo" / "kosten.csv");
    }
#ifdef RAVELO_SOURCE_DATA_DIR
    candidates.push_back(std::filesystem::path(RAVELO_SOURCE_DATA_DIR) / "kosten.csv");
#endif
    return candidates;
}

std::filesystem::path ProgramDir() { return ExecutablePath().parent_path(); }

std::filesystem::path FindCostTable() {
    const std::vector<std::filesystem::path> candidates =
        CostTableCandidates(ProgramDir(), std::getenv("RAVELO_KOSTEN_CSV"));
    std::error_code ec;
    for (const std::filesystem::path& candidate : candidates) {
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    // With no existing file the first candidate is still returned, so LoadFromFile's warning names
    // it. With no candidates at all, a bare "kosten.csv" resolves against the working directory.
    return candidates.empty() ? std::filesystem::path("kosten.csv") : candidates.front();
}

}  // namespace ravelo
