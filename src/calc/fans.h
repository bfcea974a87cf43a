#pragma once
// Fan energy of the ventilation systems.

namespace ravelo {

class TProjectData;

void RekenVentilatoren(TProjectData& project);

}  // namespace ravelo
