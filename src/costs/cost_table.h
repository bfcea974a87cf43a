#pragma once
// The cost table: the investment cost of every option of every costed measure, per dwelling
// type, read from kosten.csv. The file is the only place where prices live.

#include <array>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/user_messages.h"

namespace ravelo {

constexpr int kCostDwellingTypes = 6;

// One line of kosten.csv: six prices (euro excluding VAT, dwelling types 0 to 5) and a comment.
struct TCostRecord {
    std::array<double, kCostDwellingTypes> FValues{};
    std::string FComment;
    bool operator==(const TCostRecord&) const = default;
};

// A line of kosten.csv that cannot be read; the rows before it stay in the table.
class ECostTableError : public EEpgError {
public:
    ECostTableError(const std::string& fileName, int line, const std::string& reason);
    const std::string& FileName() const { return FFileName; }
    int Line() const { return FLine; }  // counted from 1, as an editor shows it
    const char* className() const override { return "ECostTableError"; }

private:
    std::string FFileName;
    int FLine;
};

inline constexpr const char* kMissingCostTableCaption = "Ontbrekend bestand";
// Followed by ": ", the path looked at and why it was not read.
inline constexpr const char* kMissingCostTableText = "Het kosten.csv bestand kan niet worden gelocaliseerd";
inline constexpr const char* kShortCostTableCaption = "Onvolledig bestand";
// The highest price of one row that a table may hold.
inline constexpr double kMaxCostPrice = 10'000'000;

// First row and number of options of each priced measure. The option index is the package's
// stored choice; rows 22-26 and 49-55 are not read.
struct TCostBlock {
    int FirstRow;
    int Options;
};
inline constexpr TCostBlock kGevelRows{0, 5};
inline constexpr TCostBlock kVloerRows{5, 5};
inline constexpr TCostBlock kDakRows{10, 5};
inline constexpr TCostBlock kGlasRows{15, 5};
inline constexpr TCostBlock kZonweringRows{20, 2};
inline constexpr TCostBlock kKetelRows{27, 4};
inline constexpr TCostBlock kTapwaterRows{31, 6};
inline constexpr TCostBlock kAfgifteRows{37, 3};
inline constexpr TCostBlock kVentilatieCRows{40, 4};  // natural supply, mechanical exhaust
inline constexpr TCostBlock kVentilatieDRows{44, 5};  // balanced
inline constexpr TCostBlock kDoucheWTWRows{56, 2};
inline constexpr TCostBlock kKoelingRows{58, 5};
inline constexpr TCostBlock kZonneboilerRows{63, 4};
inline constexpr TCostBlock kPVRows{67, 5};
inline constexpr int kCostTableRows = 72;

class TCostManager {
public:
    // Replaces the table by the rows of the file. A missing file is reported once through
    // `warnings` and leaves the table empty, so every price reads 0; so is a file with fewer
    // rows than the measures need. A line that cannot be read, or a price that is negative or
    // above kMaxCostPrice, raises ECostTableError; the rows before it stay. Numbers are read with a decimal comma
    // whatever the program's number format is.
    void LoadFromFile(const std::filesystem::path& fileName, IUserMessages& warnings);
    // Reads rows from a stream; `fileName` only names it in errors.
    void LoadFromStream(std::istream& in, const std::string& fileName);

    void AddCost(const TCostRecord& record) { FItems.push_back(record); }
    void Clear() { FItems.clear(); }

    // 0 for a row that does not exist (a short file makes the missing measures free),
    // -1 for a dwelling type outside 0 to 5.
    double getCost(int row, int type) const;
    std::string getComment(int row) const;
    int getItemCount() const { return static_cast<int>(FItems.size()); }
    // Every row the measures need was read: the amounts are prices.
    bool Complete() const { return getItemCount() >= kCostTableRows; }

    // Price of an option of a measure. An index outside the measure's options has no price (0)
    // rather than the price of a neighbouring measure's row.
    double getPrijs(TCostBlock block, int index, int type) const;
    double getGevelPrijs(int index, int type) const { return getPrijs(kGevelRows, index, type); }
    double getVloerPrijs(int index, int type) const { return getPrijs(kVloerRows, index, type); }
    double getDakPrijs(int index, int type) const { return getPrijs(kDakRows, index, type); }
    double getGlasPrijs(int index, int type) const { return getPrijs(kGlasRows, index, type); }
    double getZonweringPrijs(int index, int type) const { return getPrijs(kZonweringRows, index, type); }
    double getKetelPrijs(int index, int type) const { return getPrijs(kKetelRows, index, type); }
    double getTapwaterPrijs(int index, int type) const { return getPrijs(kTapwaterRows, index, type); }
    double getAfgiftePrijs(int index, int type) const { return getPrijs(kAfgifteRows, index, type); }
    double getWTWKosten(int index, int type) const { return getPrijs(kDoucheWTWRows, index, type); }
    double getKoelingPrijs(int index, int type) const { return getPrijs(kKoelingRows, index, type); }
    double getZonneCellenPrijs(int index, int type) const { return getPrijs(kZonneboilerRows, index, type); }
    double getPVCellenPrijs(int index, int type) const { return getPrijs(kPVRows, index, type); }
    // System 0 natural supply, 1 balanced; another system has no price.
    double getVentilatieKosten(int system, int variant, int type) const;

    bool operator==(const TCostManager&) const = default;

private:
    std::vector<TCostRecord> FItems;
};

// Where kosten.csv is looked for, in this order: the file named by RAVELO_KOSTEN_CSV when that
// is set (and nothing else); beside the executable; the installed data folder
// (<prefix>/share/ravelo beside <prefix>/bin); the source tree's data/ folder, for a build tree.
std::vector<std::filesystem::path> CostTableCandidates(const std::filesystem::path& programDir,
                                                       const char* overridePath);
// The first candidate that exists; when none does, the first candidate, so that loading
// reports it missing.
std::filesystem::path FindCostTable();
// The running executable's folder; empty when it cannot be found out.
std::filesystem::path ProgramDir();

}  // namespace ravelo
