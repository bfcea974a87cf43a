/*
 * Builds a default new-build dwelling project, reaches its calculation zones, fills monthly
 * values, and runs the heating chain of calculation steps in a fixed order.
 */
#include "installation_fixture.h"

#include "calc/driver.h"
#include "calc/energy_per_carrier.h"
#include "calc/energy_performance.h"
#include "calc/heat_emission.h"
#include "calc/heat_generation.h"
#include "calc/non_renewable_heat.h"
#include "model/project.h"

namespace ravelo {

std::unique_ptr<TProjectData> MaakWoning(double ag) {
    auto project = std::make_unique<TProjectData>(nullptr);
    project->FillDefaultNewProject(ebWoning_0);
    project->Projectgegevens->NieuwBouw = true;
    // The area goes on the first use function of the first calculation zone, reached through
    // Rekenzone with its default indices.
    Rekenzone(*project).GebrFuncLijst->Item(0)->Ag = ag;
    return project;
}

TRekenzone& Rekenzone(TProjectData& project, int klimzone, int rekenzone) {
    // The indices are not checked here.
    return *project.KlimZoneLijst->Item(klimzone)->RekenzoneLijst->Item(rekenzone);
}

void ZetMaanden(TMaandWaarden& waarden, const std::array<double, 12>& maanden) {
    // maanden[0] is January and goes into entry 1; entry 0 is left to CalcTotaal.
    for (int m = 1; m <= 12; ++m) waarden[m] = maanden[static_cast<std::size_t>(m - 1)];
    waarden.CalcTotaal();
}

void RekenWarmteketen(TProjectData& project) {
    // The steps run in the chain order with energy performance last.
    BepaalLevering(project);
    RekenNwoon(project);
    RekenAfgifteVerwarming(project);
    RekenNietHernieuwbaarVerwarming(project);
    RekenNietHernieuwbaarTapwater(project);
    RekenNietHernieuwbaarKoeling(project);
    RekenOpwekkingVerwarming(project);
    RekenEnergieVerwarming(project);
    RekenEnergieKoeling(project);
    RekenEnergieTapwater(project);
    RekenHulpenergieTotalen(project);
    RekenEnergiePrestatie(project);
}

}  // namespace ravelo
