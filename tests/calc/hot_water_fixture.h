#pragma once
// Small pieces shared by the hot-water and solar collector tests.

namespace ravelo {

class TDistributieTapwData;
class TMaandWaarden;

// A circulation pipe segment; the defaults are the copper segment of 20 m (inner 0.02 m, outer
// 0.025 m, in 20 °C, diameter class 1, insulation class 2) that the tests work by hand.
struct Leidingdeel {
    double lengte = 20;
    double din = 0.02;
    double duit = 0.025;
    double tamb = 20;
    int materiaal = 1;
    int middellijn = 1;
    int isodikte = 2;
};
void VoegLeidingdeelToe(TDistributieTapwData& d, const Leidingdeel& deel = {});

// The yearly value in entry 0 and spread over the months by their length.
void Spreid(TMaandWaarden& w, double jaar);

}  // namespace ravelo
