/*
 * Walks an object's stored content in the order the XML writer emits it, and records or checks
 * that walk as a snapshot. WalkContent recurses into owned objects and list items. It counts what
 * each level leaves, so an empty owned object ends with keep false. TSnapshotWriter turns each
 * visitor call into an Entry, with string bytes kept length-prefixed in one text buffer.
 * TSnapshotComparer replays a later walk against those entries in the same order.
 */
#include "core/stored_form.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "core/xml_form.h"

namespace ravelo {

namespace {

// Integers equal to their default (or, without one, to the "no value" integer) and enumerations
// equal to their declared default leave no element.
bool Written(const PropertyInfo& p, const PropValue& v) {
    // Example: an Integer with declared default 5 that holds 5 is skipped; without a declared
    // default only kNoIntegerValue is skipped. An Enum without a declared default is always
    // written, as is every string, double and 64-bit integer.
    switch (p.kind) {
        case PropKind::Integer: return v.i != p.declaredDefault.value_or(kNoIntegerValue);
        case PropKind::Enum: return !p.declaredDefault || v.i != *p.declaredDefault;
        default: return true;
    }
}

// Returns how many elements the content holds.
int WalkContent(const TPersistent& object, IStoredFormVisitor& visitor) {
    int elements = 0;
    for (const PropertyInfo& p : object.GetClassInfo().Properties()) {
        if (!p.IsStored(object)) continue;
        if (p.kind == PropKind::Object) {
            // built holds an object that ObjectToWrite may create; declared inside the loop, it
            // outlives the BeginObject, content and EndObject calls below.
            std::unique_ptr<TPersistent> built;
            const TPersistent* value = p.ObjectToWrite(object, built);
            if (!value) continue;
            visitor.BeginObject(&p, *value);
            // keep is known only after the content is walked, and the count covers direct elements
            // only. Example: an owned object whose only child is an empty object returns 0 and,
            // unless writtenWhenEmpty, ends with keep false.
            const bool keep = WalkContent(*value, visitor) > 0 || p.writtenWhenEmpty;
            visitor.EndObject(keep);
            elements += keep;
            continue;
        }
        if (p.readOnly) continue;
        const PropValue v = p.get(object);
        if (!Written(p, v)) continue;
        visitor.Value(p, v);
        ++elements;
    }
    // List items are always kept and counted, even with no content of their own.
    if (const ICollection* list = object.AsCollection())
        for (int i = 0; i < list->ItemCount(); ++i) {
            visitor.BeginObject(nullptr, *list->ItemAt(i));
            WalkContent(*list->ItemAt(i), visitor);
            visitor.EndObject(true);
            ++elements;
        }
    if (const std::string data = object.DefinedData(); !data.empty()) {
        visitor.DefinedData(data);
        ++elements;
    }
    return elements;
}

}  // namespace

// The root object itself is never begun or ended.
void WalkStoredForm(const TPersistent& object, IStoredFormVisitor& visitor) { WalkContent(object, visitor); }

// ---------------------------------------------------------------------------------------------
// Snapshots

namespace {

using Entry = TStoredSnapshot::Entry;

// An ordinal outside the enumeration cannot be written; a snapshot refuses it alike.
void CheckWritable(const PropertyInfo& p, const PropValue& v) {
    // The name is discarded; only the lookup matters, the same one TXmlWriter makes for an Enum
    // value.
    if (p.kind == PropKind::Enum) p.enumInfo->Name(static_cast<int>(v.i));
}

bool IsText(const Entry& e) { return e.kind == PropKind::String && !e.end; }

Entry ValueEntry(const PropertyInfo& p, const PropValue& v) {
    Entry e;
    e.tag = &p;
    e.kind = p.kind;
    // A double keeps its bit pattern, exact in 64 bits; a string's value is set to its text offset
    // later, in Add.
    e.value = p.kind == PropKind::Double ? std::bit_cast<uint64_t>(v.d) : static_cast<uint64_t>(v.i);
    return e;
}

Entry BeginEntry(const PropertyInfo* p, const TPersistent& object) {
    Entry e;
    const ClassInfo& cls = object.GetClassInfo();
    // Owned objects are tagged by property, list items by class; value holds the class, so another
    // class under the same property counts as different.
    e.tag = p ? static_cast<const void*>(p) : &cls;
    e.value = reinterpret_cast<uintptr_t>(&cls);
    return e;
}

}  // namespace

class TSnapshotWriter : public IStoredFormVisitor {
public:
    explicit TSnapshotWriter(TStoredSnapshot& snapshot) : FSnapshot(snapshot) {}

    void Value(const PropertyInfo& p, const PropValue& v) override {
        CheckWritable(p, v);
        Add(ValueEntry(p, v), v.s);
    }
    void BeginObject(const PropertyInfo* p, const TPersistent& object) override {
        FBegins.push_back(FSnapshot.FEntries.size());
        Add(BeginEntry(p, object), {});
    }
    void EndObject(bool keep) override {
        const size_t begin = FBegins.back();
        FBegins.pop_back();
        if (!keep) {
            // Nothing of a dropped object was stored, strings included.
            for (size_t i = begin; i < FSnapshot.FEntries.size(); ++i)
                if (IsText(FSnapshot.FEntries[i])) {
                    // Text is only ever appended, so the dropped object's first text entry marks
                    // where its text begins. FText shrinks back to that offset, e.g. to 40 if it
                    // held 40 bytes when the object began.
                    FSnapshot.FText.resize(FSnapshot.FEntries[i].value);
                    break;
                }
            FSnapshot.FEntries.resize(begin);
            return;
        }
        Entry e;
        e.tag = FSnapshot.FEntries[begin].tag;
        e.end = true;
        Add(e, {});
    }
    void DefinedData(const std::string& data) override {
        Entry e;
        e.kind = PropKind::String;
        Add(e, data);
    }

private:
    void Add(Entry e, std::string_view text) {
        if (IsText(e)) {
            // Each string is stored as its length in 8 raw native-order bytes, then its bytes:
            // "abc" at offset 0 puts the next string at offset 11.
            e.value = FSnapshot.FText.size();
            const uint64_t length = text.size();
            FSnapshot.FText.append(reinterpret_cast<const char*>(&length), sizeof length);
            FSnapshot.FText += text;
        }
        FSnapshot.FEntries.push_back(e);
    }
    TStoredSnapshot& FSnapshot;
    std::vector<size_t> FBegins;
};

class TSnapshotComparer : public IStoredFormVisitor {
public:
    explicit TSnapshotComparer(const TStoredSnapshot& snapshot) : FSnapshot(snapshot) {}

    // Also false when the walk ended before every stored entry was taken.
    bool Matched() const { return FSame && FNext == FSnapshot.FEntries.size(); }

    void Value(const PropertyInfo& p, const PropValue& v) override {
        CheckWritable(p, v);
        Take(ValueEntry(p, v), v.s);
    }
    void BeginObject(const PropertyInfo* p, const TPersistent& object) override {
        const Entry begin = BeginEntry(p, object);
        // Position and verdict are saved before the begin entry is taken, so a difference found
        // inside a dropped object is forgotten, as the writer stored nothing of it.
        FBegins.push_back({FNext, FSame, begin.tag});
        Take(begin, {});
    }
    // An object that leaves no trace is taken back, with whatever it seemed to match.
    void EndObject(bool keep) override {
        const Open open = FBegins.back();
        FBegins.pop_back();
        if (!keep) {
            FNext = open.next;
            FSame = open.same;
            return;
        }
        Entry e;
        e.tag = open.tag;
        e.end = true;
        Take(e, {});
    }
    void DefinedData(const std::string& data) override {
        Entry e;
        e.kind = PropKind::String;
        Take(e, data);
    }

private:
    void Take(const Entry& now, std::string_view text) {
        // Once different, every later entry is ignored; the object stack is still kept balanced.
        if (!FSame) return;
        if (FNext >= FSnapshot.FEntries.size()) {
            FSame = false;
            return;
        }
        const Entry& then = FSnapshot.FEntries[FNext++];
        // Text entries compare bytes, not offsets. Doubles with different bits still match if they
        // are written alike, e.g. 0.0 and -0.0, both written "0".
        FSame = then.tag == now.tag && then.kind == now.kind && then.end == now.end &&
                (IsText(then) ? TextAt(then.value) == text : then.value == now.value || SameFloatText(then, now));
    }
    std::string_view TextAt(uint64_t offset) const {
        uint64_t length = 0;
        std::memcpy(&length, FSnapshot.FText.data() + offset, sizeof length);
        return std::string_view(FSnapshot.FText).substr(offset + sizeof length, length);
    }
    // Floats are written with 9 significant digits: values that differ only beyond them store alike.
    static bool SameFloatText(const Entry& a, const Entry& b) {
        return a.kind == PropKind::Double && !a.end &&
               FloatToXmlText(std::bit_cast<double>(a.value)) == FloatToXmlText(std::bit_cast<double>(b.value));
    }
    struct Open {
        size_t next;
        bool same;
        const void* tag;
    };
    const TStoredSnapshot& FSnapshot;
    size_t FNext = 0;
    bool FSame = true;
    std::vector<Open> FBegins;
};

TStoredSnapshot TStoredSnapshot::Of(const TPersistent& object) {
    TStoredSnapshot snapshot;
    TSnapshotWriter writer(snapshot);
    WalkStoredForm(object, writer);
    return snapshot;
}

bool TStoredSnapshot::Matches(const TPersistent& object) const {
    TSnapshotComparer comparer(*this);
    WalkStoredForm(object, comparer);
    return comparer.Matched();
}

}  // namespace ravelo
