#pragma once
// The standard ventilation system variants and their factors.

#include <cstdint>
#include <string>
#include <vector>

#include "core/persistent.h"

namespace ravelo {

// One variant. Published without stored properties, so it never appears in files.
class TVentVariantSys : public TPersistent {
    RAVELO_CLASS(TVentVariantSys)
public:
    TVentVariantSys() = default;
    TVentVariantSys(uint8_t variant, std::string korteOmschr, std::string omschrijving, double fsys, double fregW,
                    double fregU, double fsysMaxW, double fsysMaxU, double fregMaxW, double fregMaxU,
                    double qveSpecSpuiW, double qveSpecSpuiUGeen, double qveSpecSpuiUVRooster,
                    double qveSpecSpuiUORaam, double finf, double ftst);

    uint8_t VentVariant = 0;
    std::string KorteOmschr;
    std::string Omschrijving;
    double fsys = 0;
    double fregW = 0, fregU = 0;
    double fsysMaxW = 0, fsysMaxU = 0;
    double fregMaxW = 0, fregMaxU = 0;
    double qveSpecSpuiW = 0;
    double qveSpecSpuiUGeen = 0, qveSpecSpuiUVRooster = 0, qveSpecSpuiUORaam = 0;
    double finf = 0;
    double ftst = 0;
};

// The 27 variants, in the order 0-18, 25, 26, 19-24; built once, read-only afterwards.
const std::vector<TVentVariantSys>& TVentVariantSysLijst();

// The first variant in list order with this number; variant 0 ("A.1") when there is none.
const TVentVariantSys& GetVentVariant(int nummer);

}  // namespace ravelo
