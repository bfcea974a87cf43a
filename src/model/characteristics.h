#pragma once
// Characteristic values per use-function type: setpoint, ventilation requirement, lighting,
// internal heat, reduced hours, hot water, humidification and the EPC requirement factors.
// Built once, read-only.

#include <string>
#include <vector>

#include "model/gebrfunc_enum.h"

namespace ravelo {

struct TGebrFuncKental {
    TGebrFuncEnum ID = gfWoning_0;
    std::string Omschrijving;
    std::string KorteOmschr;
    double EPCeis = 0;
    double Cepc = 0;
    double enEP = 0;
    double TintSetH = 0;   // °C
    double qvgspec = 0;    // dm³/(s·m²)
    double ft = 0;
    double tN = 0;         // h
    double Pnspec = 0;     // W/m²
    double tD = 0;         // h
    double fdayl = 0;
    double Xhum = 0;
    int QWndSpec = 0;      // MJ/m² per year
    double CWndsh = 0;
    double qA = 0;         // W/m²
    double qOc = 0;        // W/m²
    double tHdayLow = 0;   // days per week
    double tCdayLow = 0;   // days per week
    double tHhrLow = 0;    // h per day
    double enEPeusEl = 0;  // W/m²

    // The record of one type; a value outside the enumeration is a programming error
    // (std::logic_error "Geen kentallen voor de opgegeven gebruiksfunctie!").
    static TGebrFuncKental Create(TGebrFuncEnum id);
};

class TGebrFuncKentalList {
public:
    // One record per type, in enumeration order.
    TGebrFuncKentalList();
    const std::vector<TGebrFuncKental>& Items() const { return FItems; }
    // The first record of this type, or null.
    const TGebrFuncKental* Find(TGebrFuncEnum gebrFunc) const;

private:
    std::vector<TGebrFuncKental> FItems;
};

// The one list of the program.
const TGebrFuncKentalList& GebrFuncKentallen();

// The record of a type from the one list, or null.
const TGebrFuncKental* GetGebrFuncKental(TGebrFuncEnum gebrFunc);

}  // namespace ravelo
