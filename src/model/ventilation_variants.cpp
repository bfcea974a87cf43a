/*
 * Holds the fixed table of standard ventilation variants and finds a record by its number. Each
 * record carries its number, a short and a long label, and a row of factors passed through the
 * constructor in a fixed order. The table is built once and read by reference, and
 * TVentilatieSysteemData::VentSysVariant reaches it through GetVentVariant.
 */
#include "model/ventilation_variants.h"

namespace ravelo {

// Registered without any property list: records are fixed table rows, not edited data.
RAVELO_DEFINE_CLASS(TVentVariantSys, TPersistent)

TVentVariantSys::TVentVariantSys(uint8_t variant, std::string korteOmschr, std::string omschrijving, double fsys_,
                                 double fregW_, double fregU_, double fsysMaxW_, double fsysMaxU_, double fregMaxW_,
                                 double fregMaxU_, double qveSpecSpuiW_, double qveSpecSpuiUGeen_,
                                 double qveSpecSpuiUVRooster_, double qveSpecSpuiUORaam_, double finf_, double ftst_)
    : VentVariant(variant),
      KorteOmschr(std::move(korteOmschr)),
      Omschrijving(std::move(omschrijving)),
      fsys(fsys_),
      fregW(fregW_),
      fregU(fregU_),
      fsysMaxW(fsysMaxW_),
      fsysMaxU(fsysMaxU_),
      fregMaxW(fregMaxW_),
      fregMaxU(fregMaxU_),
      qveSpecSpuiW(qveSpecSpuiW_),
      qveSpecSpuiUGeen(qveSpecSpuiUGeen_),
      qveSpecSpuiUVRooster(qveSpecSpuiUVRooster_),
      qveSpecSpuiUORaam(qveSpecSpuiUORaam_),
      finf(finf_),
      ftst(ftst_) {}

// The static table is built on the first call only, and the returned reference stays valid for the
// rest of the program. Rows are not in number order: 25 and 26 (D.2b1, D.2b2) follow 18, so the
// D.2 rows stand together. This does no harm because GetVentVariant matches on VentVariant, not on
// position. The columns follow the constructor's parameter order, so adding a factor means adding
// a column to every row.
const std::vector<TVentVariantSys>& TVentVariantSysLijst() {
    // clang-format off
    static const std::vector<TVentVariantSys> list{
        //  nr  short    description                                                                fsys  fregW fregU fsMaxW fsMaxU frMaxW frMaxU spuiW  UGeen UVRoost UORaam finf  ftst
        {0,  "A.1",   "A.1 - standaard",                                                              1.24, 1,    0.95, 3,   1, 1, 1, 0.075, 0, 0.5, 2, 0.8,  1},
        {1,  "A.2a",  "A.2a - winddrukgestuurd \u0394p \u2264 1 Pa",                                  1.24, 0.85, 0.81, 3,   1, 1, 1, 0.075, 0, 0.5, 2, 0.8,  1},
        {2,  "A.2b",  "A.2b - winddrukgestuurd 1 Pa < \u0394p \u2264 5 Pa",                           1.24, 0.9,  0.85, 3,   1, 1, 1, 0.075, 0, 0.5, 2, 0.8,  1},
        {3,  "A.2c",  "A.2c - winddrukgestuurd 5 Pa < \u0394p \u2264 10 Pa",                          1.24, 0.93, 0.88, 3,   1, 1, 1, 0.075, 0, 0.5, 2, 0.8,  1},
        {4,  "B.1",   "B.1 - standaard",                                                              1.15, 1,    1.02, 1.8, 1, 1, 1, 0.088, 0, 0.5, 2, 0.85, 1},
        {5,  "B.2",   "B.2 - tijdsturing",                                                            1.15, 0.85, 0.87, 1.8, 1, 1, 1, 0.088, 0, 0.5, 2, 0.85, 1},
        {6,  "B.3",   "B.3 - CO2-sturing toevoer per verblijfsruimte",                                1.15, 0.57, 0.58, 1.8, 1, 1, 1, 0.088, 0, 0.5, 2, 0.85, 1},
        {7,  "C.1",   "C.1 - standaard",                                                              1.09, 1,    1.32, 1.8, 1, 1, 1, 0.075, 0, 0.5, 2, 1,    1},
        {8,  "C.2a",  "C.2a - winddrukgestuurd \u0394p \u2264 1 Pa",                                  1.09, 0.83, 1.1,  1.8, 1, 1, 1, 0.075, 0, 0.5, 2, 1,    1},
        {9,  "C.2b",  "C.2b - winddrukgestuurd 1 Pa < \u0394p \u2264 5 Pa",                           1.09, 0.88, 1.17, 1.8, 1, 1, 1, 0.075, 0, 0.5, 2, 1,    1},
        {10, "C.2c",  "C.2c - winddrukgestuurd 5 Pa < \u0394p \u2264 10 Pa",                          1.09, 0.93, 1.23, 1.8, 1, 1, 1, 0.075, 0, 0.5, 2, 1,    1},
        {11, "C.3a",  "C.3a - tijdsturing op afvoer",                                                 1.09, 0.75, 1.1,  1.8, 1, 1, 1, 0.075, 0, 0.5, 2, 1,    1},
        {12, "C.3b",  "C.3b - winddrukgestuurd, tijdsturing op afvoer",                               1.09, 0.69, 0.92, 1.8, 1, 1, 1, 0.075, 0, 0.5, 2, 1,    1},
        {13, "C.3c",  "C.3c - tijdsturing op toe- en afvoer",                                         1.09, 0.61, 0.84, 1.8, 1, 1, 1, 0.075, 0, 0.5, 2, 1,    1},
        {14, "C.4a",  "C.4a - winddrukgestuurd, CO2-sturing in woonk. + open keuken",                 1.09, 0.64, 0,    1.8, 1, 1, 1, 0.075, 0, 0.5, 2, 1,    1},
        {15, "C.4b",  "C.4b - CO2-sturing indirect op toevoer per verblijfsruimte",                   1.09, 0.52, 0.61, 1.8, 1, 1, 1, 0.075, 0, 0.5, 2, 1,    1},
        {16, "C.4c",  "C.4c - winddrukgestuurd, CO2-sturing op afvoer per verblijfsruimte",           1.09, 0.57, 0,    1.8, 1, 1, 1, 0.075, 0, 0.5, 2, 1,    1},
        {17, "D.1",   "D.1 - standaard",                                                              1,    1,    1,    1,   1, 1, 1, 0.1,   0, 0.5, 2, 1.15, 1},
        {18, "D.2a",  "D.2a - WTW, geen zonering, geen sturing, zonder bypass",                       1,    1,    1,    1,   1, 1, 1, 0.1,   0, 0.5, 2, 1.15, 1},
        {25, "D.2b1", "D.2b1 - WTW, geen zonering, geen sturing, beperkte bypass",                    1,    1,    1,    1,   1, 1, 1, 0.095, 0, 0.5, 2, 1.15, 1},
        {26, "D.2b2", "D.2b2 - WTW, geen zonering, geen sturing, volledig bypass",                    1,    1,    1,    1,   1, 1, 1, 0.083, 0, 0.5, 2, 1.15, 1},
        {19, "D.3",   "D.3 - CO2-sturing op afvoer",                                                  1,    0.95, 0.95, 1,   1, 1, 1, 0.1,   0, 0.5, 2, 1.15, 1},
        {20, "D.4a",  "D.4a - tijdsturing, geen zonering",                                            1,    0.9,  1,    1,   1, 1, 1, 0.1,   0, 0.5, 2, 1.15, 1},
        {21, "D.4b",  "D.4b - tijdsturing, met zonering",                                             1,    0.8,  0.95, 1,   1, 1, 1, 0.075, 0, 0.5, 2, 1.15, 1},
        {22, "D.5a",  "D.5a - CO2-sturing, met zonering",                                             1,    0.6,  0.67, 1,   1, 1, 1, 0.075, 0, 0.5, 2, 1.15, 1},
        {23, "D.5b",  "D.5b - decentrale WTW met CO2-sturing op afvoer, met zonering",                1,    0.6,  0.67, 1,   1, 1, 1, 0.075, 0, 0.5, 2, 1.15, 1},
        {24, "X.1",   "X.1 - combinatie nat. toe- en mech. afvoer met decentrale WTW-units",          1.05, 0.64, 0,    1.8, 0, 1, 0, 0.075, 0, 0,   0, 1.08, 1},
    };
    // clang-format on
    return list;
}

const TVentVariantSys& GetVentVariant(int nummer) {
    // Fetching through the accessor means the first lookup also builds the table.
    const auto& list = TVentVariantSysLijst();
    for (const TVentVariantSys& v : list)
        if (v.VentVariant == nummer) return v;
    // An unknown number such as 99 gets the first row, A.1 with number 0, so a caller always
    // receives a record. This relies on the table being non-empty and on A.1 staying first.
    return list.front();
}

}  // namespace ravelo
