#pragma once
// The whole stored state of an object tree, kept to put the tree back exactly as it was: every
// stored property (also those at their default, floats to the bit), every owned object and list
// item and the extra data. Restoring sets the properties in declaration order with their setters,
// as reading a file does, and reuses the objects that are still there, so that trying something
// on a copy and going back costs far less than making the copy again.

#include <cstdint>
#include <string>
#include <vector>

#include "core/persistent.h"

namespace ravelo {

class TObjectState {
public:
    static TObjectState Of(const TPersistent& object);
    // The object must be of the class it was taken from.
    void Restore(TPersistent& object) const;
    // The same stored state, floats to the bit: a tree that has not changed since.
    bool operator==(const TObjectState&) const = default;

private:
    friend class TObjectStateReader;
    struct Entry {
        enum TKind : uint8_t { Value, Object, Items, Defined } Kind = Value;
        const PropertyInfo* Property = nullptr;  // Value, Object
        const ClassInfo* Class = nullptr;        // Object, and each item after Items
        int64_t Integer = 0;                     // Value; Items: the number of items
        double Float = 0;
        uint32_t Text = 0;  // strings and extra data: where the length and bytes begin in FText
        uint32_t End = 0;   // Object and items: the entry after their content
        bool operator==(const Entry&) const = default;
    };
    static void Take(const TPersistent& object, TObjectState& state);
    std::vector<Entry> FEntries;
    std::string FText;
};

}  // namespace ravelo
