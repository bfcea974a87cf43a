#pragma once
// The figures of a comparison, and the one road by which they are made: both packages calculated,
// their results read and their choices priced, together. The screens and the command line show
// what Compare returns; nothing else calculates a package for display.
//
// Scratch packages try choices on a copy of a comparison without touching it: what the advice
// needs thousands of times, at about the cost of one calculation each.

#include <array>
#include <optional>
#include <string>

#include "calc/finite_results.h"  // ERekenfout, which Compare raises
#include "core/object_state.h"
#include "costs/cost_comparison.h"
#include "project/ravelo_project.h"
#include "project/results.h"

namespace ravelo {

struct TMeasureRow;

struct TComparison {
    std::array<TPackageResult, kPackageCount> Pakketten;
    // Whether the package was calculated at all: without heated area the chain stops, and its
    // zeros are no figures.
    std::array<bool, kPackageCount> Doorgerekend{};
    // Whether the cost table had every row: otherwise the amounts are no prices.
    bool PrijzenVolledig = true;
    TKostenVergelijking Kosten;
    double VerschilEPC = 0;  // reference minus choice
    double MeerKosten = 0;   // what the choice package costs more, VAT included
};

// Calculates both packages and prices them; gives the project its extra cost. A calculation whose
// figures are no finite numbers raises ERekenfout.
TComparison Compare(TRaveloProject& project, const TCostManager& costs);

// What a reader is told when a package was not calculated (no heated area), or when the prices
// are no prices; empty when there is nothing to say.
std::string NotCalculatedText(const TComparison& comparison);
std::string IncompletePricesText(const TCostManager& costs);

// What an adviser weighs in one package: EPC, CO2 (kg) and the net cost "Kosten netto, incl.
// subsidie en BTW".
struct TPackageFigures {
    double EPC = 0;
    double CO2 = 0;
    double KostenNetto = 0;
};
// Calculates the package and reads its figures.
TPackageFigures PackageFigures(TRaveloProject& project, int Idx, const TCostManager& costs);

// A copy of a comparison to try choices on. The copy is made once, to the bit, without writing
// or reading a document; Reset puts a package back as it was when the copy was made.
class TScratchComparison {
public:
    explicit TScratchComparison(const TRaveloProject& source);
    // The copy itself; whatever is done to it directly is undone by the next Reset.
    TRaveloProject& Project() {
        FChanged.fill(true);
        return FProject;
    }
    void Reset(int Idx);
    // Package Idx as the source has it, with option i of the row chosen as the screen chooses it
    // (follow-ups included), calculated. Raises EChoiceError for a choice the screen would not
    // offer in that state.
    TPackageFigures Try(const TMeasureRow& row, int i, int Idx, const TCostManager& costs,
                        std::optional<double> ownValue = std::nullopt);

private:
    TRaveloProject FProject;
    std::array<TObjectState, kPackageCount> FPackages;
    std::array<bool, kPackageCount> FChanged{};
};

}  // namespace ravelo
