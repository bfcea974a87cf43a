#pragma once
// One presentation of a comparison for a reader: the names of the packages, the options as the
// screens write them, a package described by its measures. The measures grid, the optimiser's
// dialog, the report, the CSV and the command line all show these; JSON and the stored files
// keep the stored texts.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "project/stored_values.h"

namespace ravelo {

class TRaveloProject;
struct TMeasureRow;

// "Referentiepakket", "Keuzepakket"; in the middle of a sentence "referentiepakket", "keuzepakket".
std::string_view PackageName(int Idx);
std::string PackageWord(int Idx);

// Option i of the row in package Idx as a reader sees it: "3,5", "Collector 2,4 m²", an own
// value "Eigen waarde (6,5)" (without one, "Eigen waarde").
std::string OptionText(const TRaveloProject& project, const TMeasureRow& row, int i, int Idx);
// The option the row shows.
std::string ShownOptionText(const TRaveloProject& project, const TMeasureRow& row, int Idx);
// The options the row offers in the package's state.
std::vector<std::string> OfferedOptionTexts(const TRaveloProject& project, const TMeasureRow& row, int Idx);

// A measure of the screen with the option a package has.
struct TMeasureText {
    const TMeasureRow* Row = nullptr;
    std::string Caption;  // without markup
    std::string Option;
};
// Every measure on the screen, in grid order.
std::vector<TMeasureText> DescribePackage(const TRaveloProject& project, int Idx);
// The measures whose option package Idx of `changed` has otherwise than of `before`, with the
// changed package's option.
std::vector<TMeasureText> DifferingMeasures(const TRaveloProject& before, const TRaveloProject& changed, int Idx);
// The measures that the choices would change in package Idx of the project, each read from the
// package the choices make (follow-ups included).
std::vector<TMeasureText> DescribeChoices(const TRaveloProject& project, int Idx,
                                          const std::vector<std::pair<TKey, int>>& choices);
// For every row of package Idx at an own value that is priced as another option: "Rc gevels:
// eigen waarde geprijsd als 5,0".
std::vector<std::string> OwnValuePrices(const TRaveloProject& project, int Idx);

// "Caption: option" joined by the separator; "(geen wijziging)" for none.
std::string JoinMeasures(const std::vector<TMeasureText>& measures, std::string_view separator = "; ");

}  // namespace ravelo
