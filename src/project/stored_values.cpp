/*
 * Holds the table of stored keys, one row per TKey in enum order, with each key's stored name,
 * whether it is read as a decimal, and its starting value, and reads a package's extra properties
 * through it. Lookups by key index the table directly, which a compile-time check keeps valid;
 * lookups by name scan it without regard to case. TPackageChoices::Of fills every key with -1 and
 * then overwrites those the package holds, the first property of each name winning.
 */
#include "project/stored_values.h"

#include <ostream>

#include "core/extra_properties.h"
#include "core/text.h"
#include "model/project.h"

namespace ravelo {

namespace {

using K = TKey;

// Row order must match TKey and the row count kKeyCount: a row left out or out of place makes
// InKeyOrder fail the build. Decimal own values start at -1, the amounts at 0.
constexpr std::array<TKeyInfo, kKeyCount> kKeys{{
    {K::BuildingType, "BuildingType", false, std::nullopt},
    {K::GebouwType, "GebouwType", false, std::nullopt},
    {K::AantalWoningen, "AantalWoningen", false, std::nullopt},
    {K::Orientatie, "Orientatie", false, std::nullopt},
    {K::RcGevelIdx, "RcGevelIdx", false, std::nullopt},
    {K::RcGevelValue, "RcGevelValue", true, -1},
    {K::RcVloerIdx, "RcVloerIdx", false, std::nullopt},
    {K::RcVloerValue, "RcVloerValue", true, -1},
    {K::RcDakIdx, "RcDakIdx", false, std::nullopt},
    {K::RcDakValue, "RcDakValue", true, -1},
    {K::BeglazingIdx, "BeglazingIdx", false, std::nullopt},
    {K::BeglazingValue, "BeglazingValue", true, -1},
    {K::DeurenIdx, "DeurenIdx", false, std::nullopt},
    {K::ZonweringIdx, "ZonweringIdx", false, std::nullopt},
    {K::Opwekking, "Opwekking", false, std::nullopt},
    {K::TapwaterIdx, "TapwaterIdx", false, std::nullopt},
    {K::AfgifteIdx, "AfgifteIdx", false, std::nullopt},
    {K::VentSysteemIdx, "VentSysteemIdx", false, std::nullopt},
    {K::VentTypeIdx, "VentTypeIdx", false, std::nullopt},
    {K::VentStroomIdx, "VentStroomIdx", false, std::nullopt},
    {K::VentRedementIdx, "VentRedementIdx", false, std::nullopt},
    {K::VentRedementValue, "VentRedementValue", true, -1},
    {K::KoelingIdx, "KoelingIdx", false, std::nullopt},
    {K::DoucheWTWIdx, "DoucheWTWIdx", false, std::nullopt},
    {K::ZonneboilerIdx, "ZonneboilerIdx", false, std::nullopt},
    {K::PVSysteemIdx, "PVSysteemIdx", false, std::nullopt},
    {K::PVSysteemValue, "PVSysteemValue", true, -1},
    {K::EditableIdx, "EditableIdx", false, std::nullopt},
    {K::ThermoIdx, "ThermoIdx", false, std::nullopt},
    {K::WarmteverliesIdx, "WarmteverliesIdx", false, std::nullopt},
    {K::ExtraKosten, "ExtraKosten", true, 0},
    {K::Subsidies, "Subsidies", true, 0},
    {K::KoelingIndex, "KoelingIndex", false, 0},
}};

// Evaluated at compile time; false as soon as any row's key differs from its position.
constexpr bool InKeyOrder() {
    for (size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i].Key != static_cast<TKey>(i)) return false;
    return true;
}
static_assert(InKeyOrder(), "the table is indexed by TKey");

}  // namespace

std::span<const TKeyInfo> StoredKeys() { return kKeys; }
// No bounds check: the key must be one of the enum's values, which the static_assert ties to the
// table rows.
const TKeyInfo& KeyInfo(TKey key) { return kKeys[size_t(key)]; }

std::ostream& operator<<(std::ostream& out, TKey key) { return out << KeyName(key); }

std::optional<TKey> FindKey(std::string_view name) {
    // Linear scan in table order; an unknown name yields none, which Of skips.
    for (const TKeyInfo& info : kKeys)
        if (SameTextNoCase(info.Name, name)) return info.Key;
    return std::nullopt;
}

TPackageChoices TPackageChoices::Of(const TProjectData& package) {
    TPackageChoices choices;
    // -1 marks a key the package lacks, and Index returns -1 for it as well.
    choices.FValues.fill(-1);
    std::array<bool, kKeyCount> seen{};
    const TExtraProperties& extra = package.Extra();
    // Property i is first compared with table row i, so a package in table order needs one name
    // comparison per property; only a mismatch falls back to the full search.
    for (int i = 0; i < extra.Count(); ++i) {
        const TExtraProperty& property = *extra.Item(i);
        // A package made by the program holds its keys in table order; a file may hold any order.
        const std::optional<TKey> key = i < kKeyCount && SameTextNoCase(kKeys[size_t(i)].Name, property.Name)
                                            ? kKeys[size_t(i)].Key
                                            : FindKey(property.Name);
        // The first of a name counts, as for a lookup by name.
        if (!key || seen[size_t(*key)]) continue;
        // seen keeps any later property of the same name from overwriting the first.
        seen[size_t(*key)] = true;
        // Integer keys are read as integers and widened to double; decimal keys keep their
        // fraction.
        choices.FValues[size_t(*key)] = KeyInfo(*key).Decimal ? property.AsDecimal() : double(property.AsInteger());
    }
    return choices;
}

// Truncates toward zero: 2.7 gives 2, and the -1 of an absent key stays -1.
int TPackageChoices::Index(TKey key) const { return static_cast<int>(FValues[size_t(key)]); }

}  // namespace ravelo
