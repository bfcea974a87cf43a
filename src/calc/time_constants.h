#pragma once
// Internal heat capacity, time constants and intermittency reduction.

namespace ravelo {

class TProjectData;

void RekenTijdconstanten(TProjectData& project);
void RekenReductiefactoren(TProjectData& project);

}  // namespace ravelo
