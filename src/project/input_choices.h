#pragma once
// A choice applied as the input screen applies it: one measure row of one package with the
// follow-up choices the row brings along, or one geometry cell in both packages. The desktop
// program and the command line both go through here, so the same choices give the same packages.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "costs/cost_comparison.h"
#include "project/catalogues.h"
#include "project/stored_values.h"

namespace ravelo {

class TRaveloProject;

// A choice the screen would not offer: an option outside the row's list, or a row that cannot be
// edited in the package's present state.
class EChoiceError : public EEpgError {
public:
    using EEpgError::EEpgError;
    const char* className() const override { return "EChoiceError"; }
};

enum class TMeasure {
    Orientatie, RcGevel, RcVloer, RcDak, Beglazing, Zonwering, Thermisch, Detaillering,
    Verwarming, Afgifte, Tapwater, DoucheWTW, Ventilatie, VentType, Ventilator, WTW, Koeling,
    Zonneboiler, PV, Deuren,
};

// The area an envelope measure's price follows when the geometry is edited; installations are
// priced per dwelling.
enum class TCostArea { None, GroundFloor, Facade, Roof, Windows, FacadeWindows };

// How a measure is priced: the amount of the cost table it fills, the stored key that holds the
// option, the block of rows of the cost table in the package's state (none: no price), and the
// area its price scales with.
struct TCostLink {
    double TPakketKosten::*Bedrag;
    TKey OptionKey;
    std::optional<TCostBlock> (*Block)(const TPackageChoices& choices);
    TCostArea Area = TCostArea::None;
};

// The heading a row stands under in the measures grid; Hidden: not on the screen (the door).
enum class TGridSection { Hidden, Bouwkundig, Installaties, ZonneEnergie };

// What the optimiser may do with a row. The heat generation is walked outermost; leaf rows make
// the demand and are walked in full below it; group rows add their effect per option at every
// leaf; free rows add the same at every leaf (docs/optimiser.md). Unset is refused at compile time.
enum class TOptimiserRole { Unset, NotVaried, Outer, Leaf, Group, Free };

// A state in which `ravelo options` lists a row's options, and the words that name it.
struct TListingState {
    std::string_view Label = {};  // empty: the row has one list
    int VentilationSystem = 1;
    int HeatGeneration = 0;
};

// One measure of a package: everything the program knows of it. Adding a measure is adding a row.
struct TMeasureRow {
    TMeasure Measure = {};
    TGridSection Section = TGridSection::Hidden;
    std::string_view Caption = {};  // may hold <sub> markup
    std::string_view Unit = {};  // of the options' numbers, as the grid writes it after the caption
    TKey Key = {};  // the stored option (for cooling: the position in the list)
    std::optional<TOwnValueList> OwnValue = {};
    // The option whose price an own value takes (the cost table's own-value row repeats it).
    std::optional<int> OwnValuePricedAs = {};
    int TemplateDefault = 0;   // the option of a new comparison
    // The options the row offers for the package's state: variants of its ventilation system,
    // cooling lines of its heat generation, the choosable tap-water options.
    TCatalogue (*Offered)(const TPackageChoices& choices) = nullptr;
    // Every option the row has, whatever the state; what a stored index is looked up in.
    TCatalogue (*All)(const TPackageChoices& choices) = nullptr;
    // Null: always editable. Otherwise whether the package's state lets the user choose, and why not.
    bool (*Editable)(const TPackageChoices& choices) = nullptr;
    std::string_view Locked = {};
    // The setter: stores option i and, unless `Update` does it, writes it into the package's model.
    void (*Set)(TRaveloProject& project, int i, int Idx) = nullptr;
    // Writes what several rows store into the model at once (heat generation and emission); null: none.
    void (TRaveloProject::*Update)(int Idx) = nullptr;
    // The choices the screen makes along with option i in other rows; null: none.
    void (*FollowUps)(TRaveloProject& project, int i, int Idx) = nullptr;
    std::optional<TCostLink> Cost = {};
    TOptimiserRole Optimiser = TOptimiserRole::Unset;
    // For `ravelo options`: a remark after the caption, and the states whose lists it shows (none:
    // the list of a new package).
    std::string_view Note = {};
    std::span<const TListingState> Listing = {};
};
inline constexpr size_t kMeasureCount = 20;
// In the order of the measures grid; the door last.
std::span<const TMeasureRow> MeasureRows();
const TMeasureRow& MeasureRowOf(TMeasure measure);
// On the screen: in a section of the measures grid.
inline bool OnScreen(const TMeasureRow& row) { return row.Section != TGridSection::Hidden; }
// The measures grid: row 0 the column headings, then per section its heading and its rows in
// table order. GridRow is 0 for a row that is not on the screen.
int GridRow(const TMeasureRow& row);
int GridRowCount();
struct TGridHeading {
    TGridSection Section;
    std::string_view Caption;
    int Row;
};
std::span<const TGridHeading> GridHeadings();
// The measure of a grid row; null for a heading or outside the grid.
const TMeasureRow* MeasureAtGridRow(int gridRow);
// By stored key, without regard to case; null for an unknown key.
const TMeasureRow* FindMeasureRow(std::string_view key);
// Every option of a measure (tap water 0-5); variants and cooling lines for the given system and
// heat generation.
TCatalogue MeasureOptions(TMeasure measure, int ventilationSystem = 1, int heatGeneration = 0);
// The option texts the row offers for the package: variants of its ventilation system, cooling
// lines of its heat generation, the choosable tap-water options, own values behind "Eigen waarde".
std::vector<std::string> OfferedOptions(const TRaveloProject& project, const TMeasureRow& row, int Idx);
// The option the row shows, and its text.
int ShownOption(const TRaveloProject& project, const TMeasureRow& row, int Idx);
std::string ShownText(const TRaveloProject& project, const TMeasureRow& row, int Idx);
// The own value stored for the row's "Eigen waarde"; none when the row has none or none is stored.
std::optional<double> StoredOwnValue(const TRaveloProject& project, const TMeasureRow& row, int Idx);
// Hot tap water only with the combination boiler, heat recovery only with balanced ventilation.
bool CanEditMeasure(const TRaveloProject& project, const TMeasureRow& row, int Idx);

// Whether option i (with that own value, when given) is what the row shows already.
bool IsShownChoice(const TRaveloProject& project, const TMeasureRow& row, int i, int Idx,
                   std::optional<double> ownValue = std::nullopt);
// Option i of the row for package Idx, with its follow-ups: a heat generation also sets hot tap
// water and no cooling; a ventilation system its first variant (and for natural supply no heat
// recovery); an own-value row stores the own value at option 4 (ownValue, else the one stored,
// else option 0's value) and keeps it while another option is chosen. The option the row shows already
// changes nothing, follow-ups included: false. Raises EChoiceError for a choice the screen would
// not offer. The caller calculates afterwards.
bool ApplyMeasureChoice(TRaveloProject& project, const TMeasureRow& row, int i, int Idx,
                        std::optional<double> ownValue = std::nullopt);
// Stores an own value of a package and, while option 4 is chosen, applies it to the model; false
// when it is the value stored already. Raises EChoiceError outside the range of the own-value
// dialog.
bool ApplyOwnValue(TRaveloProject& project, TOwnValueList list, double value, int Idx);

// ---------------------------------------------------------------------------------------------
// Geometry, the same in both packages

enum class TGeometry {
    GebruiksOpp, GrondVloerOpp, DakOpp, VoorgevelOpp, AchtergevelOpp, LinkergevelOpp, RechtergevelOpp,
    RamenVoorGevel, RamenAchterGevel, RamenLinksGevel, RamenRechtsGevel, RamenDak, DeurenOpp, AantalWoningen,
};

struct TGeometryCell {
    TGeometry Geometry;
    std::string_view Name;     // the setter's name without "Set"
    std::string_view Caption;
    int Row, Column;           // of the geometry grid
};
std::span<const TGeometryCell> GeometryCells();
const TGeometryCell* FindGeometryCell(std::string_view name);

double GeometryValue(const TRaveloProject& project, TGeometry cell, int Idx);
// Only with "Aanpassen geometrie" on; the number of dwellings only for a multi-dwelling building.
bool CanEditGeometry(const TRaveloProject& project, TGeometry cell);
// Writes the value into package 0 and package 1; the number of dwellings also re-applies the
// solar water heater and the PV panels, which scale with it. False when both hold it already.
// The caller calculates afterwards.
bool ApplyGeometryEdit(TRaveloProject& project, TGeometry cell, double value);

// A caption without its markup ("R<sub>c</sub> gevels" -> "Rc gevels").
std::string PlainCaption(std::string_view caption);

}  // namespace ravelo
