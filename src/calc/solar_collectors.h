#pragma once
// Yield of thermal solar energy systems for heating and tap water.

namespace ravelo {

class TProjectData;

void RekenZonnecollectoren(TProjectData& project);

}  // namespace ravelo
