#include "project/input_choices.h"

#include <array>
#include <cctype>
#include <cmath>

#include "core/format_settings.h"
#include "project/ravelo_project.h"

namespace ravelo {

namespace {

using M = TMeasure;
using O = TOwnValueList;

constexpr std::array<TMeasureRow, 20> kMeasureRows{{
    {M::Orientatie, 2, "Oriëntatie voorgevel", "Orientatie", std::nullopt},
    {M::RcGevel, 3, "R<sub>c</sub> gevels", "RcGevelIdx", O::RcGevel},
    {M::RcVloer, 4, "R<sub>c</sub> begane grondvloer", "RcVloerIdx", O::RcVloer},
    {M::RcDak, 5, "R<sub>c</sub> dak", "RcDakIdx", O::RcDak},
    {M::Beglazing, 6, "U<sub>w</sub> ramen", "BeglazingIdx", O::Beglazing},
    {M::Zonwering, 7, "Buitenzonwering", "ZonweringIdx", std::nullopt},
    {M::Thermisch, 8, "Thermische capaciteit", "ThermoIdx", std::nullopt},
    {M::Detaillering, 9, "Detaillering", "WarmteverliesIdx", std::nullopt},
    {M::Verwarming, 11, "Verwarming", "Opwekking", std::nullopt},
    {M::Afgifte, 12, "Afgiftesysteem", "AfgifteIdx", std::nullopt},
    {M::Tapwater, 13, "Warm tapwater", "TapwaterIdx", std::nullopt},
    {M::DoucheWTW, 14, "Douche WTW", "DoucheWTWIdx", std::nullopt},
    {M::Ventilatie, 15, "Ventilatie", "VentSysteemIdx", std::nullopt},
    {M::VentType, 16, "Ventilatiesysteem", "VentTypeIdx", std::nullopt},
    {M::Ventilator, 17, "Ventilator", "VentStroomIdx", std::nullopt},
    {M::WTW, 18, "Warmteterugwinning", "VentRedementIdx", O::WTWRendement},
    {M::Koeling, 19, "Koeling", "KoelingIndex", std::nullopt},
    {M::Zonneboiler, 21, "Zonneboiler", "ZonneboilerIdx", std::nullopt},
    {M::PV, 22, "PV-panelen", "PVSysteemIdx", O::PV},
    {M::Deuren, 0, "Deuren", "DeurenIdx", std::nullopt},
}};

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The catalogue behind a row, for the package's present state.
TCatalogue RowCatalogue(const TRaveloProject& project, const TMeasureRow& row, int Idx) {
    switch (row.Measure) {
        case M::Tapwater: return TapWaterOptions().first(kTapWaterChoosable);
        case M::VentType: return MeasureOptions(row.Measure, project.GetVentSysteem(Idx));
        case M::Koeling: return MeasureOptions(row.Measure, 1, project.GetVerwarmingBron(Idx));
        default: return MeasureOptions(row.Measure);
    }
}

}  // namespace

std::span<const TMeasureRow> MeasureRows() { return kMeasureRows; }

TCatalogue MeasureOptions(TMeasure measure, int ventilationSystem, int heatGeneration) {
    switch (measure) {
        case M::Orientatie: return OrientationOptions();
        case M::RcGevel:
        case M::RcVloer:
        case M::RcDak: return RcOptions();
        case M::Beglazing: return WindowUOptions();
        case M::Zonwering:
        case M::DoucheWTW: return PresenceOptions();
        case M::Thermisch: return ThermalMassOptions();
        case M::Detaillering: return DetailingOptions();
        case M::Verwarming: return HeatGenerationOptions();
        case M::Afgifte: return HeatEmissionOptions();
        case M::Tapwater: return TapWaterOptions();
        case M::Ventilatie: return VentilationSystemOptions();
        case M::VentType: return VentilationVariantOptions(ventilationSystem);
        case M::Ventilator: return FanOptions();
        case M::WTW: return HeatRecoveryOptions();
        case M::Koeling: return CoolingOptions(heatGeneration);
        case M::Zonneboiler: return SolarWaterHeaterOptions();
        case M::PV: return PhotovoltaicOptions();
        case M::Deuren: return DoorOptions();
    }
    return {};
}

const TMeasureRow& MeasureRowOf(TMeasure measure) {
    for (const TMeasureRow& row : kMeasureRows)
        if (row.Measure == measure) return row;
    throw EAssertionFailed("Onbekende maatregel");
}

const TMeasureRow* FindMeasureRow(std::string_view key) {
    for (const TMeasureRow& row : kMeasureRows)
        if (SameText(row.Key, key)) return &row;
    return nullptr;
}

std::vector<std::string> OfferedOptions(const TRaveloProject& project, const TMeasureRow& row, int Idx) {
    std::vector<std::string> texts;
    const TCatalogue catalogue = RowCatalogue(project, row, Idx);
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
    // Tap water shows the options that follow the heat generation too.
    const TCatalogue catalogue =
        row.Measure == M::Tapwater ? MeasureOptions(row.Measure) : RowCatalogue(project, row, Idx);
    const std::optional<TCatalogueOption> option = OptionAt(catalogue, i);
    return option ? std::string(option->Text) : std::string();
}

bool CanEditMeasure(const TRaveloProject& project, const TMeasureRow& row, int Idx) {
    switch (row.Measure) {
        case M::Tapwater: return project.GetVerwarmingBron(Idx) == 0;
        case M::WTW: return project.GetVentSysteem(Idx) == 1;
        default: return true;
    }
}

void ApplyMeasureChoice(TRaveloProject& project, const TMeasureRow& row, int i, int Idx,
                        std::optional<double> ownValue) {
    const TCatalogue catalogue = RowCatalogue(project, row, Idx);
    if (!OptionAt(catalogue, i))
        throw EChoiceError(Format("%s: optie %d bestaat niet (kies 0 tot en met %d).", PlainCaption(row.Caption).c_str(),
                                  i, int(catalogue.size()) - 1));
    if (!CanEditMeasure(project, row, Idx))
        throw EChoiceError(row.Measure == M::Tapwater
                               ? "Warm tapwater volgt de verwarming en is alleen te kiezen bij een HR-combiketel."
                               : "Warmteterugwinning is alleen te kiezen bij gebalanceerde ventilatie.");
    if (row.OwnValue) {
        const TOwnValueInfo& info = OwnValueInfo(*row.OwnValue);
        // The own-value dialog, cancelled, leaves the value of the first option.
        const double stored = i != kOwnValueOption ? -1.0 : ownValue ? *ownValue : info.Options[0].Value;
        project.SetFloatIndexValue(info.ValueKey, Idx, stored);
    }
    switch (row.Measure) {
        case M::Orientatie: project.SetOrientatie(i, Idx); break;
        case M::RcGevel: project.SetRcGevel(i, Idx); break;
        case M::RcVloer: project.SetRcVloer(i, Idx); break;
        case M::RcDak: project.SetRcDak(i, Idx); break;
        case M::Beglazing: project.SetGlasU(i, Idx); break;
        case M::Zonwering: project.SetZonwering(i, Idx); break;
        case M::Thermisch: project.SetThermisch(i, Idx); break;
        case M::Detaillering: project.SetWarmteVerlies(i, Idx); break;
        case M::Verwarming:
            project.SetVerwarmingBron(i, Idx);
            project.UpdateVerwarming(Idx);
            project.SetKoeling(0, Idx);
            project.SetIndexValue("KoelingIndex", 0, Idx);
            // Tap water of the same source: heat pump, district heating or micro-CHP.
            project.SetTapWater(i == 0 ? 0 : i + 2, Idx);
            break;
        case M::Afgifte:
            project.SetVerwarmingAfgifte(i, Idx);
            project.UpdateVerwarming(Idx);
            break;
        case M::Tapwater: project.SetTapWater(i, Idx); break;
        case M::DoucheWTW: project.SetDoucheWTW(i, Idx); break;
        case M::Ventilatie:
            project.SetVentSysteem(i, Idx);
            project.SetVentType(0, Idx);
            if (i == 0) project.SetVentRendement(0, Idx);
            break;
        case M::VentType: project.SetVentType(i, Idx); break;
        case M::Ventilator: project.SetVentStroom(i, Idx); break;
        case M::WTW: project.SetVentRendement(i, Idx); break;
        case M::Koeling:
            project.SetKoeling(static_cast<int>(catalogue[size_t(i)].Value), Idx);
            project.SetIndexValue("KoelingIndex", i, Idx);
            break;
        case M::Zonneboiler: project.SetZonneBoilerSysteem(i, Idx); break;
        case M::PV: project.SetPV(i, Idx); break;
        case M::Deuren: project.SetDeur(i, Idx); break;
    }
}

void ApplyOwnValue(TRaveloProject& project, TOwnValueList list, double value, int Idx) {
    const TOwnValueInfo& info = OwnValueInfo(list);
    // The dialog's range, with room for the rounding of a typed number.
    constexpr double kSlack = 1e-9;
    if (!(value >= info.Minimum - kSlack && value <= info.Maximum + kSlack))
        throw EChoiceError(Format("%s: %s ligt buiten %s tot en met %s.", std::string(info.ValueKey).c_str(),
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
        if (SameText(cell.Name, name)) return &cell;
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
