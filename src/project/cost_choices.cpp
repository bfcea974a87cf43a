#include "project/cost_choices.h"

#include "project/input_choices.h"
#include "project/ravelo_project.h"

namespace ravelo {

TPakketKeuzes PackageCostChoices(const TPackageChoices& choices) {
    TPakketKeuzes keuzes;
    keuzes.BuildingType = choices.Index(TKey::BuildingType);
    for (const TMeasureRow& row : MeasureRows())
        if (row.Cost)
            keuzes.Keuzes.push_back({row.Cost->Bedrag, row.Cost->Block(choices), choices.Index(row.Cost->OptionKey)});
    keuzes.ExtraKosten = choices.Value(TKey::ExtraKosten);
    keuzes.Subsidies = choices.Value(TKey::Subsidies);
    return keuzes;
}

TPakketKeuzes PackageCostChoices(const TRaveloProject& project, int Idx) {
    return PackageCostChoices(project.Choices(Idx));
}

TKostenVergelijking CompareCosts(const TCostManager& costs, TRaveloProject& project) {
    TKostenVergelijking comparison =
        VergelijkKosten(costs, PackageCostChoices(project, kReferencePackage), PackageCostChoices(project, kChoicePackage));
    project.SetMeerKosten(comparison.MeerKosten);
    return comparison;
}

}  // namespace ravelo
