/*
 * Compare calculates both packages in one call, reads each package's result and whether it has
 * heated area, then prices both through CompareCosts, which also writes the extra cost into the
 * project. The text helpers turn the Doorgerekend flags and the cost table's completeness into
 * reader messages. TScratchComparison copies a project's list once and snapshots each package of
 * the copy; Try restores one package from its snapshot, applies a choice and calculates only that
 * package.
 */
#include "project/comparison.h"

#include "calc/driver.h"
#include "core/numbers.h"
#include "files/project_list.h"
#include "model/project.h"
#include "project/cost_choices.h"
#include "project/input_choices.h"

namespace ravelo {

TComparison Compare(TRaveloProject& project, const TCostManager& costs) {
    TComparison comparison;
    project.CalculateBoth();
    for (int p = 0; p < kPackageCount; ++p) {
        comparison.Pakketten[size_t(p)] = PackageResult(project.Package(p));
        comparison.Doorgerekend[size_t(p)] = HeeftVerwarmdeOppervlakte(project.Package(p));
    }
    comparison.Kosten = CompareCosts(costs, project);
    // Package 0 minus package 1, the opposite sign of the tables' difference column.
    comparison.VerschilEPC = comparison.Pakketten[0].EPC - comparison.Pakketten[1].EPC;
    comparison.MeerKosten = comparison.Kosten.MeerKosten;
    comparison.PrijzenVolledig = costs.Complete();
    return comparison;
}

std::string NotCalculatedText(const TComparison& comparison) {
    std::string text;
    for (int p = 0; p < kPackageCount; ++p)
        if (!comparison.Doorgerekend[size_t(p)])
            text += std::string(text.empty() ? "" : " ") + (p == kReferencePackage ? "Referentiepakket" : "Keuzepakket") +
                    ": geen verwarmde gebruiksoppervlakte; niet doorgerekend, er is geen EPC.";
    return text;
}

std::string IncompletePricesText(const TCostManager& costs) {
    if (costs.Complete()) return {};
    return "De kostentabel is niet volledig (" + std::to_string(costs.getItemCount()) + " van de " +
           std::to_string(kCostTableRows) + " prijsregels gelezen): de bedragen zijn geen prijzen.";
}

TPackageFigures PackageFigures(TRaveloProject& project, int Idx, const TCostManager& costs) {
    project.Calculate(Idx);
    const TPackageResult result = PackageResult(project.Package(Idx));
    return {result.EPC, result.CO2, BerekenPakketKosten(costs, PackageCostChoices(project, Idx)).Netto};
}

TScratchComparison::TScratchComparison(const TRaveloProject& source) {
    // The snapshots are taken from the copy after the restore, so Reset returns a package to the
    // state copied from the source.
    TObjectState::Of(source.RefProjectLijst()).Restore(FProject.RefProjectLijst());
    for (int p = 0; p < kPackageCount; ++p) FPackages[size_t(p)] = TObjectState::Of(FProject.Package(p));
}

void TScratchComparison::Reset(int Idx) {
    // An untouched package needs no restore; Project() marks every package changed because edits
    // made through it are not tracked.
    if (!FChanged[size_t(Idx)]) return;
    FPackages[size_t(Idx)].Restore(FProject.Package(Idx));
    FChanged[size_t(Idx)] = false;
}

TPackageFigures TScratchComparison::Try(const TMeasureRow& row, int i, int Idx, const TCostManager& costs,
                                        std::optional<double> ownValue) {
    Reset(Idx);
    // Marked before the choice is applied, so a choice that raises part way still leaves the
    // package flagged and the next Reset undoes its partial change.
    FChanged[size_t(Idx)] = true;
    ApplyMeasureChoice(FProject, row, i, Idx, ownValue);
    return PackageFigures(FProject, Idx, costs);
}

}  // namespace ravelo
