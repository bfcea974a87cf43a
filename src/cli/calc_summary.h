#pragma once
// One line per calculated project for batch runs: name, EPC, EPTot, EPadmTot and the yearly net
// heating and cooling demand (MJ), in fixed columns or as one JSON object per line.

#include <iosfwd>

namespace ravelo {

class TEPGProjectenLijst;

void WriteCalcSummary(const TEPGProjectenLijst& list, std::ostream& out, bool json);

}  // namespace ravelo
