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
    return Catalogue();
}
TCatalogue ChoosableTapWater(const TChoices&) { return TapWaterOptions().first(kTapWaterChoosable); }
TCatalogue VariantsOfSystem(const TChoices& c) { return VentilationVariantOptions(c.Index(K::VentSysteemIdx)); }
TCatalogue CoolingOfGeneration(const TChoices& c) { return CoolingOptions(c.Index(K::Opwekking)); }

bool WithCombinationBoiler(const TChoices& c) { return c.Index(K::Opwekking) == 0; }
bool WithBalancedVentilation(const TChoices& c) { return c.Index(K::VentSysteemIdx) == 1; }

template <void (TRaveloProject::*Setter)(int, int)>
void Call(TRaveloProject& project, int i, int Idx) {
    (project.*Setter)(i, Idx);
}

// The line of the list is stored beside the kind it gives the model.
void SetCoolingLine(TRaveloProject& project, int i, int Idx) {
    const std::optional<TCatalogueOption> line = OptionAt(CoolingOptions(project.GetVerwarmingBron(Idx)), i);
    project.SetKoeling(line ? static_cast<int>(line->Value) : 0, Idx);
    project.SetIndexValue(K::KoelingIndex, i, Idx);
}

// A heat generation brings the tap water of the same source (heat pump, district heating or
// micro-CHP) and no cooling; a ventilation system its first variant, natural supply no heat recovery.
void AfterHeatGeneration(TRaveloProject& project, int i, int Idx) {
    project.SetKoeling(0, Idx);
    project.SetIndexValue(K::KoelingIndex, 0, Idx);
    project.SetTapWater(i == 0 ? 0 : i + 2, Idx);
}
void AfterVentilationSystem(TRaveloProject& project, int i, int Idx) {
    project.SetVentType(0, Idx);
    if (i == 0) project.SetVentRendement(0, Idx);
}

template <const TCostBlock& Block>
std::optional<TCostBlock> Rows(const TChoices&) {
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
constexpr std::nullopt_t kNoOwnValue = std::nullopt;
constexpr std::nullopt_t kNoPrice = std::nullopt;

const std::array<TMeasureRow, 20> kMeasureRows{{
    {M::Orientatie, 2, "Oriëntatie voorgevel", K::Orientatie, kNoOwnValue, 0, Always<OrientationOptions>,
     Always<OrientationOptions>, nullptr, {}, Call<&TRaveloProject::SetOrientatie>, nullptr, nullptr, kNoPrice},
    {M::RcGevel, 3, "R<sub>c</sub> gevels", K::RcGevelIdx, O::RcGevel, 0, Always<RcOptions>, Always<RcOptions>, nullptr,
     {}, Call<&TRaveloProject::SetRcGevel>, nullptr, nullptr, TCostLink{&P::Gevel, K::RcGevelIdx, Rows<kGevelRows>, TCostArea::Facade}},
    {M::RcVloer, 4, "R<sub>c</sub> begane grondvloer", K::RcVloerIdx, O::RcVloer, 0, Always<RcOptions>,
     Always<RcOptions>, nullptr, {}, Call<&TRaveloProject::SetRcVloer>, nullptr, nullptr,
     TCostLink{&P::Vloer, K::RcVloerIdx, Rows<kVloerRows>, TCostArea::GroundFloor}},
    {M::RcDak, 5, "R<sub>c</sub> dak", K::RcDakIdx, O::RcDak, 0, Always<RcOptions>, Always<RcOptions>, nullptr, {},
     Call<&TRaveloProject::SetRcDak>, nullptr, nullptr, TCostLink{&P::Dak, K::RcDakIdx, Rows<kDakRows>, TCostArea::Roof}},
    {M::Beglazing, 6, "U<sub>w</sub> ramen", K::BeglazingIdx, O::Beglazing, 0, Always<WindowUOptions>,
     Always<WindowUOptions>, nullptr, {}, Call<&TRaveloProject::SetGlasU>, nullptr, nullptr,
     TCostLink{&P::Beglazing, K::BeglazingIdx, Rows<kGlasRows>, TCostArea::Windows}},
    {M::Zonwering, 7, "Buitenzonwering", K::ZonweringIdx, kNoOwnValue, 1, Always<PresenceOptions>,
     Always<PresenceOptions>, nullptr, {}, Call<&TRaveloProject::SetZonwering>, nullptr, nullptr,
     TCostLink{&P::Zonwering, K::ZonweringIdx, Rows<kZonweringRows>, TCostArea::FacadeWindows}},
    {M::Thermisch, 8, "Thermische capaciteit", K::ThermoIdx, kNoOwnValue, 0, Always<ThermalMassOptions>,
     Always<ThermalMassOptions>, nullptr, {}, Call<&TRaveloProject::SetThermisch>, nullptr, nullptr, kNoPrice},
    {M::Detaillering, 9, "Detaillering", K::WarmteverliesIdx, kNoOwnValue, 0, Always<DetailingOptions>,
     Always<DetailingOptions>, nullptr, {}, Call<&TRaveloProject::SetWarmteVerlies>, nullptr, nullptr, kNoPrice},
    {M::Verwarming, 11, "Verwarming", K::Opwekking, kNoOwnValue, 0, Always<HeatGenerationOptions>,
     Always<HeatGenerationOptions>, nullptr, {}, Call<&TRaveloProject::SetVerwarmingBron>, &TRaveloProject::UpdateVerwarming,
     AfterHeatGeneration,
     TCostLink{&P::Verwarming, K::Opwekking, Rows<kKetelRows>}},
    {M::Afgifte, 12, "Afgiftesysteem", K::AfgifteIdx, kNoOwnValue, 0, Always<HeatEmissionOptions>,
     Always<HeatEmissionOptions>, nullptr, {}, Call<&TRaveloProject::SetVerwarmingAfgifte>, &TRaveloProject::UpdateVerwarming,
     nullptr,
     TCostLink{&P::Afgifte, K::AfgifteIdx, Rows<kAfgifteRows>}},
    {M::Tapwater, 13, "Warm tapwater", K::TapwaterIdx, kNoOwnValue, 1, ChoosableTapWater, Always<TapWaterOptions>,
     WithCombinationBoiler, "Warm tapwater volgt de verwarming en is alleen te kiezen bij een HR-combiketel.",
     Call<&TRaveloProject::SetTapWater>, nullptr, nullptr, TCostLink{&P::Tapwater, K::TapwaterIdx, Rows<kTapwaterRows>}},
    {M::DoucheWTW, 14, "Douche WTW", K::DoucheWTWIdx, kNoOwnValue, 1, Always<PresenceOptions>,
     Always<PresenceOptions>, nullptr, {}, Call<&TRaveloProject::SetDoucheWTW>, nullptr, nullptr,
     TCostLink{&P::DoucheWTW, K::DoucheWTWIdx, Rows<kDoucheWTWRows>}},
    {M::Ventilatie, 15, "Ventilatie", K::VentSysteemIdx, kNoOwnValue, 1, Always<VentilationSystemOptions>,
     Always<VentilationSystemOptions>, nullptr, {}, Call<&TRaveloProject::SetVentSysteem>, nullptr, AfterVentilationSystem,
     kNoPrice},
    {M::VentType, 16, "Ventilatiesysteem", K::VentTypeIdx, kNoOwnValue, 0, VariantsOfSystem, VariantsOfSystem,
     nullptr, {}, Call<&TRaveloProject::SetVentType>, nullptr, nullptr,
     TCostLink{&P::Ventilatie, K::VentTypeIdx, VentilationRows}},
    {M::Ventilator, 17, "Ventilator", K::VentStroomIdx, kNoOwnValue, 0, Always<FanOptions>, Always<FanOptions>,
     nullptr, {}, Call<&TRaveloProject::SetVentStroom>, nullptr, nullptr, kNoPrice},
    {M::WTW, 18, "Warmteterugwinning", K::VentRedementIdx, O::WTWRendement, 3, Always<HeatRecoveryOptions>,
     Always<HeatRecoveryOptions>, WithBalancedVentilation,
     "Warmteterugwinning is alleen te kiezen bij gebalanceerde ventilatie.", Call<&TRaveloProject::SetVentRendement>, nullptr,
     nullptr, kNoPrice},
    {M::Koeling, 19, "Koeling", K::KoelingIndex, kNoOwnValue, 0, CoolingOfGeneration, CoolingOfGeneration, nullptr,
     {}, SetCoolingLine, nullptr, nullptr, TCostLink{&P::Koeling, K::KoelingIdx, Rows<kKoelingRows>}},
    {M::Zonneboiler, 21, "Zonneboiler", K::ZonneboilerIdx, kNoOwnValue, 1, Always<SolarWaterHeaterOptions>,
     Always<SolarWaterHeaterOptions>, nullptr, {}, Call<&TRaveloProject::SetZonneBoilerSysteem>, nullptr, nullptr,
     TCostLink{&P::Zonneboiler, K::ZonneboilerIdx, Rows<kZonneboilerRows>}},
    {M::PV, 22, "PV-panelen", K::PVSysteemIdx, O::PV, 0, Always<PhotovoltaicOptions>, Always<PhotovoltaicOptions>,
     nullptr, {}, Call<&TRaveloProject::SetPV>, nullptr, nullptr, TCostLink{&P::PVPanelen, K::PVSysteemIdx, Rows<kPVRows>}},
    {M::Deuren, 0, "Deuren", K::DeurenIdx, kNoOwnValue, 0, Always<DoorOptions>, Always<DoorOptions>, nullptr, {},
     Call<&TRaveloProject::SetDeur>, nullptr, nullptr, kNoPrice},
}};

}  // namespace

std::span<const TMeasureRow> MeasureRows() { return kMeasureRows; }

TCatalogue MeasureOptions(TMeasure measure, int ventilationSystem, int heatGeneration) {
    TChoices state;
    state.Set(K::VentSysteemIdx, ventilationSystem);
    state.Set(K::Opwekking, heatGeneration);
    return MeasureRowOf(measure).All(state);
}

const TMeasureRow& MeasureRowOf(TMeasure measure) {
    for (const TMeasureRow& row : kMeasureRows)
        if (row.Measure == measure) return row;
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
    return project.GetIndexValue(row.Key, Idx);
}

std::string ShownText(const TRaveloProject& project, const TMeasureRow& row, int Idx) {
    const int i = ShownOption(project, row, Idx);
    if (row.OwnValue) return project.OptionText(*row.OwnValue, i, Idx);
    const std::optional<TCatalogueOption> option = OptionAt(row.All(project.Choices(Idx)), i);
    return option ? std::string(option->Text) : std::string();
}

std::optional<double> StoredOwnValue(const TRaveloProject& project, const TMeasureRow& row, int Idx) {
    if (!row.OwnValue) return std::nullopt;
    const double stored = project.GetFloatIndexValue(OwnValueInfo(*row.OwnValue).ValueKey, Idx);
    return stored != -1.0 ? std::optional<double>(stored) : std::nullopt;
}

bool CanEditMeasure(const TRaveloProject& project, const TMeasureRow& row, int Idx) {
    return !row.Editable || row.Editable(project.Choices(Idx));
}

void ApplyMeasureChoice(TRaveloProject& project, const TMeasureRow& row, int i, int Idx,
                        std::optional<double> ownValue) {
    const TChoices choices = project.Choices(Idx);
    const TCatalogue catalogue = row.Offered(choices);
    if (!OptionAt(catalogue, i))
        throw EChoiceError(Format("%s: optie %d bestaat niet (kies 0 tot en met %d).", PlainCaption(row.Caption).c_str(),
                                  i, int(catalogue.size()) - 1));
    if (row.Editable && !row.Editable(choices)) throw EChoiceError(std::string(row.Locked));
    if (row.OwnValue) {
        const TOwnValueInfo& info = OwnValueInfo(*row.OwnValue);
        // The own-value dialog, cancelled, leaves the value of the first option.
        const double stored = i != kOwnValueOption ? -1.0 : ownValue ? *ownValue : info.Options[0].Value;
        project.SetFloatIndexValue(info.ValueKey, Idx, stored);
    }
    row.Set(project, i, Idx);
    if (row.Update) (project.*row.Update)(Idx);
    if (row.FollowUps) row.FollowUps(project, i, Idx);
}

void ApplyOwnValue(TRaveloProject& project, TOwnValueList list, double value, int Idx) {
    const TOwnValueInfo& info = OwnValueInfo(list);
    // The dialog's range, with room for the rounding of a typed number.
    constexpr double kSlack = 1e-9;
    if (!(value >= info.Minimum - kSlack && value <= info.Maximum + kSlack))
        throw EChoiceError(Format("%s: %s ligt buiten %s tot en met %s.", std::string(KeyName(info.ValueKey)).c_str(),
                                  FloatToStrGeneral(value).c_str(), FloatToStrGeneral(info.Minimum).c_str(),
                                  FloatToStrGeneral(info.Maximum).c_str()));
    project.SetFloatIndexValue(info.ValueKey, Idx, value);
    if (project.GetIndexValue(info.IndexKey, Idx) != kOwnValueOption) return;
    for (const TMeasureRow& row : kMeasureRows)
        if (row.OwnValue == list) ApplyMeasureChoice(project, row, kOwnValueOption, Idx, value);
}

// ---------------------------------------------------------------------------------------------
// Geometry

namespace {

using G = TGeometry;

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

std::span<const TGeometryCell> GeometryCells() { return kGeometryCells; }

const TGeometryCell* FindGeometryCell(std::string_view name) {
    for (const TGeometryCell& cell : kGeometryCells)
        if (SameTextNoCase(cell.Name, name)) return &cell;
    return nullptr;
}

double GeometryValue(const TRaveloProject& project, TGeometry cell, int Idx) {
    if (cell == G::AantalWoningen) return project.GetAantalWoningen(Idx);
    const TAreaGetter get = kAreaAccess[static_cast<size_t>(cell)].Get;
    return (project.*get)(Idx);
}

bool CanEditGeometry(const TRaveloProject& project, TGeometry cell) {
    if (!project.GetEditable()) return false;
    return cell != G::AantalWoningen || project.isWoongebouw(kReferencePackage);
}

void ApplyGeometryEdit(TRaveloProject& project, TGeometry cell, double value) {
    if (!CanEditGeometry(project, cell))
        throw EChoiceError(cell == G::AantalWoningen && project.GetEditable()
                               ? "Het aantal woningen is alleen aan te passen bij een woongebouw."
                               : "De geometrie is alleen aan te passen met \"Aanpassen geometrie\" aan.");
    if (!(value >= 0 && value <= kMaxGeometry))
        throw EChoiceError(Format("%s: %s ligt buiten 0 tot en met 99999.", kGeometryCells[size_t(cell)].Name.data(),
                                  FloatToStrGeneral(value).c_str()));
    if (cell != G::AantalWoningen) {
        const TAreaSetter set = kAreaAccess[static_cast<size_t>(cell)].Set;
        for (int p = 0; p < kPackageCount; ++p) (project.*set)(p, value);
        return;
    }
    if (value < 1 || value != std::floor(value))
        throw EChoiceError("Het aantal woningen is een geheel getal vanaf 1.");
    for (int p = 0; p < kPackageCount; ++p) project.SetAantalWoningen(static_cast<int>(value), p);
    for (int p = 0; p < kPackageCount; ++p) {
        project.SetZonneBoilerSysteem(project.GetZonneBoilerSysteem(p), p);
        project.SetPV(project.GetPV(p), p);
    }
}

std::string PlainCaption(std::string_view caption) {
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
