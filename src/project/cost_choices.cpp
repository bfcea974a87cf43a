/*
 * Prices a package by the cost table: AreaRatios compares the package's current envelope areas
 * with the default geometry of its dwelling type, and PackageCostChoices turns each measure row
 * that has a price into one priced choice, holding its amount, block, chosen option and area
 * ratio. CompareCosts prices both packages in that way and then writes the extra cost into the
 * project, so it changes the project as well as reading it.
 */
#include "project/cost_choices.h"

#include "core/errors.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"

namespace ravelo {

namespace {

// The priced areas of a dwelling, in the order of TCostArea (none first).
using TAreas = std::array<double, 6>;

TAreas Areas(const TDwellingGeometry& g) {
    // The four facade windows are summed once, since both window areas use them.
    const double facadeWindows = g.RamenVoorGevel + g.RamenAchterGevel + g.RamenLinksGevel + g.RamenRechtsGevel;
    // Areas in order: none, ground floor, opaque facades together, all windows including the roof
    // windows, and facade windows only.
    return {0, g.GrondVloer, g.Voorgevel + g.Achtergevel + g.Linkergevel + g.Rechtergevel, g.Dak,
            facadeWindows + g.RamenDak, facadeWindows};
}

// The package's geometry as it is now, in the template's terms.
TDwellingGeometry CurrentGeometry(const TRaveloProject& p, int Idx) {
    // Fields that are not read stay zero; Areas uses none of them.
    TDwellingGeometry g{};
    g.GrondVloer = p.GetGrondVloerOpp(Idx);
    g.Dak = p.GetDakOpp(Idx);
    g.Voorgevel = p.GetVoorgevelDichteDelen(Idx);
    g.Achtergevel = p.GetAchtergevelDichteDelen(Idx);
    g.Linkergevel = p.GetLinkergevelDichteDelen(Idx);
    g.Rechtergevel = p.GetRechtergevelDichteDelen(Idx);
    g.RamenDak = p.GetRamenDak(Idx);
    g.RamenVoorGevel = p.GetRamenVoorGevel(Idx);
    g.RamenAchterGevel = p.GetRamenAchterGevel(Idx);
    g.RamenLinksGevel = p.GetRamenLinksGevel(Idx);
    g.RamenRechtsGevel = p.GetRamenRechtsGevel(Idx);
    return g;
}

}  // namespace

TAreaRatios AreaRatios(const TRaveloProject& project, int Idx) {
    TAreaRatios ratios = kTemplateAreas;
    TAreas now;
    // Any of the getters may raise EEpgError; one such error makes the whole package fall back to
    // ratio 1 everywhere.
    try {
        now = Areas(CurrentGeometry(project, Idx));
    } catch (const EEpgError&) {
        return ratios;  // a package without the template's parts has no areas to scale by
    }
    const TAreas own = Areas(DefaultGeometry(project.GetBuildingType(Idx)));
    // Index 0, no area, always keeps 1, and so does an area that the template lacks: opaque
    // facades of 120 m² against 100 in the template give 1,2.
    for (size_t a = 1; a < ratios.size(); ++a)
        if (own[a] > 0) ratios[a] = now[a] / own[a];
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
    // The extra cost is written back before returning, so every comparison leaves the project
    // holding the value just computed.
    project.SetMeerKosten(comparison.MeerKosten);
    return comparison;
}

}  // namespace ravelo
