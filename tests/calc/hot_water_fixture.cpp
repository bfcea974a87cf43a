/*
 * Appends pipe segments to distribution data and spreads a yearly value over the months.
 */
#include "hot_water_fixture.h"

#include "calc/climate.h"
#include "model/hot_water.h"

namespace ravelo {

void VoegLeidingdeelToe(TDistributieTapwData& d, const Leidingdeel& deel) {
    // Each field goes into its own list, so all seven lists grow together.
    d.AddLj(deel.lengte);
    d.AddDinj(deel.din);
    d.AddDuitj(deel.duit);
    d.AddTWambj(deel.tamb);
    d.AddLeidingMat(deel.materiaal);
    d.AddMiddellijn(deel.middellijn);
    d.AddIsodikte(deel.isodikte);
}

void Spreid(TMaandWaarden& w, double jaar) {
    w[0] = jaar;
    // Month m gets the yearly value times tMaand[m]/tMaand[0].
    for (int m = 1; m <= 12; ++m) w[m] = jaar * tMaand[m] / tMaand[0];
}

}  // namespace ravelo
