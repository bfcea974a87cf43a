#pragma once
// Enumerations whose names are written in files, declared once with the type. Light enough for
// the small per-topic headers that name the model's enumerations without pulling in its classes.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ravelo {

struct EnumInfo {
    std::string typeName;
    std::vector<std::string> names;  // index = ordinal

    // Ordinal of a name compared without regard to case, or -1.
    int Find(std::string_view name) const;
    const std::string& Name(int ordinal) const;
};

// Splits the stringised enumerator list of RAVELO_ENUM ("a, b = 3, c") into plain names.
std::vector<std::string> SplitEnumNames(const char* list);

// Declares an enumeration and its names at namespace scope:
//   RAVELO_ENUM(TEnergiedrager, edElektr_0, edGas_1, ...)
#define RAVELO_ENUM(Type, ...)                                                            \
    enum Type : int { __VA_ARGS__ };                                                      \
    inline const ::ravelo::EnumInfo& EnumInfoOf(Type) {                                   \
        static const ::ravelo::EnumInfo info{#Type, ::ravelo::SplitEnumNames(#__VA_ARGS__)}; \
        return info;                                                                      \
    }

// The same inside a class (the lookup function is found through the enclosing class).
#define RAVELO_NESTED_ENUM(Type, ...)                                                     \
    enum Type : int { __VA_ARGS__ };                                                      \
    friend inline const ::ravelo::EnumInfo& EnumInfoOf(Type) {                            \
        static const ::ravelo::EnumInfo info{#Type, ::ravelo::SplitEnumNames(#__VA_ARGS__)}; \
        return info;                                                                      \
    }

template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires(E e) {
    { EnumInfoOf(e) } -> std::same_as<const EnumInfo&>;
};

const EnumInfo& BooleanEnumInfo();  // "False", "True"

template <DeclaredEnum E>
const std::string& EnumName(E value) {
    return EnumInfoOf(E{}).Name(static_cast<int>(value));
}

}  // namespace ravelo
