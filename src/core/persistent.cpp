/*
 * Holds the per-class metadata: each ClassInfo merges its base's property list with its own
 * declarations and adds itself to a process-wide registry, which name lookup and enumeration
 * search. It also answers inheritance checks, builds owned instances through the optional factory,
 * and formats the data-version error message.
 */
#include "core/persistent.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <strings.h>

#include "core/errors.h"

namespace ravelo {

// Two passes: the first, with a va_copy because a va_list is consumed, only measures; an encoding
// error (negative n) yields an empty string. Passing size + 1 lets the terminator land in
// std::string's own null slot.
std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(out.data(), out.size() + 1, format, args);
    va_end(args);
    return out;
}

EEpgInvalidDataVersion::EEpgInvalidDataVersion(int dataVersion)
    : EEpgInvalidDataVersion(dataVersion, "Dataversie %d niet ondersteund") {}

// The format receives dataVersion as its only argument, so it should hold exactly one int
// conversion.
EEpgInvalidDataVersion::EEpgInvalidDataVersion(int dataVersion, const std::string& messageFormat)
    : EEpgError(Format(messageFormat.c_str(), dataVersion)), FDataVersion(dataVersion) {}

namespace {
// A function-local static, so registrars running during static initialisation in other files find
// it constructed.
std::vector<const ClassInfo*>& Registry() {
    static std::vector<const ClassInfo*> all;
    return all;
}
}  // namespace

// The base is complete before its subclasses: its info is an argument of theirs.
ClassInfo::ClassInfo(std::string name, const ClassInfo* base, std::vector<PropertyInfo> own, Factory factory,
                     OwnedFactory ownedFactory)
    : FName(std::move(name)), FBase(base), FFactory(std::move(factory)), FOwnedFactory(ownedFactory) {
    // A redeclared property replaces the inherited one in place: base [A, B] with own [B', C]
    // gives [A, B', C].
    if (FBase) FAll = FBase->Properties();
    for (auto& p : own) {
        auto inherited = std::find_if(FAll.begin(), FAll.end(), [&](const PropertyInfo& i) { return i.name == p.name; });
        if (inherited != FAll.end()) *inherited = std::move(p);
        else FAll.push_back(std::move(p));
    }
    Registry().push_back(this);
}

const std::vector<PropertyInfo>& ClassInfo::Properties() const { return FAll; }

std::unique_ptr<TPersistent> ClassInfo::CreateOwned(TEpgBaseData* owner) const {
    return FOwnedFactory ? FOwnedFactory(owner) : nullptr;
}

const TPersistent* PropertyInfo::ObjectToWrite(const TPersistent& owner, std::unique_ptr<TPersistent>& holder) const {
    // When build is set it wins; the caller's holder keeps the derived object alive while it is
    // written.
    if (build) {
        holder = build(owner);
        return holder.get();
    }
    return object(owner);
}

const PropertyInfo* ClassInfo::FindProperty(std::string_view name) const {
    for (const auto& p : Properties())
        if (p.name.size() == name.size() && strncasecmp(p.name.data(), name.data(), name.size()) == 0) return &p;
    return nullptr;
}

bool ClassInfo::InheritsFrom(const ClassInfo& other) const {
    // The walk starts at the class itself, so a class inherits from itself.
    for (const ClassInfo* c = this; c; c = c->FBase)
        if (c == &other) return true;
    return false;
}

const std::vector<const ClassInfo*>& ClassInfo::All() { return Registry(); }

const ClassInfo* ClassInfo::Find(std::string_view name) {
    // Exact, case-sensitive match; the first registered class with the name is returned.
    for (const ClassInfo* c : Registry())
        if (c->Name() == name) return c;
    return nullptr;
}

const ClassInfo& TPersistent::StaticClassInfo() {
    // The root has no base, no properties and no factory, so Create returns null for it.
    static const ClassInfo info("TPersistent", nullptr, {}, nullptr);
    return info;
}

}  // namespace ravelo
