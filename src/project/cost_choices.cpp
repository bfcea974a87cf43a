#include "project/cost_choices.h"

#include "core/errors.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"

namespace ravelo {

namespace {

// The areas of a priced area, in the order of TCostArea (none first).
struct TAreas {
    std::array<double, 6> Values{};
};

TAreas TemplateAreas(int type) {
    const TDwellingGeometry& g = DefaultGeometry(type);
    const double facadeWindows = g.RamenVoorGevel + g.RamenAchterGevel + g.RamenLinksGevel + g.RamenRechtsGevel;
    return {{0, g.GrondVloer, g.Voorgevel + g.Achtergevel + g.Linkergevel + g.Rechtergevel, g.Dak,
             facadeWindows + g.RamenDak, facadeWindows}};
}

TAreas DwellingAreas(const TRaveloProject& p, int Idx) {
    const double facadeWindows =
        p.GetRamenVoorGevel(Idx) + p.GetRamenAchterGevel(Idx) + p.GetRamenLinksGevel(Idx) + p.GetRamenRechtsGevel(Idx);
    return {{0, p.GetGrondVloerOpp(Idx),
             p.GetVoorgevelDichteDelen(Idx) + p.GetAchtergevelDichteDelen(Idx) + p.GetLinkergevelDichteDelen(Idx) +
                 p.GetRechtergevelDichteDelen(Idx),
             p.GetDakOpp(Idx), facadeWindows + p.GetRamenDak(Idx), facadeWindows}};
}

}  // namespace

TAreaRatios AreaRatios(const TRaveloProject& project, int Idx) {
    TAreaRatios ratios = kTemplateAreas;
    TAreas now;
    try {
        now = DwellingAreas(project, Idx);
    } catch (const EEpgError&) {
        return ratios;  // a package without the template's parts has no areas to scale by
    }
    const TAreas own = TemplateAreas(project.GetBuildingType(Idx));
    for (size_t a = 1; a < ratios.size(); ++a)
        if (own.Values[a] > 0) ratios[a] = now.Values[a] / own.Values[a];
    return ratios;
}

TPakketKeuzes PackageCostChoices(const TPackageChoices& choices, const TAreaRatios& ratios) {
    TPakketKeuzes keuzes;
    keuzes.BuildingType = choices.Index(TKey::BuildingType);
    for (const TMeasureRow& row : MeasureRows())
        if (row.Cost)
            keuzes.Keuzes.push_back({row.Cost->Bedrag, row.Cost->Block(choices), choices.Index(row.Cost->OptionKey),
                                     ratios[size_t(row.Cost->Area)]});
    keuzes.ExtraKosten = choices.Value(TKey::ExtraKosten);
    keuzes.Subsidies = choices.Value(TKey::Subsidies);
    return keuzes;
}

TPakketKeuzes PackageCostChoices(const TRaveloProject& project, int Idx) {
    return PackageCostChoices(project.Choices(Idx), AreaRatios(project, Idx));
}

TKostenVergelijking CompareCosts(const TCostManager& costs, TRaveloProject& project) {
    TKostenVergelijking comparison =
        VergelijkKosten(costs, PackageCostChoices(project, kReferencePackage), PackageCostChoices(project, kChoicePackage));
    project.SetMeerKosten(comparison.MeerKosten);
    return comparison;
}

}  // namespace ravelo
