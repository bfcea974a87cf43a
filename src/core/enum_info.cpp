/*
 * Looks up enumeration names by ordinal and by case-blind name, splits the stringised enumerator
 * list of the declaring macros into plain names, and holds the Boolean names.
 */
#include "core/enum_info.h"

#include <stdexcept>
#include <strings.h>

#include "core/errors.h"

namespace ravelo {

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
        // "a, b = 3, c" yields "a", "b", "c": the initialiser is cut off, blanks are trimmed, and
        // an all-blank piece, such as after a trailing comma, is skipped.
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

}  // namespace ravelo
