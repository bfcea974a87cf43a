/*
 * Flattens an object tree into one vector of entries in pre-order, with every string and the extra
 * data appended, length-prefixed, to a single text buffer, and later plays those entries back onto
 * a tree of the same shape. Take walks the captured properties in declaration order, then the
 * collection items, then the extra data; each Object entry records in End the index just past its
 * subtree. The reader must walk the same captured properties in the same order, and it checks the
 * property pointer, the class and End at each step, throwing EAssertionFailed on the first
 * mismatch.
 */
#include "core/object_state.h"

#include <cstring>
#include <string_view>

#include "core/errors.h"

namespace ravelo {

namespace {

// Take and Read both decide with this test, so they agree on which entries exist; in Read it is
// evaluated on the object while it is being restored.
bool Captured(const PropertyInfo& p, const TPersistent& object) {
    if (!p.IsStored(object)) return false;
    // A derived object is built from the rest; what it is built from is captured instead.
    if (p.kind == PropKind::Object) return !p.build && p.object(object) != nullptr;
    // A read-only non-object property has no setter to put it back, so it is left out.
    return !p.readOnly;
}

// Layout: an 8-byte length in native byte order, then the bytes; the returned offset points at the
// length. From an empty buffer, "ab" gives offset 0 and the next text starts at 10.
uint32_t AddText(std::string& text, std::string_view value) {
    const uint32_t at = static_cast<uint32_t>(text.size());
    const uint64_t length = value.size();
    text.append(reinterpret_cast<const char*>(&length), sizeof length);
    text += value;
    return at;
}

}  // namespace

void TObjectState::Take(const TPersistent& object, TObjectState& state) {
    std::vector<Entry>& entries = state.FEntries;
    for (const PropertyInfo& p : object.GetClassInfo().Properties()) {
        if (!Captured(p, object)) continue;
        Entry e;
        e.Property = &p;
        if (p.kind == PropKind::Object) {
            const TPersistent& owned = *p.object(object);
            e.Kind = Entry::Object;
            e.Class = &owned.GetClassInfo();
            // An index, not a reference: the recursive Take may reallocate the vector. End is
            // filled in once the subtree is appended.
            const size_t at = entries.size();
            entries.push_back(e);
            Take(owned, state);
            entries[at].End = static_cast<uint32_t>(entries.size());
            continue;
        }
        // Both Integer and Float are copied whatever the kind, so operator== compares them bit for
        // bit.
        const PropValue v = p.get(object);
        e.Integer = v.i;
        e.Float = v.d;
        if (p.kind == PropKind::String) e.Text = AddText(state.FText, v.s);
        entries.push_back(e);
    }
    // One Items entry holding the count, then each item as an Object entry with its own End, in
    // list order.
    if (const ICollection* list = object.AsCollection()) {
        Entry items;
        items.Kind = Entry::Items;
        items.Integer = list->ItemCount();
        entries.push_back(items);
        for (int i = 0; i < list->ItemCount(); ++i) {
            const TPersistent& item = *list->ItemAt(i);
            Entry e;
            e.Kind = Entry::Object;
            e.Class = &item.GetClassInfo();
            const size_t at = entries.size();
            entries.push_back(e);
            Take(item, state);
            entries[at].End = static_cast<uint32_t>(entries.size());
        }
    }
    // Written only when non-empty, and always as the object's last entry.
    if (const std::string data = object.DefinedData(); !data.empty()) {
        Entry e;
        e.Kind = Entry::Defined;
        e.Text = AddText(state.FText, data);
        entries.push_back(e);
    }
}

TObjectState TObjectState::Of(const TPersistent& object) {
    // States of one thread are mostly of the same tree: room for the last one's size saves the
    // copies of a growing vector.
    thread_local size_t lastEntries = 0, lastText = 0;
    // The reserve sizes come from the previous state taken on this thread and are only a hint; a
    // first call reserves nothing.
    TObjectState state;
    state.FEntries.reserve(lastEntries);
    state.FText.reserve(lastText);
    Take(object, state);
    lastEntries = state.FEntries.size();
    lastText = state.FText.size();
    return state;
}

class TObjectStateReader {
public:
    explicit TObjectStateReader(const TObjectState& state) : FState(state) {}

    void Read(TPersistent& object) {
        object.BeginRead();
        for (const PropertyInfo& p : object.GetClassInfo().Properties()) {
            if (!Captured(p, object)) continue;
            // Pointer equality works because each PropertyInfo lives in its class's single static
            // ClassInfo.
            const TObjectState::Entry& e = Next();
            if (e.Property != &p) throw EAssertionFailed("Object state does not fit the object: " + p.name);
            if (p.kind == PropKind::Object) {
                ReadObject(*p.object(object), e);
                continue;
            }
            FValue.i = e.Integer;
            FValue.d = e.Float;
            if (p.kind == PropKind::String) FValue.s = Text(e.Text);
            p.set(object, FValue);
        }
        if (ICollection* list = object.AsCollection()) ReadItems(*list);
        if (FNext < FState.FEntries.size() && FState.FEntries[FNext].Kind == TObjectState::Entry::Defined)
            object.ReadDefinedData(Text(Next().Text));
        object.EndRead();
    }

private:
    const TObjectState::Entry& Next() {
        // A state shorter than the tree stops here instead of reading past the vector.
        if (FNext >= FState.FEntries.size()) throw EAssertionFailed("Object state ends too soon");
        return FState.FEntries[FNext++];
    }

    void ReadObject(TPersistent& object, const TObjectState::Entry& e) {
        // Both checks compare against the entry: the class by pointer, and End confirms the object
        // consumed exactly its own subtree.
        if (&object.GetClassInfo() != e.Class) throw EAssertionFailed("Object state does not fit " + object.ClassName());
        Read(object);
        if (FNext != e.End) throw EAssertionFailed("Object state does not fit " + object.ClassName());
    }

    // Items are read into the list's own objects while their classes still match; otherwise the
    // list is made anew, as reading a file makes it.
    void ReadItems(ICollection& list) {
        const TObjectState::Entry& items = Next();
        const int count = static_cast<int>(items.Integer);
        bool same = list.ItemCount() == count;
        // The item subtrees are skipped via End without being read: with the first item at entry
        // 10 and End 15, the second item is checked at entry 15.
        for (size_t i = 0, at = FNext; same && i < size_t(count); ++i, at = FState.FEntries[at].End)
            same = &list.ItemAt(int(i))->GetClassInfo() == FState.FEntries[at].Class;
        // EndItems runs on both the normal and the throwing path, so every BeginItems is closed.
        list.BeginItems();
        try {
            if (!same) {
                list.ClearItems();
                for (int i = 0; i < count; ++i) list.AddItemForReading();
            }
            // After rebuilding, ItemAt(i) is expected to return the i-th new item, which receives
            // the i-th captured subtree.
            for (int i = 0; i < count; ++i) ReadObject(*list.ItemAt(i), Next());
        } catch (...) {
            list.EndItems();
            throw;
        }
        list.EndItems();
    }

    // memcpy because the length sits at an arbitrary, possibly unaligned offset; the view points
    // into the state's buffer and lives only as long as the state.
    std::string_view Text(uint32_t at) const {
        uint64_t length = 0;
        std::memcpy(&length, FState.FText.data() + at, sizeof length);
        return std::string_view(FState.FText).substr(at + sizeof length, length);
    }

    const TObjectState& FState;
    size_t FNext = 0;
    PropValue FValue;
};

void TObjectState::Restore(TPersistent& object) const {
    TObjectStateReader reader(*this);
    reader.Read(object);
}

}  // namespace ravelo
