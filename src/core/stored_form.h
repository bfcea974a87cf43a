#pragma once
// The stored form of an object: what its XML form holds, element by element in the order it is
// written. The XML writer and the modified snapshot both walk it, so they cannot disagree on what
// is stored.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/persistent.h"

namespace ravelo {

class IStoredFormVisitor {
public:
    virtual ~IStoredFormVisitor() = default;
    // A stored non-object property with its value.
    virtual void Value(const PropertyInfo& property, const PropValue& value) = 0;
    // An owned object (property set) or a list item (property null), followed by its content.
    virtual void BeginObject(const PropertyInfo* property, const TPersistent& object) = 0;
    // keep false: the object had nothing stored and leaves no trace.
    virtual void EndObject(bool keep) = 0;
    // Binary extra data of the object.
    virtual void DefinedData(const std::string& data) = 0;
};

// Visits the stored content of object (its properties, list items and extra data; not the
// object itself).
void WalkStoredForm(const TPersistent& object, IStoredFormVisitor& visitor);

// The stored form of an object, kept compactly to tell later whether the object still has it:
// equal exactly when the XML forms would be equal, without writing any XML.
class TStoredSnapshot {
public:
    static TStoredSnapshot Of(const TPersistent& object);
    // Walks the object and compares as it goes; nothing is built.
    bool Matches(const TPersistent& object) const;

    struct Entry {
        const void* tag = nullptr;  // the property, or the class of a list item
        // Integer, float bits, the class of an object, or where a string's length and bytes
        // begin in the text.
        uint64_t value = 0;
        PropKind kind = PropKind::Object;
        bool end = false;  // closes the object begun before
    };

private:
    friend class TSnapshotWriter;
    friend class TSnapshotComparer;
    std::vector<Entry> FEntries;
    std::string FText;
};

}  // namespace ravelo
