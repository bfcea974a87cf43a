/*
 * Prints the dwelling types, every measure row with the options it offers, the own-value ranges
 * and the geometry names, each with the index or name that ravelo compare accepts. Any argument
 * ends the command before listing: help returns 0, and anything else is a usage error.
 * PrintMeasure lists a row's options once per listing state. Each state's offer comes from a fresh
 * choice set holding only that state's ventilation system and heat generation.
 */
#include "cli/cmd_options.h"

#include <ostream>

#include "cli/command.h"
#include "core/format_settings.h"
#include "project/catalogues.h"
#include "project/input_choices.h"

namespace ravelo {

namespace {

void PrintOptions(std::ostream& out, TCatalogue catalogue, const char* indent) {
    // The number printed is the position in the catalogue, which is the index --set takes.
    for (size_t i = 0; i < catalogue.size(); ++i) out << indent << i << "  " << catalogue[i].Text << "\n";
}

// The options the row offers, in every state its row names.
void PrintMeasure(std::ostream& out, const TMeasureRow& row) {
    out << "  " << KeyName(row.Key) << "  " << PlainCaption(row.Caption);
    if (!row.Note.empty()) out << " (" << row.Note << ")";
    out << "\n";
    // A row without listing states is shown once, with one default state and no label.
    constexpr TListingState kNewPackage[] = {{}};
    const std::span<const TListingState> states = row.Listing.empty() ? std::span(kNewPackage) : row.Listing;
    for (const TListingState& state : states) {
        TPackageChoices choices;
        choices.Set(TKey::VentSysteemIdx, state.VentilationSystem);
        choices.Set(TKey::Opwekking, state.HeatGeneration);
        if (!state.Label.empty()) out << "    " << state.Label << ":\n";
        PrintOptions(out, row.Offered(choices), "      ");
    }
}

}  // namespace

int RunOptions(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // Only the first argument is looked at, so "--help extra" still prints the help and returns 0.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            out << "Gebruik: ravelo options\n\nToont de woningtypen, maatregelen met hun opties, eigen waarden en "
                   "maten die ravelo compare kent.\n";
            return 0;
        }
        err << "ravelo options: onbekend argument " << argument << " (zie ravelo options --help)\n";
        return kExitUsage;
    }

    out << "Woningtypen (--type N):\n";
    for (size_t t = 0; t < DwellingTypes().size(); ++t) out << "  " << t << "  " << DwellingTypes()[t].Text << "\n";

    out << "\nMaatregelen (--set PKG:KEY=INDEX, PKG 0 of ref, 1 of keuze):\n";
    for (const TMeasureRow& row : MeasureRows()) PrintMeasure(out, row);

    out << "\nEigen waarden (--value PKG:KEY=NUMBER), gebruikt bij optie " << kOwnValueOption << ":\n";
    for (TOwnValueList list : OwnValueLists()) {
        const TOwnValueInfo& info = OwnValueInfo(list);
        out << "  " << KeyName(info.ValueKey) << "  " << FloatToStrGeneral(info.Minimum) << " tot en met "
            << FloatToStrGeneral(info.Maximum) << " (bij " << KeyName(info.IndexKey) << ")\n";
    }

    out << "\nGeometrie (--geo NAME=NUMBER, in beide pakketten):\n";
    for (const TGeometryCell& cell : GeometryCells()) {
        out << "  " << cell.Name << "  " << cell.Caption;
        // The number of dwellings is marked as applying only to an apartment building.
        if (cell.Geometry == TGeometry::AantalWoningen) out << " (alleen bij een woongebouw, woningtype 4 of 5)";
        out << "\n";
    }
    return 0;
}

namespace {
const TCommandRegistration registration{{
    .name = "options",
    .description = "Toont de woningtypen, maatregelen en opties die compare kent.",
    .parameters = {},
    .run = [](const TArguments& args, TCommandIO& io) { return RunOptions(args.Unparsed(), io.out, io.err); },
    .ownArguments = true,
}};
}  // namespace

}  // namespace ravelo
