#pragma once
// Queries on the use functions of a calculation zone that several calculation steps share.

#include <optional>

#include "model/gebrfunc_enum.h"

namespace ravelo {

class TRekenzone;

// The main use function of a zone: the kind with the largest summed area. Of kinds with equal
// sums the one met last in the zone's list wins. None without use functions.
std::optional<TGebrFuncEnum> HoofdGebruiksfunctie(const TRekenzone& zone);

}  // namespace ravelo
