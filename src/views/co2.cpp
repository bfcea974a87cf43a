/*
 * Sums each carrier's delivered energy from EEPdel times that carrier's kCO2Factoren entry,
 * matched by position.
 */
#include "views/co2.h"

#include "model/project.h"

namespace ravelo {

double CO2Emissie(const TProjectData& package) {
    double sum = 0.0;
    for (size_t carrier = 0; carrier < kCO2Factoren.size(); ++carrier)
        sum += package.EEPdel.GetWaarde(static_cast<TEnergiedrager>(carrier)) * kCO2Factoren[carrier];
    return sum;
}

}  // namespace ravelo
