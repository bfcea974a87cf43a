#pragma once
// Flat-rate efficiency of a heat generator without a quality declaration.

namespace ravelo {

class TVerwarmingsToestel;
class TNVN7125;

// Heat delivered per unit of energy used (a seasonal performance factor for heat pumps, the
// thermal efficiency for combined heat and power). `woon`: the system serves dwellings only, so
// the residential heat-pump tables apply; `csource`: the ground-source factor of the system;
// `eerste`: the generator is the preferred one; `lt`: the system runs at low temperature.
// A combined heat and power unit (svWKK_9) gets its electrical and thermal efficiencies written.
// Combinations that no table covers give 0.
double OpwekkingsrendementForfaitair(TVerwarmingsToestel& toestel, const TNVN7125& nvn, bool woon, double csource,
                                     bool eerste, bool lt);

}  // namespace ravelo
