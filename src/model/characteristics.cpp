/*
 * Supplies the fixed characteristic values for each use function from one constant table. Create
 * copies a row, chosen by the enum's integer value, into a TGebrFuncKental. The list builds one
 * entry per row in that order, and a single shared list, built on first use, serves all look-ups.
 */
#include "model/characteristics.h"

#include <array>
#include <stdexcept>

namespace ravelo {

namespace {

// A table row. Its members must stay in the order in which the values appear in each row of Tabel,
// because the rows use positional aggregate initialisation; a row with too few values would have
// its last members zero-filled.
struct Rij {
    const char* omschrijving;
    const char* korteOmschr;
    double TintSetH, qvgspec, ft, tD, tN, Pnspec, fdayl, qA, qOc, tHhrLow, tHdayLow, tCdayLow;
    double EPCeis, Cepc, enEP, enEPeusEl, Xhum;
    int QWndSpec;
    double CWndsh;
};

// In the order of TGebrFuncEnum.
constexpr std::array<Rij, 17> Tabel = {{
    //                                                                TintSetH qvgspec ft  tD    tN    Pn  fdayl qA qOc tHhr tHday tCday EPCeis Cepc enEP enEPeusEl Xhum QWnd CWndsh
    {"woonfunctie", "wonen",                                          20, 0.43, 0.8,  0,    0,    0,  0,   0, 0,  10, 0, 0, 0.6, 1,    3.2, 3.2, 2, 0,  0.8},
    {"woonfunctie in woongebouw", "woongebouw",                       20, 0.58, 0.8,  0,    0,    0,  0,   0, 0,  10, 0, 0, 0.6, 1,    3.2, 3.2, 2, 0,  0.8},
    {"bijeenkomstfunctie voor kinderopvang", "kinderopvang",          20, 2.78, 0.3,  2200, 300,  16, 0.1, 1, 10, 14, 2, 2, 2,   0.77, 4,   1,   2, 10, 0},
    {"bijeenkomstfunctie overig", "bijeenkomst",                      20, 1.71, 0.15, 2200, 300,  16, 0.1, 1, 10, 14, 2, 2, 2,   0.77, 1,   1,   2, 10, 0},
    {"kantoorfunctie", "kantoor",                                     20, 1.11, 0.3,  2200, 300,  16, 0.2, 4, 5,  14, 2, 2, 1.1, 1.01, 4,   4,   5, 5,  0},
    {"celfunctie", "cellen",                                          20, 0.84, 0.8,  4000, 1000, 17, 0.1, 2, 3,  8,  0, 0, 1.8, 0.96, 2,   2,   2, 15, 0.4},
    {"gezondheidszorg met bedgebied", "gezondheid",                   22, 2.04, 0.8,  4000, 1000, 17, 0.2, 4, 5,  8,  0, 0, 2.6, 1.11, 4,   4,   5, 55, 0.4},
    {"gezondheidszorg overig", "gezondheid",                          20, 1.11, 0.3,  2200, 300,  16, 0.2, 3, 5,  14, 2, 2, 1,   0.92, 3,   3,   5, 10, 0.4},
    {"logiesgebouw", "logiesgebouw",                                  20, 0.84, 0.4,  4000, 1000, 17, 0.1, 2, 3,  13, 1, 1, 1.8, 0.89, 4,   4,   2, 45, 0.6},
    {"sport, matig verwarmd", "sport",                                13, 0.46, 0.3,  2200, 300,  16, 0.1, 1, 3,  14, 2, 2, 1.8, 0.81, 1,   1,   2, 45, 0.8},
    {"sport, niet matig verwarmd", "sport",                           20, 0.46, 0.3,  2200, 300,  16, 0.1, 1, 3,  14, 2, 2, 1.8, 0.81, 1,   1,   2, 45, 0.8},
    {"onderwijs", "onderwijs",                                        20, 3.64, 0.3,  1600, 300,  16, 0.3, 2, 10, 14, 2, 2, 1.3, 1.34, 2,   2,   5, 5,  0},
    {"winkel", "winkel",                                              20, 0.28, 0.4,  2700, 200,  30, 0.1, 3, 3,  13, 1, 1, 2.6, 0.92, 3,   3,   2, 5,  0},
    {"gemeenschappelijk ruimte", "gemeenschappelijk",                 0,  0,    0,    0,    0,    0,  0,   0, 0,  0,  0, 0, 0,   0,    0,   0,   2, 0,  0},
    {"overige", "overige",                                            20, 0,    0,    0,    0,    0,  0,   0, 0,  0,  0, 0, 0,   1,    1,   0,   2, 0,  0},
    {"logiesfunctie niet in gebouw", "logiesverblijf",                20, 0.58, 0.4,  0,    0,    0,  0,   0, 0,  13, 1, 1, 1.4, 0.72, 4,   1.6, 2, 0,  0.6},
    {"woonwagen", "woonwagen",                                        20, 0.58, 0.8,  0,    0,    0,  0,   0, 0,  10, 0, 0, 1.3, 0.93, 3.2, 3.2, 2, 0,  0.8},
}};

}  // namespace

TGebrFuncKental TGebrFuncKental::Create(TGebrFuncEnum id) {
    // The enum's integer value is the row index, so a value outside 0..16, such as one cast from
    // 17, raises logic_error instead of reading past the table.
    const int index = static_cast<int>(id);
    if (index < 0 || index >= static_cast<int>(Tabel.size()))
        throw std::logic_error("Geen kentallen voor de opgegeven gebruiksfunctie!");
    const Rij& r = Tabel[index];
    // Members are copied one by one by name; any member of TGebrFuncKental not assigned here keeps
    // its default value.
    TGebrFuncKental k;
    k.ID = id;
    k.Omschrijving = r.omschrijving;
    k.KorteOmschr = r.korteOmschr;
    k.EPCeis = r.EPCeis;
    k.Cepc = r.Cepc;
    k.enEP = r.enEP;
    k.TintSetH = r.TintSetH;
    k.qvgspec = r.qvgspec;
    k.ft = r.ft;
    k.tN = r.tN;
    k.Pnspec = r.Pnspec;
    k.tD = r.tD;
    k.fdayl = r.fdayl;
    k.Xhum = r.Xhum;
    k.QWndSpec = r.QWndSpec;
    k.CWndsh = r.CWndsh;
    k.qA = r.qA;
    k.qOc = r.qOc;
    k.tHdayLow = r.tHdayLow;
    k.tCdayLow = r.tCdayLow;
    k.tHhrLow = r.tHhrLow;
    k.enEPeusEl = r.enEPeusEl;
    return k;
}

TGebrFuncKentalList::TGebrFuncKentalList() {
    // Row i becomes the entry with ID i, so the list holds each use function once, in enum order.
    FItems.reserve(Tabel.size());
    for (int i = 0; i < static_cast<int>(Tabel.size()); ++i)
        FItems.push_back(TGebrFuncKental::Create(static_cast<TGebrFuncEnum>(i)));
}

const TGebrFuncKental* TGebrFuncKentalList::Find(TGebrFuncEnum gebrFunc) const {
    // A linear search by ID; since the constructor covers every row, it only returns null for an
    // ID outside the table.
    for (const TGebrFuncKental& k : FItems)
        if (k.ID == gebrFunc) return &k;
    return nullptr;
}

const TGebrFuncKentalList& GebrFuncKentallen() {
    // A function-local static is built once on the first call, even when several threads make that
    // first call at the same time, and it lives until the program ends.
    static const TGebrFuncKentalList list;
    return list;
}

// Unlike TGebrFuncKental::Create, an unknown use function gives null here rather than an
// exception.
const TGebrFuncKental* GetGebrFuncKental(TGebrFuncEnum gebrFunc) { return GebrFuncKentallen().Find(gebrFunc); }

}  // namespace ravelo
