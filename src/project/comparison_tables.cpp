/*
 * Builds the comparison's tables from the project and a finished TComparison: each builder fills
 * one TComparisonTable of caption cells and number cells, and ComparisonTables gathers them, with
 * InOrder listing them in reading order. Cells hold numbers, not text, so print can group digits
 * while WriteComparisonCsv writes them ungrouped through CellText. Missing figures, either a
 * package without heated area or an incomplete cost table, are shown as "--" rather than as zeros.
 * BestChangesTable lays out the adviser's best single changes in the same table form.
 */
#include "project/comparison_tables.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "core/dutch_number.h"
#include "core/format_settings.h"
#include "core/numbers.h"
#include "project/catalogues.h"
#include "project/input_choices.h"
#include "project/presentation.h"
#include "project/whatif.h"

namespace ravelo {

namespace {

// The package names are copied into strings once, so the table headers can take them as column
// texts.
const std::string kPackageNames[] = {std::string(PackageName(0)), std::string(PackageName(1))};
// Beside ∆EPC (reference minus choice) a plain "Verschil" would read both ways.
const char* const kChoiceMinusReference = "Verschil keuze \u2212 referentie";

// A caption paired with a pointer to a TPackageResult field, so Posts can loop over the posts
// instead of naming each field.
struct TPost {
    const char* Caption;
    double TPackageResult::*Value;
};

constexpr TPost kPosts[] = {
    {"Verwarming", &TPackageResult::Verwarming},     {"Warm tapwater", &TPackageResult::WarmTapwater},
    {"Koeling", &TPackageResult::Koeling},           {"Zomercomfort", &TPackageResult::Zomercomfort},
    {"Ventilatoren", &TPackageResult::Ventilatoren}, {"Verlichting", &TPackageResult::Verlichting},
    {"PV-panelen", &TPackageResult::PV},
};

// Reference, choice, and the choice's difference to the reference.
TTableRow Compared(std::string caption, double reference, double choice, int decimals) {
    // The difference is choice minus reference: reference 0,60 and choice 0,47 give −0,13.
    return {{TTableCell::Of(std::move(caption)), TTableCell::Of(reference, decimals), TTableCell::Of(choice, decimals),
             TTableCell::Of(choice - reference, decimals)}};
}

TTableRow Heading(std::string caption) { return {{TTableCell::Of(std::move(caption))}, true}; }


TComparisonTable Dwelling(const TRaveloProject& project) {
    TComparisonTable table{"Woning", {"Gegeven", "Waarde"}, {}};
    table.Rows.push_back({{TTableCell::Of("Woningtype"), TTableCell::Of(DwellingTypeText(project))}});
    for (const TGeometryCell& cell : GeometryCells()) {
        // The dwelling's data are read from the reference package only.
        const double value = GeometryValue(project, cell.Geometry, kReferencePackage);
        // The dwelling count is shown without a unit and without decimals; every area gets "[m²]"
        // and two decimals.
        const bool count = cell.Geometry == TGeometry::AantalWoningen;
        table.Rows.push_back({{TTableCell::Of(std::string(cell.Caption) + (count ? "" : " [m²]")),
                               TTableCell::Of(value, count ? 0 : 2)}});
    }
    return table;
}

TComparisonTable Measures(const TRaveloProject& project) {
    TComparisonTable table{"Maatregelen", {"Maatregel", kPackageNames[0], kPackageNames[1]}, {}};
    for (const TMeasureRow& row : MeasureRows()) {
        // Rows that the screens do not show are also left out of the table.
        if (!OnScreen(row)) continue;
        table.Rows.push_back({{TTableCell::Of(PlainCaption(row.Caption)), TTableCell::Of(ShownOptionText(project, row, 0)),
                               TTableCell::Of(ShownOptionText(project, row, 1))}});
    }
    return table;
}

// A row of amounts, or of "--" where the amounts are no prices.
TTableRow Priced(std::string caption, double reference, double choice, const TComparison& comparison) {
    TTableRow row = Compared(std::move(caption), reference, choice, 2);
    // Cell 0 keeps the caption; only the amount cells become "--".
    if (!comparison.PrijzenVolledig)
        for (size_t c = 1; c < row.Cells.size(); ++c) row.Cells[c] = TTableCell::OfFigure("--");
    return row;
}

TComparisonTable Results(const TComparison& comparison) {
    const auto& r = comparison.Pakketten;
    TComparisonTable table{"Resultaten", {"", kPackageNames[0], kPackageNames[1], kChoiceMinusReference}, {}};
    table.Rows.push_back(Compared("EPC", r[0].EPC, r[1].EPC, 2));
    // Both values are rounded half to even before the difference, so the difference is that of the
    // whole kilograms shown: 1234,5 becomes 1234 and 1235,5 becomes 1236, a difference of 2.
    table.Rows.push_back(Compared("CO2 [kg]", RoundHalfEven(r[0].CO2), RoundHalfEven(r[1].CO2), 0));
    table.Rows.push_back(Priced("Kosten netto, incl. subsidie en BTW [€]", comparison.Kosten.Referentie.Netto,
                                comparison.Kosten.Keuze.Netto, comparison));
    // A package without heated area has no figures; its zeros would read as perfect ones.
    for (int p = 0; p < kPackageCount; ++p)
        if (!comparison.Doorgerekend[size_t(p)])
            for (TTableRow& row : table.Rows) row.Cells[size_t(p) + 1] = row.Cells[3] = TTableCell::OfFigure("--");
    return table;
}

TComparisonTable Posts(const TComparison& comparison) {
    const auto& r = comparison.Pakketten;
    TComparisonTable table{"Primaire energie per post [MJ]", {"Post", kPackageNames[0], kPackageNames[1], kChoiceMinusReference}, {}};
    for (const TPost& post : kPosts) table.Rows.push_back(Compared(post.Caption, r[0].*post.Value, r[1].*post.Value, 0));
    TTableRow total = Compared("Totaal", r[0].Totaal, r[1].Totaal, 0);
    total.Total = true;
    table.Rows.push_back(total);
    table.Rows.push_back(Compared("Afgenomen energie", r[0].Afgenomen, r[1].Afgenomen, 0));
    table.Rows.push_back(Compared("EPtot", r[0].EPtot, r[1].EPtot, 0));
    table.Rows.push_back(Compared("EP;adm;tot", r[0].EPadmTot, r[1].EPadmTot, 0));
    return table;
}

// The energy pane's table of one package: MJ per post and carrier at system level.
TComparisonTable Carriers(const TPackageResult& r, int package) {
    TComparisonTable table{std::string("Energiegebruik per post en energiedrager, systeemniveau, ") + kPackageNames[package] +
                               " [MJ]",
                           {"Deelpost"},
                           {}};
    // One column per energy carrier follows the "Deelpost" column.
    for (std::string_view carrier : kCarrierNames) table.Columns.emplace_back(carrier);
    // Builds a row from a caption and a getter that returns the value for carrier index e.
    auto row = [&](std::string caption, auto value) {
        TTableRow line{{TTableCell::Of(std::move(caption))}};
        for (size_t e = 0; e < kEnergiedragerCount; ++e) line.Cells.push_back(TTableCell::Of(value(e), 0));
        return line;
    };
    for (size_t post = 0; post < kEnergyPostCount; ++post)
        table.Rows.push_back(row(std::string(kEnergyPostNames[post]), [&](size_t e) { return r.PerDrager[post][e]; }));
    TTableRow total = row("Totaal", [&](size_t e) { return r.Geleverd[e]; });
    total.Total = true;
    table.Rows.push_back(total);
    table.Rows.push_back(
        row("Elek. productie (EPus)", [&](size_t e) { return e == size_t(edElektr_0) ? r.Productie : 0.0; }));
    return table;
}

TComparisonTable Costs(const TComparison& comparison) {
    const TKostenVergelijking& costs = comparison.Kosten;
    TComparisonTable table{comparison.PrijzenVolledig ? "Kosten [€]" : "Kosten [€] (kostentabel onvolledig: geen prijzen)",
                           {"", kPackageNames[0], kPackageNames[1], kChoiceMinusReference},
                           {}};
    table.Rows.push_back(Heading("Bouwkundig"));
    for (const TKostenRegel& line : kKostenTabel) {
        // The group headings go in just before the cost lines with Rij 8 and 18, so they rely on
        // kKostenTabel listing its lines in row order; a table without those rows gets no such
        // heading.
        if (line.Rij == 8) table.Rows.push_back(Heading("Installaties"));
        if (line.Rij == 18) table.Rows.push_back(Heading("Totalen"));
        TTableRow row = Priced(line.Tekst, costs.Referentie.*line.Bedrag, costs.Keuze.*line.Bedrag, comparison);
        // The difference is taken from the comparison's own Verschil amounts, replacing the
        // choice-minus-reference value that Priced computed.
        row.Cells[3] = comparison.PrijzenVolledig ? TTableCell::Of(costs.Verschil.*line.Bedrag, 2) : TTableCell::OfFigure("--");
        // Rows 21 and 23 are the ones set off as totals in print.
        row.Total = line.Rij == 21 || line.Rij == 23;
        table.Rows.push_back(row);
    }
    return table;
}

TComparisonTable Differences(const TComparison& comparison) {
    TComparisonTable table{"Verschil keuzepakket t.o.v. referentiepakket", {"", "Waarde"}, {}};
    // Both EPCs are whole hundredths; their difference is one too, without the float's noise.
    const bool both = comparison.Doorgerekend[0] && comparison.Doorgerekend[1];
    table.Rows.push_back({{TTableCell::Of("∆EPC (referentie − keuze)"),
                           both ? TTableCell::Of(AfrondenDecimalen(comparison.VerschilEPC, 2), 2) : TTableCell::OfFigure("--")}});
    table.Rows.push_back({{TTableCell::Of("Meerkosten incl. BTW [€]"),
                           comparison.PrijzenVolledig ? TTableCell::Of(comparison.MeerKosten, 2) : TTableCell::OfFigure("--")}});
    return table;
}

std::string CsvField(const std::string& text) {
    // A field is quoted only when it holds ";", a quote, CR or LF; inner quotes are doubled, so
    // a"b becomes "a""b".
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void CsvLine(const std::vector<std::string>& fields, std::ostream& out) {
    // Fields are separated by ";" and each line ends with CR LF.
    for (size_t i = 0; i < fields.size(); ++i) out << (i ? ";" : "") << CsvField(fields[i]);
    out << "\r\n";
}

}  // namespace

std::string DwellingTypeText(const TRaveloProject& project) {
    const int type = project.GetBuildingType(kReferencePackage);
    // Any type outside 0 to kDwellingTypeCount−1 reads as "onbekend".
    return type >= 0 && type < kDwellingTypeCount ? std::string(DwellingTypes()[size_t(type)].Text) : "onbekend";
}

TComparisonTables ComparisonTables(const TRaveloProject& project, const TComparison& comparison) {
    return {Dwelling(project),
            Measures(project),
            Results(comparison),
            Posts(comparison),
            {Carriers(comparison.Pakketten[0], 0), Carriers(comparison.Pakketten[1], 1)},
            Costs(comparison),
            Differences(comparison)};
}

std::vector<TComparisonTable> TComparisonTables::InOrder() const {
    // The same order as ComparisonTables fills the fields, with the reference's carrier table
    // before the choice's.
    return {Woning, Maatregelen, Resultaten, EnergiePerPost, EnergiePerDrager[0], EnergiePerDrager[1], Kosten, Verschil};
}

std::string WithDifference(double value, double difference, int decimals) {
    return DutchNumber(value, decimals) + " (" + SignedDutchNumber(difference, decimals) + ")";
}

TComparisonTable BestChangesTable(const TWhatIf& table, size_t count) {
    TComparisonTable result{"Beste enkele wijzigingen van het " + PackageWord(table.Package),
                            {"Maatregel", "Optie", "EPC (verschil)", "Kosten netto (verschil) [\u20ac]", "EPC-winst per \u20ac 1000"},
                            {}};
    const auto add = [&result](const char* heading, const std::vector<TBestChange>& changes) {
        result.Rows.push_back(Heading(heading));
        for (const TBestChange& change : changes) {
            const TOptionEffect& option = change.Option;
            TTableRow row{{TTableCell::Of(PlainCaption(change.Row->Caption)), TTableCell::Of(option.Shown),
                           TTableCell::OfFigure(WithDifference(option.Figures.EPC, option.DeltaEPC, 2)),
                           TTableCell::OfFigure(WithDifference(option.Figures.KostenNetto, option.DeltaKosten, 0))}};
            // The gain cell is added only for a positive gain per euro, scaled to €1000: 0,0002
            // per euro shows as 0,200. Other rows end after their cost.
            if (change.GainPerEuro > 0) row.Cells.push_back(TTableCell::Of(1000.0 * change.GainPerEuro, 3));
            result.Rows.push_back(row);
        }
        // An empty group still gets its heading, followed by one "(geen)" row.
        if (changes.empty()) result.Rows.push_back({{TTableCell::Of("(geen)")}});
    };
    // Without prices a change cannot be weighed against its cost.
    if (!table.PrijzenVolledig) {
        result.Rows.push_back({{TTableCell::Of("(de kostentabel is niet volledig: zonder prijzen is niets af te wegen)")}});
        return result;
    }
    const TBestChanges best = BestChanges(table, count);
    add("Meeste EPC-winst per euro", best.PerEuro);
    add("Lagere EPC zonder meerkosten", best.Cheaper);
    return result;
}

std::string CellText(const TTableCell& cell, bool grouped) {
    // A number cell is formatted with its decimals and the caller's grouping; text and figure
    // cells are returned as stored.
    return cell.Number ? DutchNumber(*cell.Number, cell.Decimals, grouped) : cell.Text;
}

void WriteComparisonCsv(const std::vector<TComparisonTable>& tables, std::ostream& out) {
    out << "\xEF\xBB\xBF";
    bool first = true;
    for (const TComparisonTable& table : tables) {
        // A blank line separates two tables; none goes before the first or after the last.
        if (!first) out << "\r\n";
        first = false;
        CsvLine({table.Title}, out);
        CsvLine(table.Columns, out);
        for (const TTableRow& row : table.Rows) {
            std::vector<std::string> fields;
            // Numbers are written ungrouped, so a spreadsheet reads them as single values.
            for (const TTableCell& cell : row.Cells) fields.push_back(CellText(cell, false));
            CsvLine(fields, out);
        }
    }
}

}  // namespace ravelo
