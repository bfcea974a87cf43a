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

// Adds a collector's share to a sum once for each identical collector it stands for (`Aantal`),
// one after another as separate collectors would: the sum is the same to the last bit.
inline void TelPerCollector(double& som, double aandeel, int aantal) {
    for (int k = 0; k < aantal; ++k) som += aandeel;
}

}  // namespace ravelo
