/*
 * Turns a package's stored choices into the texts a reader sees: option texts with Dutch decimals
 * and a stored own value in brackets, the on-screen measures of a package, the measures that
 * differ between two projects, and a one-line summary of them. DescribeChoices reuses
 * DifferingMeasures. It applies the choices in a scratch comparison made from the project and
 * compares the result with the untouched project, so follow-up changes appear as well.
 */
#include "project/presentation.h"

#include "core/dutch_number.h"
#include "project/comparison.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"

namespace ravelo {

std::string_view PackageName(int Idx) { return Idx == kReferencePackage ? "Referentiepakket" : "Keuzepakket"; }
std::string PackageWord(int Idx) { return Idx == kReferencePackage ? "referentiepakket" : "keuzepakket"; }

// An index outside the row's full option list gives an empty text. The own value is added only
// when the row has one, only at the own-value option, and only when a value is stored; at one
// decimal, a stored 6.5 is added as " (6,5)".
std::string OptionText(const TRaveloProject& project, const TMeasureRow& row, int i, int Idx) {
    const std::optional<TCatalogueOption> option = OptionAt(row.All(project.Choices(Idx)), i);
    if (!option) return {};
    std::string text = DutchDecimals(option->Text);
    if (!row.OwnValue || i != kOwnValueOption) return text;
    const std::optional<double> own = StoredOwnValue(project, row, Idx);
    if (!own) return text;
    return text + " (" + DutchNumber(*own, OwnValueInfo(*row.OwnValue).Decimals) + ")";
}

std::string ShownOptionText(const TRaveloProject& project, const TMeasureRow& row, int Idx) {
    return OptionText(project, row, ShownOption(project, row, Idx), Idx);
}

// Returns one text per offered option, for indices 0 up to the offered count minus one.
std::vector<std::string> OfferedOptionTexts(const TRaveloProject& project, const TMeasureRow& row, int Idx) {
    std::vector<std::string> texts;
    const size_t count = row.Offered(project.Choices(Idx)).size();
    for (size_t i = 0; i < count; ++i) texts.push_back(OptionText(project, row, int(i), Idx));
    return texts;
}

std::vector<TMeasureText> DescribePackage(const TRaveloProject& project, int Idx) {
    std::vector<TMeasureText> measures;
    // Rows that are not on screen are skipped, so the list holds only the grid's visible rows, in
    // grid order.
    for (const TMeasureRow& row : MeasureRows())
        if (OnScreen(row)) measures.push_back({&row, PlainCaption(row.Caption), ShownOptionText(project, row, Idx)});
    return measures;
}

std::vector<TMeasureText> DifferingMeasures(const TRaveloProject& before, const TRaveloProject& changed, int Idx) {
    std::vector<TMeasureText> measures;
    for (const TMeasureRow& row : MeasureRows()) {
        if (!OnScreen(row)) continue;
        // The shown texts are compared, not the stored indices, so a changed own value counts as a
        // difference.
        const std::string option = ShownOptionText(changed, row, Idx);
        if (option != ShownOptionText(before, row, Idx)) measures.push_back({&row, PlainCaption(row.Caption), option});
    }
    return measures;
}

std::vector<TMeasureText> DescribeChoices(const TRaveloProject& project, int Idx,
                                          const std::vector<std::pair<TKey, int>>& choices) {
    // Each choice is applied in the order given, so a later choice can override the follow-ups of
    // an earlier one. A key that names no measure row is skipped without a message.
    TScratchComparison scratch(project);
    for (const auto& [key, option] : choices)
        if (const TMeasureRow* row = FindMeasureRow(KeyName(key))) ApplyMeasureChoice(scratch.Project(), *row, option, Idx);
    return DifferingMeasures(project, scratch.Project(), Idx);
}

std::vector<std::string> OwnValuePrices(const TRaveloProject& project, int Idx) {
    std::vector<std::string> notes;
    for (const TMeasureRow& row : MeasureRows()) {
        // A note is made only for a row that names an option to price as and that currently shows
        // its own-value option.
        if (!row.OwnValuePricedAs || ShownOption(project, row, Idx) != kOwnValueOption) continue;
        notes.push_back(PlainCaption(row.Caption) + ": eigen waarde geprijsd als " +
                        OptionText(project, row, *row.OwnValuePricedAs, Idx));
    }
    return notes;
}

std::string JoinMeasures(const std::vector<TMeasureText>& measures, std::string_view separator) {
    // An empty list gives the fixed placeholder instead of an empty string.
    if (measures.empty()) return "(geen wijziging)";
    std::string text;
    for (const TMeasureText& measure : measures) {
        // The separator goes only between entries, never before the first one.
        if (!text.empty()) text += separator;
        text += measure.Caption + ": " + measure.Option;
    }
    return text;
}

}  // namespace ravelo
