#include "project/cost_choices.h"

#include "project/ravelo_project.h"

namespace ravelo {

TPakketKeuzes PackageCostChoices(const TRaveloProject& project, int Idx) {
    TPakketKeuzes keuzes;
    keuzes.BuildingType = project.GetBuildingType(Idx);
    keuzes.RcVloerIdx = project.GetRcVloer(Idx);
    keuzes.RcGevelIdx = project.GetRcGevel(Idx);
    keuzes.RcDakIdx = project.GetRcDak(Idx);
    keuzes.BeglazingIdx = project.GetGlasU(Idx);
    keuzes.ZonweringIdx = project.GetZonwering(Idx);
    keuzes.Opwekking = project.GetVerwarmingBron(Idx);
    keuzes.TapwaterIdx = project.GetTapwaterBron(Idx);
    keuzes.AfgifteIdx = project.GetVerwarmingAfgifte(Idx);
    keuzes.VentSysteemIdx = project.GetVentSysteem(Idx);
    keuzes.VentTypeIdx = project.GetVentType(Idx);
    keuzes.DoucheWTWIdx = project.GetDoucheWTW(Idx);
    keuzes.KoelingIdx = project.GetKoeling(Idx);  // the cooling kind, not the line of the screen's list
    keuzes.ZonneboilerIdx = project.GetZonneBoilerSysteem(Idx);
    keuzes.PVSysteemIdx = project.GetPV(Idx);
    keuzes.ExtraKosten = project.GetFloatIndexValue("ExtraKosten", Idx);
    keuzes.Subsidies = project.GetFloatIndexValue("Subsidies", Idx);
    return keuzes;
}

TKostenVergelijking CompareCosts(const TCostManager& costs, TRaveloProject& project) {
    TKostenVergelijking comparison =
        VergelijkKosten(costs, PackageCostChoices(project, kReferencePackage), PackageCostChoices(project, kChoicePackage));
    project.SetMeerKosten(comparison.MeerKosten);
    return comparison;
}

}  // namespace ravelo
