#pragma once
// The stored values of a package: every choice kept among the package's extra properties, by
// key. This table is the one place that names them; the file format is these names.

#include <array>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace ravelo {

class TProjectData;

// In the order in which a new package creates them.
enum class TKey {
    BuildingType, GebouwType, AantalWoningen, Orientatie, RcGevelIdx, RcGevelValue, RcVloerIdx, RcVloerValue,
    RcDakIdx, RcDakValue, BeglazingIdx, BeglazingValue, DeurenIdx, ZonweringIdx, Opwekking, TapwaterIdx, AfgifteIdx,
    VentSysteemIdx, VentTypeIdx, VentStroomIdx, VentRedementIdx, VentRedementValue, KoelingIdx, DoucheWTWIdx,
    ZonneboilerIdx, PVSysteemIdx, PVSysteemValue, EditableIdx, ThermoIdx, WarmteverliesIdx, ExtraKosten, Subsidies,
    KoelingIndex,
};
inline constexpr int kKeyCount = 33;

struct TKeyInfo {
    TKey Key;
    std::string_view Name;
    bool Decimal;  // a decimal; otherwise an integer
    // The value a new package starts with; none: created empty (reads 0) until a setter writes it.
    std::optional<double> Initial;
};
std::span<const TKeyInfo> StoredKeys();
const TKeyInfo& KeyInfo(TKey key);
inline std::string_view KeyName(TKey key) { return KeyInfo(key).Name; }
std::ostream& operator<<(std::ostream& out, TKey key);
// By name, without regard to case.
std::optional<TKey> FindKey(std::string_view name);

// All stored values of a package at once, read through the table; a key the package lacks
// reads -1.
class TPackageChoices {
public:
    static TPackageChoices Of(const TProjectData& package);
    int Index(TKey key) const;
    double Value(TKey key) const { return FValues[size_t(key)]; }
    void Set(TKey key, double value) { FValues[size_t(key)] = value; }

private:
    std::array<double, kKeyCount> FValues{};
};

}  // namespace ravelo
