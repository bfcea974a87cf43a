/*
 * Describes each input measure once in a compile-time table row: its storage key, callbacks for
 * the options offered and all options by the current choices, a setter, an optional recalculation
 * and follow-ups, a cost link and an optimiser role. WellFormed checks the table at compile time,
 * and MakeGrid lays the visible rows out under section headings. The screen reads options and
 * texts through these rows. ApplyMeasureChoice and ApplyOwnValue validate a choice, store any own
 * value and then run setter, update and follow-ups in that order. Geometry cells map to area
 * getter/setter pointers, and an edit is written to every package.
 */
#include "project/input_choices.h"

#include <array>
#include <cmath>

#include "core/format_settings.h"
#include "core/text.h"
#include "project/ravelo_project.h"

namespace ravelo {

namespace {

using M = TMeasure;
using O = TOwnValueList;
using K = TKey;
using TChoices = TPackageChoices;

// ---------------------------------------------------------------------------------------------
// What the rows need to know

template <TCatalogue (*Catalogue)()>
TCatalogue Always(const TChoices&) {
    // Wraps a catalogue function that ignores the current choices, so it fits the Offered and All
    // callback signature.
    return Catalogue();
}
// Only the first kTapWaterChoosable entries can be picked, while All keeps the full list so tap
// water that follows the heat generation still has a text to show.
TCatalogue ChoosableTapWater(const TChoices&) { return TapWaterOptions().first(kTapWaterChoosable); }
TCatalogue VariantsOfSystem(const TChoices& c) { return VentilationVariantOptions(c.Index(K::VentSysteemIdx)); }
TCatalogue CoolingOfGeneration(const TChoices& c) { return CoolingOptions(c.Index(K::Opwekking)); }

// Heat generation 0 is the one the tap-water lock message calls the combination boiler;
// ventilation system 1 is the balanced one named in the heat-recovery lock.
bool WithCombinationBoiler(const TChoices& c) { return c.Index(K::Opwekking) == 0; }
bool WithBalancedVentilation(const TChoices& c) { return c.Index(K::VentSysteemIdx) == 1; }

// Adapts a member setter to the free-function signature of a row's Set column.
template <void (TRaveloProject::*Setter)(int, int)>
void Call(TRaveloProject& project, int i, int Idx) {
    (project.*Setter)(i, Idx);
}

// The line of the list is stored beside the kind it gives the model.
void SetCoolingLine(TRaveloProject& project, int i, int Idx) {
    // The line is looked up in the cooling catalogue of the current heat generation. Its Value is
    // the kind passed to SetKoeling, with 0 when i is past the list, while i itself is stored
    // under KoelingIndex for the row to show.
    const std::optional<TCatalogueOption> line = OptionAt(CoolingOptions(project.GetVerwarmingBron(Idx)), i);
    project.SetKoeling(line ? static_cast<int>(line->Value) : 0, Idx);
    project.SetIndexValue(K::KoelingIndex, i, Idx);
}

// A heat generation brings the tap water of the same source (heat pump, district heating or
// micro-CHP) and no cooling; a ventilation system its first variant, natural supply no heat recovery.
void AfterHeatGeneration(TRaveloProject& project, int i, int Idx) {
    // Both the cooling kind and its line are reset, because the cooling catalogue depends on the
    // heat generation just chosen.
    project.SetKoeling(0, Idx);
    project.SetIndexValue(K::KoelingIndex, 0, Idx);
    // Generation 0 keeps tap water 0; any other maps to tap water i + 2. For example, generation 1
    // selects tap water 3.
    project.SetTapWater(i == 0 ? 0 : i + 2, Idx);
}
void AfterVentilationSystem(TRaveloProject& project, int i, int Idx) {
    // Any system resets the variant to 0, because VariantsOfSystem changes with the system; only
    // system 0 also zeroes heat recovery.
    project.SetVentType(0, Idx);
    if (i == 0) project.SetVentRendement(0, Idx);
}

template <const TCostBlock& Block>
std::optional<TCostBlock> Rows(const TChoices&) {
    // Gives the same fixed cost block whatever the choices.
    return Block;
}
// Natural supply and balanced ventilation have a block each; another system has no price.
std::optional<TCostBlock> VentilationRows(const TChoices& c) {
    switch (c.Index(K::VentSysteemIdx)) {
        case 0: return kVentilatieCRows;
        case 1: return kVentilatieDRows;
        default: return std::nullopt;
    }
}

using P = TPakketKosten;

using S = TGridSection;
using R = TOptimiserRole;

// Shared by the four Rc rows.
constexpr std::string_view kRcUnit = "[m²·K/W]";

constexpr TListingState kPerVentilationSystem[] = {
    {"bij Natuurlijke ventilatie (type C)", 0, 0},
    {"bij Gebalanceerde ventilatie (Type D)", 1, 0},
};
constexpr TListingState kPerHeatGeneration[] = {
    {"bij HR-combiketel of Micro-WKK", 1, 0},
    {"bij Warmtepomp (bodem als bron)", 1, 1},
    {"bij Externe warmtelevering", 1, 2},
};

// Row order matters. Visible rows must be grouped by section in ascending order for WellFormed and
// MakeGrid, and it fixes their order on the grid; the hidden door row may sit anywhere.
constexpr std::array<TMeasureRow, kMeasureCount> kMeasureRows{{
    {.Measure = M::Orientatie, .Section = S::Bouwkundig, .Caption = "Oriëntatie voorgevel", .Key = K::Orientatie,
     .TemplateDefault = 0, .Offered = Always<OrientationOptions>, .All = Always<OrientationOptions>,
     .Set = Call<&TRaveloProject::SetOrientatie>, .Optimiser = R::NotVaried},
    {.Measure = M::RcGevel, .Section = S::Bouwkundig, .Caption = "R<sub>c</sub> gevels", .Unit = kRcUnit,
     .Key = K::RcGevelIdx, .OwnValue = O::RcGevel, .OwnValuePricedAs = 3, .TemplateDefault = 0,
     .Offered = Always<RcOptions>, .All = Always<RcOptions>, .Set = Call<&TRaveloProject::SetRcGevel>,
     .Cost = TCostLink{&P::Gevel, K::RcGevelIdx, Rows<kGevelRows>, TCostArea::Facade}, .Optimiser = R::Leaf},
    {.Measure = M::RcVloer, .Section = S::Bouwkundig, .Caption = "R<sub>c</sub> begane grondvloer", .Unit = kRcUnit,
     .Key = K::RcVloerIdx, .OwnValue = O::RcVloer, .OwnValuePricedAs = 3, .TemplateDefault = 0,
     .Offered = Always<RcOptions>, .All = Always<RcOptions>, .Set = Call<&TRaveloProject::SetRcVloer>,
     .Cost = TCostLink{&P::Vloer, K::RcVloerIdx, Rows<kVloerRows>, TCostArea::GroundFloor}, .Optimiser = R::Leaf},
    {.Measure = M::RcDak, .Section = S::Bouwkundig, .Caption = "R<sub>c</sub> dak", .Unit = kRcUnit,
     .Key = K::RcDakIdx, .OwnValue = O::RcDak, .OwnValuePricedAs = 3, .TemplateDefault = 0,
     .Offered = Always<RcOptions>, .All = Always<RcOptions>, .Set = Call<&TRaveloProject::SetRcDak>,
     .Cost = TCostLink{&P::Dak, K::RcDakIdx, Rows<kDakRows>, TCostArea::Roof}, .Optimiser = R::Leaf},
    {.Measure = M::Beglazing, .Section = S::Bouwkundig, .Caption = "U<sub>w</sub> ramen", .Unit = "[W/m²·K]",
     .Key = K::BeglazingIdx, .OwnValue = O::Beglazing, .OwnValuePricedAs = 3, .TemplateDefault = 0,
     .Offered = Always<WindowUOptions>, .All = Always<WindowUOptions>, .Set = Call<&TRaveloProject::SetGlasU>,
     .Cost = TCostLink{&P::Beglazing, K::BeglazingIdx, Rows<kGlasRows>, TCostArea::Windows}, .Optimiser = R::Leaf},
    {.Measure = M::Zonwering, .Section = S::Bouwkundig, .Caption = "Buitenzonwering", .Key = K::ZonweringIdx,
     .TemplateDefault = 1, .Offered = Always<PresenceOptions>, .All = Always<PresenceOptions>,
     .Set = Call<&TRaveloProject::SetZonwering>,
     .Cost = TCostLink{&P::Zonwering, K::ZonweringIdx, Rows<kZonweringRows>, TCostArea::FacadeWindows},
     .Optimiser = R::Leaf},
    {.Measure = M::Thermisch, .Section = S::Bouwkundig, .Caption = "Thermische capaciteit", .Key = K::ThermoIdx,
     .TemplateDefault = 0, .Offered = Always<ThermalMassOptions>, .All = Always<ThermalMassOptions>,
     .Set = Call<&TRaveloProject::SetThermisch>, .Optimiser = R::Leaf},
    {.Measure = M::Detaillering, .Section = S::Bouwkundig, .Caption = "Detaillering", .Key = K::WarmteverliesIdx,
     .TemplateDefault = 0, .Offered = Always<DetailingOptions>, .All = Always<DetailingOptions>,
     .Set = Call<&TRaveloProject::SetWarmteVerlies>, .Optimiser = R::Leaf},
    {.Measure = M::Verwarming, .Section = S::Installaties, .Caption = "Verwarming", .Key = K::Opwekking,
     .TemplateDefault = 0, .Offered = Always<HeatGenerationOptions>, .All = Always<HeatGenerationOptions>,
     .Set = Call<&TRaveloProject::SetVerwarmingBron>, .Update = &TRaveloProject::UpdateVerwarming,
     .FollowUps = AfterHeatGeneration, .Cost = TCostLink{&P::Verwarming, K::Opwekking, Rows<kKetelRows>},
     .Optimiser = R::Outer},
    {.Measure = M::Afgifte, .Section = S::Installaties, .Caption = "Afgiftesysteem", .Key = K::AfgifteIdx,
     .TemplateDefault = 0, .Offered = Always<HeatEmissionOptions>, .All = Always<HeatEmissionOptions>,
     .Set = Call<&TRaveloProject::SetVerwarmingAfgifte>, .Update = &TRaveloProject::UpdateVerwarming,
     .Cost = TCostLink{&P::Afgifte, K::AfgifteIdx, Rows<kAfgifteRows>}, .Optimiser = R::Group},
    {.Measure = M::Tapwater, .Section = S::Installaties, .Caption = "Warm tapwater", .Key = K::TapwaterIdx,
     .TemplateDefault = 1, .Offered = ChoosableTapWater, .All = Always<TapWaterOptions>,
     .Editable = WithCombinationBoiler,
     .Locked = "Warm tapwater volgt de verwarming en is alleen te kiezen bij een HR-combiketel.",
     .Set = Call<&TRaveloProject::SetTapWater>, .Cost = TCostLink{&P::Tapwater, K::TapwaterIdx, Rows<kTapwaterRows>},
     .Optimiser = R::Free,
     .Note = "te kiezen bij een HR-combiketel; bij een andere verwarming volgt het tapwater die"},
    {.Measure = M::DoucheWTW, .Section = S::Installaties, .Caption = "Douche WTW", .Key = K::DoucheWTWIdx,
     .TemplateDefault = 1, .Offered = Always<PresenceOptions>, .All = Always<PresenceOptions>,
     .Set = Call<&TRaveloProject::SetDoucheWTW>, .Cost = TCostLink{&P::DoucheWTW, K::DoucheWTWIdx, Rows<kDoucheWTWRows>},
     .Optimiser = R::Free},
    {.Measure = M::Ventilatie, .Section = S::Installaties, .Caption = "Ventilatie", .Key = K::VentSysteemIdx,
     .TemplateDefault = 1, .Offered = Always<VentilationSystemOptions>, .All = Always<VentilationSystemOptions>,
     .Set = Call<&TRaveloProject::SetVentSysteem>, .FollowUps = AfterVentilationSystem, .Optimiser = R::Leaf},
    {.Measure = M::VentType, .Section = S::Installaties, .Caption = "Ventilatiesysteem", .Key = K::VentTypeIdx,
     .TemplateDefault = 0, .Offered = VariantsOfSystem, .All = VariantsOfSystem,
     .Set = Call<&TRaveloProject::SetVentType>, .Cost = TCostLink{&P::Ventilatie, K::VentTypeIdx, VentilationRows},
     .Optimiser = R::Leaf, .Listing = kPerVentilationSystem},
    {.Measure = M::Ventilator, .Section = S::Installaties, .Caption = "Ventilator", .Key = K::VentStroomIdx,
     .TemplateDefault = 0, .Offered = Always<FanOptions>, .All = Always<FanOptions>,
     .Set = Call<&TRaveloProject::SetVentStroom>, .Optimiser = R::Group},
    {.Measure = M::WTW, .Section = S::Installaties, .Caption = "Warmteterugwinning", .Key = K::VentRedementIdx,
     .OwnValue = O::WTWRendement, .TemplateDefault = 3, .Offered = Always<HeatRecoveryOptions>,
     .All = Always<HeatRecoveryOptions>, .Editable = WithBalancedVentilation,
     .Locked = "Warmteterugwinning is alleen te kiezen bij gebalanceerde ventilatie.",
     .Set = Call<&TRaveloProject::SetVentRendement>, .Optimiser = R::Leaf, .Note = "alleen bij gebalanceerde ventilatie"},
    {.Measure = M::Koeling, .Section = S::Installaties, .Caption = "Koeling", .Key = K::KoelingIndex,
     .TemplateDefault = 0, .Offered = CoolingOfGeneration, .All = CoolingOfGeneration, .Set = SetCoolingLine,
     .Cost = TCostLink{&P::Koeling, K::KoelingIdx, Rows<kKoelingRows>}, .Optimiser = R::Group,
     .Listing = kPerHeatGeneration},
    {.Measure = M::Zonneboiler, .Section = S::ZonneEnergie, .Caption = "Zonneboiler", .Key = K::ZonneboilerIdx,
     .TemplateDefault = 1, .Offered = Always<SolarWaterHeaterOptions>, .All = Always<SolarWaterHeaterOptions>,
     .Set = Call<&TRaveloProject::SetZonneBoilerSysteem>,
     .Cost = TCostLink{&P::Zonneboiler, K::ZonneboilerIdx, Rows<kZonneboilerRows>}, .Optimiser = R::Free},
    {.Measure = M::PV, .Section = S::ZonneEnergie, .Caption = "PV-panelen", .Key = K::PVSysteemIdx,
     .OwnValue = O::PV, .OwnValuePricedAs = 3, .TemplateDefault = 0, .Offered = Always<PhotovoltaicOptions>,
     .All = Always<PhotovoltaicOptions>, .Set = Call<&TRaveloProject::SetPV>,
     .Cost = TCostLink{&P::PVPanelen, K::PVSysteemIdx, Rows<kPVRows>}, .Optimiser = R::Free},
    {.Measure = M::Deuren, .Section = S::Hidden, .Caption = "Deuren", .Key = K::DeurenIdx, .TemplateDefault = 0,
     .Offered = Always<DoorOptions>, .All = Always<DoorOptions>, .Set = Call<&TRaveloProject::SetDeur>,
     .Optimiser = R::NotVaried, .Note = "niet op het invoerscherm"},
}};

// Every row says what the optimiser may do with it; a row on the screen sits in order of its
// section. (That each can be set is a test's: function pointers are no constant expressions under
// the sanitizers.)
constexpr bool WellFormed(std::span<const TMeasureRow> rows) {
    // Starting at Hidden lets the first visible section be any section; hidden rows are skipped
    // wherever they sit. For example, Bouwkundig, Installaties, Bouwkundig fails.
    TGridSection last = TGridSection::Hidden;
    for (const TMeasureRow& row : rows) {
        if (row.Optimiser == TOptimiserRole::Unset) return false;
        if (row.Section == TGridSection::Hidden) continue;
        if (row.Section < last) return false;
        last = row.Section;
    }
    return true;
}
// A malformed table stops compilation instead of failing at run time.
static_assert(WellFormed(kMeasureRows));

// Indexed by the TGridSection value, with the empty entry for Hidden.
constexpr std::string_view kSectionCaptions[] = {"", "Bouwkundig", "Installaties", "Zonne-energie"};

// Row 0 holds the column headings; then each section's heading and rows.
constexpr auto MakeGrid() {
    // Count starts at 1 because row 0 holds the column headings. Each change of section takes one
    // row for its heading. In this table Bouwkundig heads row 1 with rows 2–9, Installaties heads
    // 10 with rows 11–19, and Zonne-energie heads 20 with rows 21–22, so Count ends at 23.
    struct TGrid {
        std::array<int, kMeasureCount> Rows{};
        std::array<TGridHeading, 3> Headings{};
        int Count = 1;
    } grid;
    size_t headings = 0;
    TGridSection section = TGridSection::Hidden;
    for (size_t r = 0; r < kMeasureCount; ++r) {
        const TMeasureRow& row = kMeasureRows[r];
        // Hidden rows keep grid row 0, which no visible row or heading uses.
        if (row.Section == TGridSection::Hidden) continue;
        if (row.Section != section) {
            section = row.Section;
            // Because WellFormed keeps each section contiguous, there is at most one heading per
            // visible section, which is three here; an extra write past the array would fail the
            // constexpr evaluation.
            grid.Headings[headings++] = {section, kSectionCaptions[size_t(section)], grid.Count++};
        }
        grid.Rows[r] = grid.Count++;
    }
    return grid;
}
constexpr auto kGrid = MakeGrid();

}  // namespace

std::span<const TMeasureRow> MeasureRows() { return kMeasureRows; }

// The row must be an element of kMeasureRows, as handed out by MeasureRows, because its index is
// taken by pointer difference; a hidden row gives 0.
int GridRow(const TMeasureRow& row) { return kGrid.Rows[size_t(&row - kMeasureRows.data())]; }
int GridRowCount() { return kGrid.Count; }
std::span<const TGridHeading> GridHeadings() { return kGrid.Headings; }

const TMeasureRow* MeasureAtGridRow(int gridRow) {
    // The gridRow > 0 test keeps row 0 from matching hidden rows, which store 0. Heading rows and
    // numbers past the table give nullptr.
    for (size_t r = 0; r < kMeasureCount; ++r)
        if (gridRow > 0 && kGrid.Rows[r] == gridRow) return &kMeasureRows[r];
    return nullptr;
}

TCatalogue MeasureOptions(TMeasure measure, int ventilationSystem, int heatGeneration) {
    // Only the two keys that the All callbacks read are set, enough to list a measure's options
    // without a project.
    TChoices state;
    state.Set(K::VentSysteemIdx, ventilationSystem);
    state.Set(K::Opwekking, heatGeneration);
    return MeasureRowOf(measure).All(state);
}

const TMeasureRow& MeasureRowOf(TMeasure measure) {
    for (const TMeasureRow& row : kMeasureRows)
        if (row.Measure == measure) return row;
    // An unknown measure is a programming error, not a user choice.
    throw EAssertionFailed("Onbekende maatregel");
}

const TMeasureRow* FindMeasureRow(std::string_view key) {
    for (const TMeasureRow& row : kMeasureRows)
        if (SameTextNoCase(KeyName(row.Key), key)) return &row;
    return nullptr;
}

std::vector<std::string> OfferedOptions(const TRaveloProject& project, const TMeasureRow& row, int Idx) {
    std::vector<std::string> texts;
    const TCatalogue catalogue = row.Offered(project.Choices(Idx));
    for (size_t i = 0; i < catalogue.size(); ++i)
        texts.push_back(row.OwnValue ? project.OptionText(*row.OwnValue, int(i), Idx) : std::string(catalogue[i].Text));
    return texts;
}

int ShownOption(const TRaveloProject& project, const TMeasureRow& row, int Idx) {
    // This is the stored index as is; it is not checked against the catalogue.
    return project.GetIndexValue(row.Key, Idx);
}

std::string ShownText(const TRaveloProject& project, const TMeasureRow& row, int Idx) {
    const int i = ShownOption(project, row, Idx);
    if (row.OwnValue) return project.OptionText(*row.OwnValue, i, Idx);
    // All is used instead of Offered, so a stored option outside the choosable range still gets
    // its text; an index past the list gives an empty string.
    const std::optional<TCatalogueOption> option = OptionAt(row.All(project.Choices(Idx)), i);
    return option ? std::string(option->Text) : std::string();
}

std::optional<double> StoredOwnValue(const TRaveloProject& project, const TMeasureRow& row, int Idx) {
    if (!row.OwnValue) return std::nullopt;
    const double stored = project.GetFloatIndexValue(OwnValueInfo(*row.OwnValue).ValueKey, Idx);
    // -1.0 in storage means no own value has been stored.
    return stored != -1.0 ? std::optional<double>(stored) : std::nullopt;
}

bool CanEditMeasure(const TRaveloProject& project, const TMeasureRow& row, int Idx) {
    // A row without an Editable callback is always editable.
    return !row.Editable || row.Editable(project.Choices(Idx));
}

namespace {

// The choice as the screen makes it, whatever the row shows now.
void Apply(TRaveloProject& project, const TMeasureRow& row, int i, int Idx, std::optional<double> ownValue) {
    const TChoices choices = project.Choices(Idx);
    // Validation uses Offered, not All. For example, with four options offered, i = 4 is rejected
    // with "kies 0 tot en met 3".
    const TCatalogue catalogue = row.Offered(choices);
    if (!OptionAt(catalogue, i))
        throw EChoiceError(Format("%s: optie %d bestaat niet (kies 0 tot en met %d).", PlainCaption(row.Caption).c_str(),
                                  i, int(catalogue.size()) - 1));
    if (row.Editable && !row.Editable(choices)) throw EChoiceError(std::string(row.Locked));
    // An own value is kept while another option is chosen, for a return to "Eigen waarde"; chosen
    // without one (and none stored), it is the first option's value.
    if (row.OwnValue && i == kOwnValueOption) {
        const TOwnValueInfo& info = OwnValueInfo(*row.OwnValue);
        // An own value comes from the argument, else from storage, else from the first option of
        // the list.
        const double own = ownValue ? *ownValue : StoredOwnValue(project, row, Idx).value_or(info.Options[0].Value);
        project.SetFloatIndexValue(info.ValueKey, Idx, own);
    }
    // The setter runs before Update and FollowUps, so those see the new index. A heat generation
    // thus recalculates heating before AfterHeatGeneration resets cooling and tap water.
    row.Set(project, i, Idx);
    if (row.Update) (project.*row.Update)(Idx);
    if (row.FollowUps) row.FollowUps(project, i, Idx);
}

}  // namespace

bool IsShownChoice(const TRaveloProject& project, const TMeasureRow& row, int i, int Idx,
                   std::optional<double> ownValue) {
    // The index must match; for the own-value option a given value must also equal the stored one,
    // and with no stored value that comparison fails.
    if (ShownOption(project, row, Idx) != i) return false;
    if (!row.OwnValue || i != kOwnValueOption || !ownValue) return true;
    return StoredOwnValue(project, row, Idx) == ownValue;
}

bool ApplyMeasureChoice(TRaveloProject& project, const TMeasureRow& row, int i, int Idx,
                        std::optional<double> ownValue) {
    // Returns whether anything changed; an unchanged choice never reaches the setter.
    if (IsShownChoice(project, row, i, Idx, ownValue)) return false;
    Apply(project, row, i, Idx, ownValue);
    return true;
}

bool ApplyOwnValue(TRaveloProject& project, TOwnValueList list, double value, int Idx) {
    const TOwnValueInfo& info = OwnValueInfo(list);
    // The dialog's range, with room for the rounding of a typed number.
    constexpr double kSlack = 1e-9;
    // The negated test also rejects NaN, since every comparison with NaN is false.
    if (!(value >= info.Minimum - kSlack && value <= info.Maximum + kSlack))
        throw EChoiceError(Format("%s: %s ligt buiten %s tot en met %s.", std::string(KeyName(info.ValueKey)).c_str(),
                                  FloatToStrGeneral(value).c_str(), FloatToStrGeneral(info.Minimum).c_str(),
                                  FloatToStrGeneral(info.Maximum).c_str()));
    // An exact match leaves the project untouched and reports no change.
    if (project.GetFloatIndexValue(info.ValueKey, Idx) == value) return false;
    project.SetFloatIndexValue(info.ValueKey, Idx, value);
    // If the row is on another option, the value is only stored for a later return to the own
    // value. Otherwise every row using this list is re-applied so its setter picks up the new
    // number.
    if (project.GetIndexValue(info.IndexKey, Idx) != kOwnValueOption) return true;
    for (const TMeasureRow& row : kMeasureRows)
        if (row.OwnValue == list) Apply(project, row, kOwnValueOption, Idx, value);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Geometry

namespace {

using G = TGeometry;

// Ordered as TGeometry, because ApplyGeometryEdit takes a cell's name by indexing this array with
// the enum value.
constexpr std::array<TGeometryCell, 14> kGeometryCells{{
    {G::GebruiksOpp, "GebruiksOpp", "Gebruiksoppervlakte", 1, 1},
    {G::GrondVloerOpp, "GrondVloerOpp", "Begane grondvloer", 2, 1},
    {G::DakOpp, "DakOpp", "Dak", 3, 1},
    {G::VoorgevelOpp, "VoorgevelOpp", "Voorgevel", 4, 1},
    {G::AchtergevelOpp, "AchtergevelOpp", "Achtergevel", 5, 1},
    {G::LinkergevelOpp, "LinkergevelOpp", "Linker zijgevel", 6, 1},
    {G::RechtergevelOpp, "RechtergevelOpp", "Rechter zijgevel", 7, 1},
    {G::RamenVoorGevel, "RamenVoorGevel", "Ramen voorgevel", 1, 3},
    {G::RamenAchterGevel, "RamenAchterGevel", "Ramen achtergevel", 2, 3},
    {G::RamenLinksGevel, "RamenLinksGevel", "Ramen linker zijgevel", 3, 3},
    {G::RamenRechtsGevel, "RamenRechtsGevel", "Ramen rechter zijgevel", 4, 3},
    {G::RamenDak, "RamenDak", "Ramen dak", 5, 3},
    {G::DeurenOpp, "DeurenOpp", "Deuren", 6, 3},
    {G::AantalWoningen, "AantalWoningen", "Aantal woningen", 7, 3},
}};

using TAreaSetter = void (TRaveloProject::*)(int, double);
using TAreaGetter = double (TRaveloProject::*)(int) const;

// Pairs the read and write of one area so a grid edit and its display go through the same part.
struct TAreaAccess {
    TAreaGetter Get;
    TAreaSetter Set;
};

// Indexed by TGeometry; the number of dwellings has its own road.
constexpr TAreaAccess kAreaAccess[] = {
    {&TRaveloProject::GetAg, &TRaveloProject::SetGebruiksOpp},
    {&TRaveloProject::GetGrondVloerOpp, &TRaveloProject::SetGrondVloerOpp},
    {&TRaveloProject::GetDakOpp, &TRaveloProject::SetDakOpp},
    {&TRaveloProject::GetVoorgevelDichteDelen, &TRaveloProject::SetVoorgevelOpp},
    {&TRaveloProject::GetAchtergevelDichteDelen, &TRaveloProject::SetAchtergevelOpp},
    {&TRaveloProject::GetLinkergevelDichteDelen, &TRaveloProject::SetLinkergevelOpp},
    {&TRaveloProject::GetRechtergevelDichteDelen, &TRaveloProject::SetRechtergevelOpp},
    {&TRaveloProject::GetRamenVoorGevel, &TRaveloProject::SetRamenVoorGevel},
    {&TRaveloProject::GetRamenAchterGevel, &TRaveloProject::SetRamenAchterGevel},
    {&TRaveloProject::GetRamenLinksGevel, &TRaveloProject::SetRamenLinksGevel},
    {&TRaveloProject::GetRamenRechtsGevel, &TRaveloProject::SetRamenRechtsGevel},
    {&TRaveloProject::GetRamenDak, &TRaveloProject::SetRamenDak},
    {&TRaveloProject::GetDeurenOpp, &TRaveloProject::SetDeurenOpp},
};

// The range of the grid's number editors; a negative area means nothing.
constexpr double kMaxGeometry = 99999;

}  // namespace

// The cells in TGeometry order, for building the geometry grid.
std::span<const TGeometryCell> GeometryCells() { return kGeometryCells; }

const TGeometryCell* FindGeometryCell(std::string_view name) {
    // Names match case-insensitively.
    for (const TGeometryCell& cell : kGeometryCells)
        if (SameTextNoCase(cell.Name, name)) return &cell;
    return nullptr;
}

double GeometryValue(const TRaveloProject& project, TGeometry cell, int Idx) {
    // The number of dwellings is handled before indexing kAreaAccess, which has no entry for it.
    if (cell == G::AantalWoningen) return project.GetAantalWoningen(Idx);
    const TAreaGetter get = kAreaAccess[static_cast<size_t>(cell)].Get;
    return (project.*get)(Idx);
}

bool CanEditGeometry(const TRaveloProject& project, TGeometry cell) {
    if (!project.GetEditable()) return false;
    // Editing needs the project's geometry editing on; the number of dwellings also needs the
    // reference package to be a dwelling building.
    return cell != G::AantalWoningen || project.isWoongebouw(kReferencePackage);
}

bool ApplyGeometryEdit(TRaveloProject& project, TGeometry cell, double value) {
    // The message says which condition failed: the dwelling-building rule only when geometry
    // editing is on, otherwise the general lock.
    if (!CanEditGeometry(project, cell))
        throw EChoiceError(cell == G::AantalWoningen && project.GetEditable()
                               ? "Het aantal woningen is alleen aan te passen bij een woongebouw."
                               : "De geometrie is alleen aan te passen met \"Aanpassen geometrie\" aan.");
    // The negated test also rejects NaN, and the limits match kMaxGeometry and the text.
    if (!(value >= 0 && value <= kMaxGeometry))
        throw EChoiceError(Format("%s: %s ligt buiten 0 tot en met 99999.", kGeometryCells[size_t(cell)].Name.data(),
                                  FloatToStrGeneral(value).c_str()));
    // For example, 2.5 and 0 are both rejected.
    if (cell == G::AantalWoningen && (value < 1 || value != std::floor(value)))
        throw EChoiceError("Het aantal woningen is een geheel getal vanaf 1.");
    // Without heated area there is no EPC to show.
    if (cell == G::GebruiksOpp && value <= 0)
        throw EChoiceError("De gebruiksoppervlakte moet groter zijn dan 0 m²: zonder verwarmde oppervlakte is er geen EPC.");
    // Nothing changes only when both packages already hold the value, so a cell where they differ
    // is realigned.
    if (GeometryValue(project, cell, kReferencePackage) == value && GeometryValue(project, cell, kChoicePackage) == value)
        return false;
    if (cell != G::AantalWoningen) {
        const TAreaSetter set = kAreaAccess[static_cast<size_t>(cell)].Set;
        // Every package gets the same area.
        for (int p = 0; p < kPackageCount; ++p) (project.*set)(p, value);
        return true;
    }
    // All packages get the new count first. Then both solar-driven choices are re-applied per
    // package with their stored options, so their sizing follows the new count.
    for (int p = 0; p < kPackageCount; ++p) project.SetAantalWoningen(static_cast<int>(value), p);
    for (int p = 0; p < kPackageCount; ++p) {
        project.SetZonneBoilerSysteem(project.GetZonneBoilerSysteem(p), p);
        project.SetPV(project.GetPV(p), p);
    }
    return true;
}

std::string PlainCaption(std::string_view caption) {
    // Drops every character from '<' through the matching '>', both included. For example,
    // "R<sub>c</sub> gevels" becomes "Rc gevels".
    std::string plain;
    bool inTag = false;
    for (char c : caption) {
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

}  // namespace ravelo
