#pragma once
// A calculation never hands on a result that is not a finite number: a cheap look at the figures
// that are shown after every run, and on failure a slow search for the step and the quantity.

#include <string>
#include <vector>

#include "core/errors.h"

namespace ravelo {

class TProjectData;
class TPersistent;
struct PropertyInfo;

// A calculation whose results are not all finite numbers, or that has a post which only consumes
// produce energy; the message names the step (or the input) and the quantity.
class ERekenfout : public EEpgError {
public:
    using EEpgError::EEpgError;
    const char* className() const override { return "ERekenfout"; }
};

// Whether every figure that the result grid, the energy panes and the command line read is finite:
// EPC, primary energy, energy per post and carrier, the zones' heating and cooling demand.
bool UitkomstenEindig(const TProjectData& project);

// The element path of the first stored value of the project that is not a finite number, or
// empty when there is none.
std::string EersteNietEindigeWaarde(const TProjectData& project);

// Fans, lighting and auxiliary energy only consume: a negative yearly figure of one of them comes
// from an input that no bound on its own catches (a recirculated flow above the flow itself).
// Empty when there is none; otherwise the post, e.g. "EV (ventilatoren)".
std::string NegatieveVerbruikspost(const TProjectData& project);
// Raises ERekenfout naming the step and the post when a run of steps 1..laatsteStap leaves a
// negative post: a look at six figures after the run, and only then the steps again one by one.
void ControleerVerbruiksposten(TProjectData& project, int laatsteStap);

// Sets every stored value of the project that is not a finite number to 0 and tells which.
struct TGewisteWaarde {
    TPersistent* object;
    const PropertyInfo* property;
    std::string pad;
    double waarde;  // as it was
};
std::vector<TGewisteWaarde> WisNietEindigeWaarden(TProjectData& project);

}  // namespace ravelo
