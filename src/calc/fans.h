#pragma once
// Fan energy of the ventilation systems.

#include "model/ventilation_enums.h"

namespace ravelo {

class TProjectData;

void RekenVentilatoren(TProjectData& project);

// Flat-rate efficiency of a fan motor by its absorbed power in W; the classes are half-open
// (1999 W lies in the 1000-2000 W class).
double MotorRendement(bool installJaarNa2005, double pas);

// Share of the nominal power that a fan draws at the system's reduction factor, by the way the
// fan follows the reduction.
double FRegFan(double fTerugRegel, TVentilatorReg regeling);

}  // namespace ravelo
