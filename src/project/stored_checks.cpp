/*
 * Checks each package of a comparison for stored values that no screen could have produced and
 * turns the first one found into a message. StoredValueFault walks the packages in index order,
 * and PackageFault reads a package's values once through TPackageChoices. It then tests the
 * dwelling type, each measure row's option and own value, the extra costs and subsidies, and last
 * the number of dwellings of a building, returning at the first fault. Keys the package lacks are
 * skipped through Stored, so only values actually present are judged. CheckStoredValues raises the
 * message as EStorageError.
 */
#include "project/stored_checks.h"

#include <cmath>

#include "core/errors.h"
#include "core/extra_properties.h"
#include "core/format_settings.h"
#include "core/text.h"
#include "costs/cost_comparison.h"
#include "model/project.h"
#include "project/catalogues.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"

namespace ravelo {

namespace {

// The first package carries no index and later ones count from 1 in brackets, so Idx 1 gives
// "EPG/Projecten/TProjectData[2]".
std::string PackagePath(int Idx) { return "EPG/Projecten/TProjectData" + (Idx > 0 ? Format("[%d]", Idx + 1) : ""); }

// Where the document holds a stored key: the first extra property of that name.
std::string KeyPath(const TProjectData& package, TKey key, int Idx) {
    const TExtraProperties& extra = package.Extra();
    // Names are matched without regard to case, and the index suffix follows PackagePath's rule:
    // the third property gives "[3]", the first none.
    for (int i = 0; i < extra.Count(); ++i)
        if (SameTextNoCase(extra.Item(i)->Name, KeyName(key)))
            return PackagePath(Idx) + "/Extra/TExtraProperty" + (i > 0 ? Format("[%d]", i + 1) : "");
    // With no property of that name, the path points at the Extra element itself.
    return PackagePath(Idx) + "/Extra";
}

// Presence alone counts; the stored content is judged by the checks that follow.
bool Stored(const TProjectData& package, TKey key) { return package.Extra().FindProperty(KeyName(key)) != nullptr; }

// Every index other than the reference package is named the choice package.
std::string PackageName(int Idx) { return Idx == kReferencePackage ? "referentiepakket" : "keuzepakket"; }

std::string Number(double value) { return FloatToStrGeneral(value); }

std::optional<std::string> PackageFault(const TRaveloProject& project, int Idx) {
    const TProjectData& package = project.Package(Idx);
    // Absent keys read -1 from choices, so each check tests Stored first and a -1 never reaches a
    // range test.
    const TPackageChoices choices = TPackageChoices::Of(package);
    const auto fault = [&](TKey key, const std::string& what) {
        return Format("%s (%s) bij %s", what.c_str(), PackageName(Idx).c_str(), KeyPath(package, key, Idx).c_str());
    };
    if (Stored(package, TKey::BuildingType)) {
        const double type = choices.Value(TKey::BuildingType);
        // The negated form makes a NaN fail as well as a value outside 0 to kDwellingTypeCount -
        // 1.
        if (!(type >= 0 && type < kDwellingTypeCount))
            return fault(TKey::BuildingType, Format("Woningtype %s bestaat niet (0 tot en met %d)", Number(type).c_str(),
                                                    kDwellingTypeCount - 1));
    }
    for (const TMeasureRow& row : MeasureRows()) {
        if (!Stored(package, row.Key)) continue;
        const double i = choices.Value(row.Key);
        // The options a row offers can depend on the package's other choices, so they are taken
        // from choices.
        const TCatalogue options = row.All(choices);
        // Besides the range, the option must be a whole number: 2.5 with four options fails, and
        // with an empty catalogue every value fails and the message's upper bound reads -1.
        if (!(i >= 0 && i < double(options.size())) || i != std::floor(i))
            return fault(row.Key, Format("Keuze %s = %s hoort niet bij \"%s\" (0 tot en met %d)",
                                         std::string(KeyName(row.Key)).c_str(), Number(i).c_str(),
                                         PlainCaption(row.Caption).c_str(), int(options.size()) - 1));
        // The own value is judged only while the row offers one and has that option selected;
        // otherwise the stored own value is not checked.
        if (!row.OwnValue || int(i) != kOwnValueOption) continue;
        const TOwnValueInfo& info = OwnValueInfo(*row.OwnValue);
        if (!Stored(package, info.ValueKey)) continue;
        const double own = choices.Value(info.ValueKey);
        if (!(own >= info.Minimum && own <= info.Maximum))
            return fault(info.ValueKey, Format("Eigen waarde %s = %s ligt buiten %s tot en met %s",
                                               std::string(KeyName(info.ValueKey)).c_str(), Number(own).c_str(),
                                               Number(info.Minimum).c_str(), Number(info.Maximum).c_str()));
    }
    // Both amounts go through the same test as amounts entered on a screen.
    for (TKey key : {TKey::ExtraKosten, TKey::Subsidies}) {
        if (!Stored(package, key)) continue;
        const double amount = choices.Value(key);
        if (!IsValidUserAmount(amount))
            return fault(key, Format("%s = %s ligt buiten %s", std::string(KeyName(key)).c_str(), Number(amount).c_str(),
                                     UserAmountRangeText().c_str()));
    }
    // A building keeps the number of dwellings entered; a single dwelling's follows from its area.
    if (Stored(package, TKey::BuildingType) && project.isWoongebouw(Idx)) {
        // Nwoon is a field of the calculation zone, not an extra property, so the message below
        // spells out its element path instead of using KeyPath.
        const double dwellings = project.Rekenzone(Idx).Nwoon;
        // Values such as 0, 2.5, NaN or infinity all fail this test.
        if (!(dwellings >= 1 && dwellings <= kMaxDwellings && dwellings == std::floor(dwellings)))
            return Format("Aantal woningen %s is geen geheel getal van 1 tot en met %d (%s) bij %s/KlimZoneLijst/"
                          "TKlimatiseringsZoneData/RekenzoneLijst/TRekenzone/Nwoon",
                          Number(dwellings).c_str(), kMaxDwellings, PackageName(Idx).c_str(), PackagePath(Idx).c_str());
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StoredValueFault(const TRaveloProject& project) {
    // Packages are checked in index order, so a fault in package 0 hides any fault in later
    // packages.
    for (int Idx = 0; Idx < kPackageCount; ++Idx)
        if (std::optional<std::string> fault = PackageFault(project, Idx)) return fault;
    return std::nullopt;
}

void CheckStoredValues(const TRaveloProject& project) {
    if (std::optional<std::string> fault = StoredValueFault(project)) throw EStorageError(*fault, true);
}

}  // namespace ravelo
