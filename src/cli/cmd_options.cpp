#include "cli/cmd_options.h"

#include <ostream>

#include "cli/command.h"
#include "core/format_settings.h"
#include "project/catalogues.h"
#include "project/input_choices.h"

namespace ravelo {

namespace {

void PrintOptions(std::ostream& out, TCatalogue catalogue, const char* indent, int first = 0, int count = -1) {
    const int last = count < 0 ? int(catalogue.size()) : first + count;
    for (int i = first; i < last; ++i) out << indent << i << "  " << catalogue[size_t(i)].Text << "\n";
}

void PrintMeasure(std::ostream& out, const TMeasureRow& row) {
    out << "  " << KeyName(row.Key) << "  " << PlainCaption(row.Caption);
    switch (row.Measure) {
        case TMeasure::Tapwater:
            out << " (te kiezen bij een HR-combiketel; bij een andere verwarming volgt het tapwater die)\n";
            PrintOptions(out, MeasureOptions(row.Measure), "      ", 0, kTapWaterChoosable);
            return;
        case TMeasure::WTW: out << " (alleen bij gebalanceerde ventilatie)\n"; break;
        case TMeasure::Deuren: out << " (niet op het invoerscherm)\n"; break;
        case TMeasure::VentType:
            out << "\n";
            for (int system = 0; system < 2; ++system) {
                out << "    bij " << VentilationSystemOptions()[size_t(system)].Text << ":\n";
                PrintOptions(out, MeasureOptions(row.Measure, system), "      ");
            }
            return;
        case TMeasure::Koeling:
            out << "\n";
            for (const auto& [generations, generation] :
                 {std::pair{"HR-combiketel of Micro-WKK", 0}, std::pair{"Warmtepomp (bodem als bron)", 1},
                  std::pair{"Externe warmtelevering", 2}}) {
                out << "    bij " << generations << ":\n";
                PrintOptions(out, MeasureOptions(row.Measure, 1, generation), "      ");
            }
            return;
        default: out << "\n"; break;
    }
    PrintOptions(out, MeasureOptions(row.Measure), "      ");
}

}  // namespace

int RunOptions(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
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
