#pragma once
// What a comparison read from a file may hold: only what the screens could have made. A stored
// value that no screen offers would give figures of a package that the file does not describe (a
// blank row priced 0, an EPC without dwellings, costs of "inf"), so reading refuses it and names
// the key and where the document holds it.

#include <optional>
#include <string>

namespace ravelo {

class TRaveloProject;

// The first stored value of the comparison outside what the screens offer, as a message naming
// the package, the key and the element path; none when every value is one a screen could make:
// - a measure's option outside the options of its row (for the package's state),
// - an own value outside the range of its dialog, while the row has its own value chosen,
// - the dwelling type outside the types,
// - the number of dwellings of a building not a whole number from 1 to the largest,
// - extra costs or subsidies that are no amount (IsValidUserAmount, costs/cost_comparison.h).
// A key the package lacks is no fault here: it shows its own message where it is read.
std::optional<std::string> StoredValueFault(const TRaveloProject& project);
// Raises EStorageError with that message.
void CheckStoredValues(const TRaveloProject& project);

}  // namespace ravelo
