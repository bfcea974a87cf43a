/*
 * Gathers each solar collector or PV system of a project once: every item of the project's own
 * list in order, then the part of each PVT system that no entry already holds, compared by
 * address.
 */
#include "calc/solar_systems.h"

#include <algorithm>

#include "calc/model_walk.h"
#include "model/project.h"

namespace ravelo {

namespace {

template <class T, class Lijst, class Deel>
std::vector<T*> Eenmaal(const Lijst& lijst, const TPVTLijst& pvt, Deel deel) {
    std::vector<T*> systemen;
    for (T& s : Items(lijst)) systemen.push_back(&s);
    for (TPVTdata& p : Items(pvt)) {
        T* s = deel(p);
        // A PVT system without the part adds nothing.
        if (s && std::find(systemen.begin(), systemen.end(), s) == systemen.end()) systemen.push_back(s);
    }
    return systemen;
}

}  // namespace

std::vector<TZonnecollectorData*> Zonnecollectoren(const TProjectData& project) {
    return Eenmaal<TZonnecollectorData>(*project.ZonnecollLijst, *project.PVTLijst,
                                        [](const TPVTdata& p) { return p.Zonnecoll(); });
}

std::vector<TPVdata*> PVSystemen(const TProjectData& project) {
    return Eenmaal<TPVdata>(*project.PVLijst, *project.PVTLijst, [](const TPVTdata& p) { return p.PV(); });
}

}  // namespace ravelo
