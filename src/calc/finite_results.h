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

// A calculation whose results are not all finite numbers; the message names the step (or the
// input) and the quantity as its element path.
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

// Sets every stored value of the project that is not a finite number to 0 and tells which.
struct TGewisteWaarde {
    TPersistent* object;
    const PropertyInfo* property;
    std::string pad;
    double waarde;  // as it was
};
std::vector<TGewisteWaarde> WisNietEindigeWaarden(TProjectData& project);

}  // namespace ravelo
