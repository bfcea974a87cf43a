#pragma once
// The measure catalogues of the comparison project: every option that a package can choose, with
// the text the screens show and, where the option carries one, its number. A stored choice is a
// position in one of these lists; the cost table follows the same order.

#include <optional>
#include <span>
#include <string_view>

#include "model/ventilation.h"
#include "project/stored_values.h"

namespace ravelo {

struct TCatalogueOption {
    std::string_view Text;
    double Value = 0;  // the option's number: Rc, U, efficiency, area, variant or cooling kind
};
using TCatalogue = std::span<const TCatalogueOption>;

// The option at index, or none outside the list.
std::optional<TCatalogueOption> OptionAt(TCatalogue catalogue, int index);

// ---------------------------------------------------------------------------------------------
// Dwelling types

constexpr int kDwellingTypeCount = 6;
constexpr int kVrijstaandeWoning = 3;
constexpr int kGalerijflat = 4;
constexpr int kAppartementenComplex = 5;

struct TDwellingType {
    std::string_view Text;
    bool Woongebouw;  // a multi-dwelling building
    int AantalWoningen;
};
std::span<const TDwellingType> DwellingTypes();

// The default geometry that choosing a type applies, areas in m2; a facade's opaque area
// excludes its windows and doors.
struct TDwellingGeometry {
    double GebruiksOpp, GrondVloer, Dak, Voorgevel, Achtergevel, Linkergevel, Rechtergevel;
    double RamenDak, RamenVoorGevel, RamenAchterGevel, RamenLinksGevel, RamenRechtsGevel, VloerBuiten, Deuren;
};
// Type outside 0 to 5: the terraced house.
const TDwellingGeometry& DefaultGeometry(int type);

// Building dimensions for the air-tightness calculation, in m, and the shape given to the model.
struct TDwellingDimensions {
    double Hoogte, Lengte, Breedte;
    TGebouwType GebouwType;
};
const TDwellingDimensions& DwellingDimensions(int type);

// Specific air leakage qv;10 with reference details, dm3/s per m2.
double ReferenceDetailsQv10(int type, bool balanced);

// Efficiency of the tap-water appliance with a quality declaration.
double TapWaterEfficiency(int type);

// ---------------------------------------------------------------------------------------------
// Option lists

TCatalogue OrientationOptions();    // "N" ... "NW"; the index is the model's orientation
TCatalogue RcOptions();             // facades, ground floor and roof share the content
TCatalogue WindowUOptions();
TCatalogue DoorOptions();           // value: the door's U
TCatalogue PresenceOptions();       // sun shading, shower heat recovery
TCatalogue ThermalMassOptions();
TCatalogue DetailingOptions();      // thermal bridges
TCatalogue HeatGenerationOptions();
TCatalogue HeatEmissionOptions();
TCatalogue TapWaterOptions();       // 0-2 offered by the screens, 3-5 follow the heat generation
constexpr int kTapWaterChoosable = 3;
TCatalogue VentilationSystemOptions();
// Variants of a system (0 natural supply, otherwise balanced); value: the variant number.
TCatalogue VentilationVariantOptions(int system);
TCatalogue FanOptions();
TCatalogue HeatRecoveryOptions();
// Cooling lines that go with a heat generation; value: the cooling kind given to the model.
TCatalogue CoolingOptions(int heatGeneration);
TCatalogue SolarWaterHeaterOptions();  // value: collector area per dwelling
TCatalogue PhotovoltaicOptions();      // value: panel area per dwelling

// ---------------------------------------------------------------------------------------------
// The six lists whose option 4 is an own value

constexpr int kOwnValueOption = 4;

enum class TOwnValueList { RcGevel, RcVloer, RcDak, Beglazing, WTWRendement, PV };

struct TOwnValueInfo {
    TCatalogue Options;
    TKey IndexKey;  // the stored option
    TKey ValueKey;  // the stored own value; -1 means none
    const char* Format;         // how the own value is written behind "Eigen waarde" in JSON
    int Decimals;               // and for a reader
    // The own-value dialog: caption of the field, range and step.
    std::string_view Label;
    double Minimum, Maximum, Step;
    std::string_view Unit;  // empty for a ratio
};
const TOwnValueInfo& OwnValueInfo(TOwnValueList list);
std::span<const TOwnValueList> OwnValueLists();

}  // namespace ravelo
