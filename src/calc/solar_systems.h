#pragma once
// The solar systems of a project, each once. A PVT system's collector and PV part are items of
// the project's collector and PV lists as well; walking both the lists and the PVT systems would
// count them twice.

#include <vector>

namespace ravelo {

class TProjectData;
class TZonnecollectorData;
class TPVdata;

// The collector list in order, then PVT collectors that are not in it.
std::vector<TZonnecollectorData*> Zonnecollectoren(const TProjectData& project);
// The PV list in order, then PVT PV parts that are not in it.
std::vector<TPVdata*> PVSystemen(const TProjectData& project);

}  // namespace ravelo
