/*
 * Runs the calculation of one project. It resets the results, marks which systems serve dwellings,
 * and then runs the fixed chain of steps, each reading what earlier steps stored in the model.
 * RekenOptions can stop the chain early and time each step. When a result comes out as no finite
 * number, ZoekNietEindig wipes and reruns to find the step or input that causes it.
 * ControleerVerbruiksposten checks the outcome last. The step table below defines both the order
 * and the names that StapNummer and TotEnMet look up.
 */
#include "calc/driver.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "calc/cooling_emission.h"
#include "calc/cooling_generation.h"
#include "calc/energy_per_carrier.h"
#include "calc/energy_performance.h"
#include "calc/fans.h"
#include "calc/finite_results.h"
#include "calc/ground_source.h"
#include "calc/heat_balance.h"
#include "calc/heat_emission.h"
#include "calc/heat_generation.h"
#include "calc/heat_transfer.h"
#include "calc/hot_water_generation.h"
#include "calc/humidification.h"
#include "calc/internal_heat.h"
#include "calc/lighting.h"
#include "calc/model_walk.h"
#include "calc/non_renewable_heat.h"
#include "calc/numeric.h"
#include "calc/photovoltaic.h"
#include "calc/setpoints.h"
#include "calc/solar_collectors.h"
#include "calc/tap_water.h"
#include "calc/time_constants.h"
#include "calc/transmission.h"
#include "calc/ventilation_flows.h"
#include "files/project_list.h"
#include "model/project.h"

namespace ravelo {

namespace {

// The order is binding, because each step reads values the earlier ones wrote. The count of 36
// equals the default of totEnMetStap, which is why by default every step runs.
constexpr std::array<RekenStap, 36> Stappen = {{
    {"RekenNwoon", RekenNwoon},
    {"RekenTapwaterBehoefte", RekenTapwaterBehoefte},
    {"RekenPV", RekenPV},
    {"RekenVerlichting", RekenVerlichting},
    {"RekenSetpointTemperaturen", RekenSetpointTemperaturen},
    {"RekenTransmissie", RekenTransmissie},
    {"RekenVentilatie", RekenVentilatie},
    {"RekenSetpointTemperaturenB", RekenSetpointTemperaturenB},
    {"RekenTijdconstanten", RekenTijdconstanten},
    {"RekenReductiefactoren", RekenReductiefactoren},
    {"RekenWarmteoverdrachtTransmissie", RekenWarmteoverdrachtTransmissie},
    {"RekenWarmteoverdrachtVentilatie", RekenWarmteoverdrachtVentilatie},
    {"RekenVentilatoren", RekenVentilatoren},
    {"RekenInterneWarmte", RekenInterneWarmte},
    {"RekenBenuttingsfactoren", RekenBenuttingsfactoren},
    {"RekenWarmtebehoefte", RekenWarmtebehoefte},
    {"RekenKoudebehoefte", RekenKoudebehoefte},
    {"RekenBehoefteAandelen", RekenBehoefteAandelen},
    {"RekenAfgifteVerwarming", RekenAfgifteVerwarming},
    {"RekenAfgifteKoeling", RekenAfgifteKoeling},
    {"RekenZonnecollectoren", RekenZonnecollectoren},
    {"RekenNietHernieuwbaarVerwarming", RekenNietHernieuwbaarVerwarming},
    {"RekenNietHernieuwbaarTapwater", RekenNietHernieuwbaarTapwater},
    {"RekenNietHernieuwbaarKoeling", RekenNietHernieuwbaarKoeling},
    {"RekenBronRegeneratie", RekenBronRegeneratie},
    {"RekenOpwekkingVerwarming", RekenOpwekkingVerwarming},
    {"RekenOpwekkingTapwater", RekenOpwekkingTapwater},
    {"RekenOpwekkingKoeling", RekenOpwekkingKoeling},
    {"RekenHulpenergieKoeling", RekenHulpenergieKoeling},
    {"RekenEnergieVerwarming", RekenEnergieVerwarming},
    {"RekenEnergieKoeling", RekenEnergieKoeling},
    {"RekenEnergieTapwater", RekenEnergieTapwater},
    {"RekenEnergieOverig", RekenEnergieOverig},
    {"RekenBevochtiging", RekenBevochtiging},
    {"RekenHulpenergieTotalen", RekenHulpenergieTotalen},
    {"RekenEnergiePrestatie", RekenEnergiePrestatie},
}};

TLevering Levering(bool woon, bool utiliteit) {
    if (woon && utiliteit) return vlBeide_3;
    if (woon) return vlWoon_0;
    if (utiliteit) return vlUtiliteit_1;
    return vlGeen_2;
}

// Only ever sets a flag, never clears one, so a system that serves both kinds of zone ends up with
// both set.
void Markeer(bool residentieel, bool& woon, bool& utiliteit) { (residentieel ? woon : utiliteit) = true; }

// The run gave figures that are not finite numbers. Those of the failed run would show at once,
// so they go to 0 and the steps run again, with a look at the whole model after each.
void ZoekNietEindig(TProjectData& project, int laatsteStap) {
    // The values wiped here, with their paths and old values, are the candidates for the input
    // search below.
    const std::vector<TGewisteWaarde> gewist = WisNietEindigeWaarden(project);
    ResetResultaten(project);
    BepaalLevering(project);
    for (int nummer = 1; nummer <= laatsteStap; ++nummer) {
        // Step numbers are 1-based, so step n sits at index n−1.
        const RekenStap& stap = Stappen[static_cast<size_t>(nummer - 1)];
        stap.functie(project);
        const std::string pad = EersteNietEindigeWaarde(project);
        // The first step that leaves a non-finite value anywhere in the model is named in the
        // error, with its number.
        if (!pad.empty())
            throw ERekenfout(Format("Rekenstap %d (%.*s) geeft geen eindig getal voor %s.", nummer,
                                    int(stap.naam.size()), stap.naam.data(), pad.c_str()));
    }
    // No step made one, so an input was not finite: the one that alone spoils the results again.
    const auto allesNaStap = [&] {
        ResetResultaten(project);
        BepaalLevering(project);
        // Reruns the chain from a fresh reset, without the per-step scan.
        for (int nummer = 1; nummer <= laatsteStap; ++nummer) Stappen[static_cast<size_t>(nummer - 1)].functie(project);
    };
    // Each wiped input is restored on its own and the chain is rerun. An input that alone makes
    // the results non-finite is reported. If no candidate does, the function returns without
    // raising, with every wiped value back at 0.
    for (const TGewisteWaarde& kandidaat : gewist) {
        // The wiped value as it now stands, so it can be put back after the trial.
        const PropValue nul = kandidaat.property->get(*kandidaat.object);
        PropValue oud;
        oud.d = kandidaat.waarde;
        kandidaat.property->set(*kandidaat.object, oud);
        allesNaStap();
        if (!UitkomstenEindig(project))
            throw ERekenfout(Format("De invoer bevat geen eindig getal: %s.", kandidaat.pad.c_str()));
        kandidaat.property->set(*kandidaat.object, nul);
        // This clears the non-finite results the trial run left, before the next candidate is
        // tried.
        WisNietEindigeWaarden(project);
    }
}

}  // namespace

std::span<const RekenStap> RekenStappen() { return Stappen; }

int StapNummer(std::string_view naam) {
    for (size_t i = 0; i < Stappen.size(); ++i)
        if (Stappen[i].naam == naam) return static_cast<int>(i + 1);
    return 0;
}

// Returns the options themselves so calls can be chained.
RekenOpties& RekenOpties::TotEnMet(std::string_view naam) {
    const int nummer = StapNummer(naam);
    if (nummer == 0) throw std::invalid_argument("Geen rekenstap heet " + std::string(naam) + ".");
    totEnMetStap = nummer;
    return *this;
}

void ResetResultaten(TProjectData& p) {
    for (double* d : {&p.EI, &p.EPC, &p.EPTot, &p.EPadmTot, &p.EexpEl, &p.EexpT, &p.EprnEPusEl, &p.EPexpEl,
                      &p.EPexpT, &p.EPprnEPusEl, &p.ALsUbouw, &p.ALsWoon})
        *d = 0.0;
    // Only a new building gets these; any other project must not show those of an earlier run.
    for (double* d : {&p.EnEPusEl, &p.EprusEl, &p.EprEPusEl, &p.EPprEPusEl}) *d = 0.0;
    // Cleared so that a later step determines the factor again in this run.
    p.BodemFactorBepaald = false;
    p.EPEPus.Initialize();
    for (TMaandWaarden* w : {&p.ESC, &p.EL, &p.EV, &p.ELP, &p.EVP, &p.Waux, &p.WauxP, &p.ESCP})
        w->Initialize(0.0);
    for (TEnergiedragerWaarden* w : {&p.EPEPdel, &p.EEPdel, &p.EEPus}) w->Initialize();
    for (TEnergiedragerMaandWaarden* w : {&p.EH, &p.EC, &p.EW, &p.Ehum, &p.EHP, &p.ECP, &p.EWP, &p.EhumP})
        w->Initialize();
}

void BepaalLevering(TProjectData& project) {
    for (TVentilatieSysteemData& s : Items(project.VentSysLijst)) {
        bool woon = false, utiliteit = false;
        for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst))
            if (k.VentSys() == &s) Markeer(k.Woningbouw(), woon, utiliteit);
        s.VentLevering = Levering(woon, utiliteit);
    }
    for (TVerwarmingSysteemData& s : Items(project.VerwSysLijst)) {
        bool woon = false, utiliteit = false;
        for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst))
            if (k.VerwSys() == &s) Markeer(k.Woningbouw(), woon, utiliteit);
        s.VerwLevering = Levering(woon, utiliteit);
    }
    for (TKoelSysteemData& s : Items(project.KoelSysLijst)) {
        bool woon = false, utiliteit = false;
        for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
            if (!k.KoelingAanwezig() || k.KoelSys() != &s) continue;
            bool gekoeld = false;
            // A climate zone counts only when at least one of its calculation zones is cooled.
            for (TRekenzone& zone : Items(k.RekenzoneLijst)) gekoeld = gekoeld || zone.KoelingData->Gekoeld();
            if (gekoeld) Markeer(k.Woningbouw(), woon, utiliteit);
        }
        s.KoelLevering = Levering(woon, utiliteit);
    }
    for (TTapwaterSysteemData& s : Items(project.TapwSysLijst)) {
        bool woon = false, utiliteit = false;
        for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst))
            for (TRekenzone& zone : Items(k.RekenzoneLijst))
                for (TTapwaterZoneSystData& z : Items(zone.TapwaterData->TapwSysLijst))
                    if (z.TapwSys == &s) Markeer(zone.Woningbouw(), woon, utiliteit);
        s.TapwLevering = Levering(woon, utiliteit);
    }
}

void RekenNwoon(TProjectData& project) {
    const double agWoon = project.AgWoon();
    if (IsNul(agWoon)) return;
    for (TKlimatiseringsZoneData& k : Items(project.KlimZoneLijst)) {
        for (TRekenzone& zone : Items(k.RekenzoneLijst)) {
            if (zone.GebrFuncLijst->Count() == 0 || !zone.Woningbouw()) continue;
            // A residential building keeps the number of dwellings that was entered.
            if (zone.GebrFuncLijst->Item(0)->GebrFunc == gfWoongebouw_1) continue;
            zone.Nwoon = zone.Ag() / agWoon;
        }
    }
}

bool HeeftVerwarmdeOppervlakte(const TProjectData& project) { return !IsNul(project.AgVerw()); }

void RekenProject(TProjectData& project) { RekenProject(project, RekenOpties{}); }

void RekenProject(TProjectData& project, const RekenOpties& opties) {
    ResetResultaten(project);
    BepaalLevering(project);
    // The reset and system marking still run, so an unheated project shows zeros and no stale
    // results.
    if (!HeeftVerwarmdeOppervlakte(project)) return;
    int nummer = 0;
    for (const RekenStap& stap : Stappen) {
        // totEnMetStap 0 runs no step, and any value above 36 runs them all.
        if (++nummer > opties.totEnMetStap) break;
        if (!opties.naStap) {
            stap.functie(project);
            continue;
        }
        const auto begin = std::chrono::steady_clock::now();
        stap.functie(project);
        opties.naStap(nummer, stap.naam, std::chrono::steady_clock::now() - begin);
    }
    // Clamped so the search never indexes past the table.
    const int laatsteStap = std::min(opties.totEnMetStap, int(Stappen.size()));
    if (!UitkomstenEindig(project)) ZoekNietEindig(project, laatsteStap);
    ControleerVerbruiksposten(project, laatsteStap);
}

void RekenProjecten(TEPGProjectenLijst& projecten, const RekenOpties& opties) {
    // A raised ERekenfout stops the loop, and later projects are not calculated.
    for (TProjectData& project : Items(projecten)) RekenProject(project, opties);
}

}  // namespace ravelo
