#pragma once
// The calculation of one project: reset, system use, and the chain of steps in its binding order.

#include <chrono>
#include <functional>
#include <span>
#include <string_view>

namespace ravelo {

class TProjectData;
class TEPGProjectenLijst;

using RekenStapFunctie = void (*)(TProjectData&);

struct RekenStap {
    std::string_view naam;
    RekenStapFunctie functie;
};

// The steps in the order in which every calculation runs them; each reads what the ones before
// it stored in the model.
std::span<const RekenStap> RekenStappen();

// Raises ERekenfout (calc/finite_results.h) when a result comes out as no finite number.
void RekenProject(TProjectData& project);

// The number (1-based) of the step of this name, or 0 when no step has it.
int StapNummer(std::string_view naam);

// For benchmarks and for tracing a figure: stop after step `totEnMetStap` (1-based; 0 runs only
// the reset and the system use) and report the time of every step run.
struct RekenOpties {
    int totEnMetStap = 36;
    std::function<void(int stap, std::string_view naam, std::chrono::nanoseconds duur)> naStap;

    // Stops after the step of this name; raises std::invalid_argument when no step has it.
    RekenOpties& TotEnMet(std::string_view naam);
};
void RekenProject(TProjectData& project, const RekenOpties& opties);

// Every project of a list, in list order.
void RekenProjecten(TEPGProjectenLijst& projecten, const RekenOpties& opties = {});

// Without heated usable area the chain stops after the reset: the project's results, an EPC of 0
// among them, say nothing about it.
bool HeeftVerwarmdeOppervlakte(const TProjectData& project);

void ResetResultaten(TProjectData& project);
// Marks every installation system as serving dwellings, other zones, both or none.
void BepaalLevering(TProjectData& project);
// Share of every single dwelling zone in the residential floor area.
void RekenNwoon(TProjectData& project);

}  // namespace ravelo
