#pragma once
// Published properties, declared once per class.
//
// Every persistent class (model objects, lists, value sets, extra properties) publishes its
// properties in one declaration, in declaration order, with its class name and base class. The
// XML writer and reader, Assign, Clone, the clipboard and the modified snapshot are loops over
// that declaration; no class carries code of its own for them. See docs/architecture.md.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/enum_info.h"
#include "core/owned.h"

namespace ravelo {

class TPersistent;
class ICollection;
class TEpgBaseData;

// ---------------------------------------------------------------------------------------------
// Properties

enum class PropKind : uint8_t { Integer, Int64, Double, String, Enum, Object };

// An integer without declared default is not written when it holds this, and takes it when its
// element is absent.
inline constexpr int64_t kNoIntegerValue = -2147483648LL;

// The value of a non-object property: integers, enumeration ordinals and Booleans as int64,
// doubles (and date-times) as double, strings as string.
struct PropValue {
    int64_t i = 0;
    double d = 0;
    std::string s;
};

struct PropertyInfo {
    std::string name;
    PropKind kind = PropKind::Integer;
    const EnumInfo* enumInfo = nullptr;  // Enum kind: the names (Booleans included)
    bool readOnly = false;
    // An owned object whose element stays even without content: for lists that a new owner
    // fills, so that an empty list survives saving and loading.
    bool writtenWhenEmpty = false;
    std::optional<int64_t> declaredDefault;  // Integer and Enum kinds only
    // Double kind: the value an absent element reads as (floats are always written).
    std::optional<double> declaredFloatDefault;
    // Double and Integer kinds: the range reading accepts (lengths, areas and volumes: 0 or more;
    // fractions, factors and efficiencies that cannot pass 1: 0 to 1).
    std::optional<double> minimum;
    std::optional<double> maximum;

    std::function<bool(const TPersistent&)> storedCondition;  // empty: always stored
    std::function<PropValue(const TPersistent&)> get;
    std::function<void(TPersistent&, const PropValue&)> set;  // empty: read-only
    // Object kind: the owned object, which is written and receives what is read (null: none).
    std::function<TPersistent*(const TPersistent&)> object;
    // Object kind, derived from other state: built afresh for every write, so that writing never
    // changes the owner; `object` then only receives what is read.
    std::function<std::unique_ptr<TPersistent>(const TPersistent&)> build;

    bool IsStored(const TPersistent& obj) const { return !storedCondition || storedCondition(obj); }
    bool IsObject() const { return kind == PropKind::Object; }
    // The object as it is written: the owned one, or a derived one built into `holder`.
    const TPersistent* ObjectToWrite(const TPersistent& owner, std::unique_ptr<TPersistent>& holder) const;
};

// Fluent builder returned by Prop(); converts to PropertyInfo in a declaration list.
class PropertyBuilder {
public:
    explicit PropertyBuilder(PropertyInfo info) : FInfo(std::move(info)) {}

    // Declared default of an integer, enumeration or Boolean: not written when equal,
    // restored when the element is absent. Of a float: restored when the element is absent.
    template <class V>
    PropertyBuilder&& Default(V value) && {
        if constexpr (std::is_floating_point_v<V>) FInfo.declaredFloatDefault = value;
        else FInfo.declaredDefault = static_cast<int64_t>(value);
        return std::move(*this);
    }
    // The property is written (and read) only while the condition holds.
    template <class C>
    PropertyBuilder&& StoredWhen(std::function<bool(const C&)> condition) && {
        FInfo.storedCondition = [condition](const TPersistent& obj) {
            return condition(static_cast<const C&>(obj));
        };
        return std::move(*this);
    }
    PropertyBuilder&& NotStored() && {
        FInfo.storedCondition = [](const TPersistent&) { return false; };
        return std::move(*this);
    }
    // A length, area or volume: reading refuses a negative value.
    PropertyBuilder&& NotNegative() && {
        FInfo.minimum = 0.0;
        return std::move(*this);
    }
    // A value that physics, a table or the screen bounds: reading refuses one outside [low, high].
    PropertyBuilder&& Range(double low, double high) && {
        FInfo.minimum = low;
        FInfo.maximum = high;
        return std::move(*this);
    }
    // A share, reduction factor or efficiency that cannot pass 1.
    PropertyBuilder&& Fraction() && { return std::move(*this).Range(0.0, 1.0); }
    PropertyBuilder&& WrittenWhenEmpty() && {
        FInfo.writtenWhenEmpty = true;
        return std::move(*this);
    }
    PropertyBuilder&& ReadOnly() && {
        FInfo.readOnly = true;
        FInfo.set = nullptr;
        return std::move(*this);
    }
    operator PropertyInfo() && { return std::move(FInfo); }

private:
    PropertyInfo FInfo;
};

// ---------------------------------------------------------------------------------------------
// Classes

class ClassInfo {
public:
    using Factory = std::function<std::unique_ptr<TPersistent>()>;
    using OwnedFactory = std::unique_ptr<TPersistent> (*)(TEpgBaseData* owner);

    ClassInfo(std::string name, const ClassInfo* base, std::vector<PropertyInfo> own, Factory factory,
              OwnedFactory ownedFactory = nullptr);

    const std::string& Name() const { return FName; }
    const ClassInfo* Base() const { return FBase; }
    // All published properties: ancestors' first, in declaration order; a property published
    // again by a subclass keeps the ancestor's position and takes the subclass's declaration.
    const std::vector<PropertyInfo>& Properties() const;
    const PropertyInfo* FindProperty(std::string_view name) const;
    bool InheritsFrom(const ClassInfo& other) const;
    // A new standalone instance (no parent), or null for abstract classes.
    std::unique_ptr<TPersistent> Create() const { return FFactory ? FFactory() : nullptr; }
    // A new instance owned by a model object (a list item), or null for classes that cannot be.
    std::unique_ptr<TPersistent> CreateOwned(TEpgBaseData* owner) const;

    // Every declared class, in order of first use.
    static const std::vector<const ClassInfo*>& All();
    static const ClassInfo* Find(std::string_view name);

private:
    std::string FName;
    const ClassInfo* FBase;
    Factory FFactory;
    OwnedFactory FOwnedFactory;
    std::vector<PropertyInfo> FAll;  // complete once constructed: classes are read from several threads
};

// Root of every persistent class.
class TPersistent {
public:
    virtual ~TPersistent() = default;
    static const ClassInfo& StaticClassInfo();
    virtual const ClassInfo& GetClassInfo() const { return StaticClassInfo(); }
    const std::string& ClassName() const { return GetClassInfo().Name(); }

    // Collections answer with themselves; their items follow the properties in the XML form.
    virtual ICollection* AsCollection() { return nullptr; }
    const ICollection* AsCollection() const { return const_cast<TPersistent*>(this)->AsCollection(); }

    // Binary extra data carried by a DefinedProperties element (empty: none).
    virtual std::string DefinedData() const { return {}; }
    virtual void ReadDefinedData(std::string_view) {}

    // Called before and after the object is read from its XML form.
    virtual void BeginRead() {}
    virtual void EndRead() {}
};

// Collections in the XML form: items after the properties, each named after its class.
class ICollection {
public:
    virtual ~ICollection() = default;
    virtual int ItemCount() const = 0;
    virtual TPersistent* ItemAt(int index) const = 0;
    virtual const std::string& ItemClassName() const = 0;
    // Reading: clear, then one new item per element; EndItems closes the batch.
    virtual void ClearItems() = 0;
    virtual TPersistent* AddItemForReading() = 0;
    virtual void BeginItems() {}
    virtual void EndItems() {}
};

// ---------------------------------------------------------------------------------------------
// Declaring a class. In the header, inside the class:
//     RAVELO_CLASS(TNVN7125)
// In the .cpp, the base class and the published properties in declaration order:
//     RAVELO_DEFINE_CLASS(TNVN7125, TEpgBaseData,
//         Prop("BerekeningNVN7125", &TNVN7125::BerekeningNVN7125).Default(false),
//         Prop("NopwKoudenet", &TNVN7125::NopwKoudenet))

// GetClassInfo is defined with the class, so that its vtable, and what that pulls in, is made
// only there.
#define RAVELO_CLASS(Cls)                                                          \
public:                                                                            \
    static const ::ravelo::ClassInfo& StaticClassInfo();                           \
    const ::ravelo::ClassInfo& GetClassInfo() const override;

namespace detail {
template <class C>
ClassInfo::Factory FactoryFor() {
    if constexpr (!std::is_abstract_v<C> && std::is_constructible_v<C, std::nullptr_t>)
        return [] { return std::unique_ptr<TPersistent>(new C(nullptr)); };
    else if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
        return [] { return std::unique_ptr<TPersistent>(new C()); };
    else
        return nullptr;
}
template <class C>
ClassInfo::OwnedFactory OwnedFactoryFor() {
    if constexpr (!std::is_abstract_v<C> && std::is_constructible_v<C, TEpgBaseData*>)
        return [](TEpgBaseData* owner) { return std::unique_ptr<TPersistent>(new C(owner)); };
    else
        return nullptr;
}
struct ClassRegistrar {
    explicit ClassRegistrar(const ClassInfo&) {}
};
}  // namespace detail

#define RAVELO_DEFINE_CLASS(Cls, BaseCls, ...)                                              \
    const ::ravelo::ClassInfo& Cls::StaticClassInfo() {                                     \
        using Self [[maybe_unused]] = Cls;                                                  \
        static const ::ravelo::ClassInfo info(#Cls, &BaseCls::StaticClassInfo(),           \
                                              std::vector<::ravelo::PropertyInfo>{__VA_ARGS__}, \
                                              ::ravelo::detail::FactoryFor<Cls>(),          \
                                              ::ravelo::detail::OwnedFactoryFor<Cls>());    \
        return info;                                                                        \
    }                                                                                       \
    const ::ravelo::ClassInfo& Cls::GetClassInfo() const { return StaticClassInfo(); }      \
    static const ::ravelo::detail::ClassRegistrar ravelo_registrar_##Cls{Cls::StaticClassInfo()};

// ---------------------------------------------------------------------------------------------
// Prop(): one published property from a data member, a getter, or a getter and a setter.

namespace detail {

template <class T> struct IsUniquePtr : std::false_type {};
template <class T> struct IsUniquePtr<std::unique_ptr<T>> : std::true_type { using element = T; };
template <class T> struct IsOwned : std::false_type {};
template <class T> struct IsOwned<TOwned<T>> : std::true_type {};

template <class T>
constexpr PropKind KindOf() {
    if constexpr (std::is_same_v<T, bool>) return PropKind::Enum;
    else if constexpr (std::is_enum_v<T>) return PropKind::Enum;
    else if constexpr (std::is_same_v<T, int64_t>) return PropKind::Int64;
    else if constexpr (std::is_integral_v<T>) return PropKind::Integer;
    else if constexpr (std::is_floating_point_v<T>) return PropKind::Double;
    else if constexpr (std::is_same_v<T, std::string>) return PropKind::String;
    else return PropKind::Object;
}

template <class T>
const EnumInfo* EnumInfoFor() {
    if constexpr (std::is_same_v<T, bool>) return &BooleanEnumInfo();
    else if constexpr (std::is_enum_v<T>) return &EnumInfoOf(T{});
    else return nullptr;
}

template <class T>
PropValue ToValue(const T& v) {
    PropValue out;
    if constexpr (std::is_same_v<T, std::string>) out.s = v;
    else if constexpr (std::is_floating_point_v<T>) out.d = v;
    else out.i = static_cast<int64_t>(v);
    return out;
}

template <class T>
T FromValue(const PropValue& v) {
    if constexpr (std::is_same_v<T, std::string>) return v.s;
    else if constexpr (std::is_floating_point_v<T>) return static_cast<T>(v.d);
    else if constexpr (std::is_same_v<T, bool>) return v.i != 0;
    else return static_cast<T>(v.i);
}

// Pointer to the object held by an object-valued member (owned by value or by unique_ptr).
template <class M>
TPersistent* ObjectOf(const M& member) {
    if constexpr (IsUniquePtr<M>::value || IsOwned<M>::value)
        return const_cast<TPersistent*>(static_cast<const TPersistent*>(member.get()));
    else if constexpr (std::is_pointer_v<M>) return const_cast<TPersistent*>(static_cast<const TPersistent*>(member));
    else return const_cast<TPersistent*>(static_cast<const TPersistent*>(&member));
}

template <class T>
using Bare = std::remove_cvref_t<T>;

}  // namespace detail

// A data member: read and written directly.
template <class C, class M>
    requires(!std::is_function_v<M>)
PropertyBuilder Prop(std::string name, M C::*member) {
    PropertyInfo p;
    p.name = std::move(name);
    p.kind = detail::KindOf<M>();
    if constexpr (detail::KindOf<M>() == PropKind::Object) {
        p.object = [member](const TPersistent& o) { return detail::ObjectOf(static_cast<const C&>(o).*member); };
    } else {
        p.enumInfo = detail::EnumInfoFor<M>();
        p.get = [member](const TPersistent& o) { return detail::ToValue(static_cast<const C&>(o).*member); };
        p.set = [member](TPersistent& o, const PropValue& v) { static_cast<C&>(o).*member = detail::FromValue<M>(v); };
    }
    return PropertyBuilder(std::move(p));
}

// A getter alone: a read-only property. Derived values are never stored; objects are, and an
// object returned by value (or as a new unique_ptr) is derived: written, and on reading only
// checked.
template <class C, class R>
PropertyBuilder Prop(std::string name, R (C::*getter)() const) {
    using T = detail::Bare<R>;
    PropertyInfo p;
    p.name = std::move(name);
    p.readOnly = true;
    if constexpr (detail::IsUniquePtr<T>::value || (!std::is_reference_v<R> && !std::is_pointer_v<T> &&
                                                      detail::KindOf<T>() == PropKind::Object)) {
        p.kind = PropKind::Object;
        p.object = [](const TPersistent&) -> TPersistent* { return nullptr; };
        p.build = [getter](const TPersistent& o) -> std::unique_ptr<TPersistent> {
            if constexpr (detail::IsUniquePtr<T>::value) return (static_cast<const C&>(o).*getter)();
            else return std::make_unique<T>((static_cast<const C&>(o).*getter)());
        };
    } else if constexpr (std::is_pointer_v<T> || detail::KindOf<T>() == PropKind::Object) {
        p.kind = PropKind::Object;
        p.object = [getter](const TPersistent& o) -> TPersistent* {
            if constexpr (std::is_pointer_v<T>) return detail::ObjectOf((static_cast<const C&>(o).*getter)());
            else return detail::ObjectOf(std::addressof((static_cast<const C&>(o).*getter)()));
        };
    } else {
        p.kind = detail::KindOf<T>();
        p.enumInfo = detail::EnumInfoFor<T>();
        p.get = [getter](const TPersistent& o) { return detail::ToValue<T>((static_cast<const C&>(o).*getter)()); };
    }
    return PropertyBuilder(std::move(p));
}

// A derived object built afresh for writing, and the owned object that receives what is read.
template <class C, class T, class M>
    requires(!std::is_function_v<M>)
PropertyBuilder Prop(std::string name, std::unique_ptr<T> (C::*builder)() const, M C::*target) {
    PropertyInfo p = Prop(std::move(name), builder);
    p.object = [target](const TPersistent& o) { return detail::ObjectOf(static_cast<const C&>(o).*target); };
    return PropertyBuilder(std::move(p));
}

// A getter and a setter: the setter carries the model rule and also runs while a file is read.
template <class C, class R, class A>
PropertyBuilder Prop(std::string name, R (C::*getter)() const, void (C::*setter)(A)) {
    using T = detail::Bare<R>;
    static_assert(!std::is_pointer_v<T>, "object properties are owned members, not setters");
    PropertyInfo p;
    p.name = std::move(name);
    p.kind = detail::KindOf<T>();
    p.enumInfo = detail::EnumInfoFor<T>();
    p.get = [getter](const TPersistent& o) { return detail::ToValue<T>((static_cast<const C&>(o).*getter)()); };
    p.set = [setter](TPersistent& o, const PropValue& v) { (static_cast<C&>(o).*setter)(detail::FromValue<T>(v)); };
    return PropertyBuilder(std::move(p));
}


// An indexed property: getter and setter take the index first (months, energy carriers).
template <class C, class T, class I, class J>
PropertyBuilder Prop(std::string name, T (C::*getter)(I) const, void (C::*setter)(I, T), J index) {
    static_assert(detail::KindOf<T>() != PropKind::Object);
    PropertyInfo p;
    p.name = std::move(name);
    p.kind = detail::KindOf<T>();
    p.enumInfo = detail::EnumInfoFor<T>();
    const I at = static_cast<I>(index);
    p.get = [getter, at](const TPersistent& o) { return detail::ToValue<T>((static_cast<const C&>(o).*getter)(at)); };
    p.set = [setter, at](TPersistent& o, const PropValue& v) { (static_cast<C&>(o).*setter)(at, detail::FromValue<T>(v)); };
    return PropertyBuilder(std::move(p));
}

// An indexed object property (owned, never replaced).
template <class C, class R, class I, class J>
PropertyBuilder Prop(std::string name, R (C::*getter)(I) const, J index) {
    PropertyInfo p;
    p.name = std::move(name);
    p.kind = PropKind::Object;
    const I at = static_cast<I>(index);
    p.object = [getter, at](const TPersistent& o) {
        return detail::ObjectOf(std::addressof((static_cast<const C&>(o).*getter)(at)));
    };
    return PropertyBuilder(std::move(p));
}

// A property from free functions, for the rare rule that fits no member form.
template <class C, class T>
PropertyBuilder PropFn(std::string name, std::function<T(const C&)> getter, std::function<void(C&, T)> setter = nullptr) {
    PropertyInfo p;
    p.name = std::move(name);
    p.kind = detail::KindOf<T>();
    p.enumInfo = detail::EnumInfoFor<T>();
    p.readOnly = !setter;
    p.get = [getter](const TPersistent& o) { return detail::ToValue<T>(getter(static_cast<const C&>(o))); };
    if (setter)
        p.set = [setter](TPersistent& o, const PropValue& v) { setter(static_cast<C&>(o), detail::FromValue<T>(v)); };
    return PropertyBuilder(std::move(p));
}

}  // namespace ravelo
