#include "core/persistent.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <strings.h>

#include "core/errors.h"

namespace ravelo {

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

EEpgInvalidDataVersion::EEpgInvalidDataVersion(int dataVersion, const std::string& messageFormat)
    : EEpgError(Format(messageFormat.c_str(), dataVersion)), FDataVersion(dataVersion) {}

int EnumInfo::Find(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].size() == name.size() && strncasecmp(names[i].data(), name.data(), name.size()) == 0)
            return static_cast<int>(i);
    return -1;
}

const std::string& EnumInfo::Name(int ordinal) const {
    if (ordinal < 0 || static_cast<size_t>(ordinal) >= names.size())
        throw std::out_of_range(Format("%d is not a value of %s", ordinal, typeName.c_str()));
    return names[static_cast<size_t>(ordinal)];
}

std::vector<std::string> SplitEnumNames(const char* list) {
    std::vector<std::string> names;
    std::string current;
    auto flush = [&] {
        const auto eq = current.find('=');
        std::string name = current.substr(0, eq);
        const auto first = name.find_first_not_of(" \t\n");
        const auto last = name.find_last_not_of(" \t\n");
        if (first != std::string::npos) names.push_back(name.substr(first, last - first + 1));
        current.clear();
    };
    for (const char* c = list; *c; ++c) {
        if (*c == ',') flush();
        else current += *c;
    }
    flush();
    return names;
}

const EnumInfo& BooleanEnumInfo() {
    static const EnumInfo info{"Boolean", {"False", "True"}};
    return info;
}

namespace {
std::vector<const ClassInfo*>& Registry() {
    static std::vector<const ClassInfo*> all;
    return all;
}
}  // namespace

// The base is complete before its subclasses: its info is an argument of theirs.
ClassInfo::ClassInfo(std::string name, const ClassInfo* base, std::vector<PropertyInfo> own, Factory factory)
    : FName(std::move(name)), FBase(base), FFactory(std::move(factory)) {
    if (FBase) FAll = FBase->Properties();
    for (auto& p : own) {
        auto inherited = std::find_if(FAll.begin(), FAll.end(), [&](const PropertyInfo& i) { return i.name == p.name; });
        if (inherited != FAll.end()) *inherited = std::move(p);
        else FAll.push_back(std::move(p));
    }
    Registry().push_back(this);
}

const std::vector<PropertyInfo>& ClassInfo::Properties() const { return FAll; }

const TPersistent* PropertyInfo::ObjectToWrite(const TPersistent& owner, std::unique_ptr<TPersistent>& holder) const {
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
    for (const ClassInfo* c = this; c; c = c->FBase)
        if (c == &other) return true;
    return false;
}

const std::vector<const ClassInfo*>& ClassInfo::All() { return Registry(); }

const ClassInfo* ClassInfo::Find(std::string_view name) {
    for (const ClassInfo* c : Registry())
        if (c->Name() == name) return c;
    return nullptr;
}

const ClassInfo& TPersistent::StaticClassInfo() {
    static const ClassInfo info("TPersistent", nullptr, {}, nullptr);
    return info;
}

}  // namespace ravelo
