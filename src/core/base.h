#pragma once
// Base of every building-model object and every model list.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/collection.h"
#include "core/persistent.h"

namespace ravelo {

class TEpgCollection;
class TEpgBaseData;
class IClipboard;

// A non-owning reference to a model object that becomes null when its target is destroyed,
// and follows its target when the target's ID moves. Published as the target's ID.
class TRefBase {
public:
    TRefBase() = default;
    TRefBase(const TRefBase&) = delete;
    TRefBase& operator=(const TRefBase&) = delete;
    ~TRefBase() { Reset(nullptr); }
    // The target's ID, or 0 without target.
    int32_t ID() const;

protected:
    void Reset(TEpgBaseData* target);
    TEpgBaseData* FTarget = nullptr;

private:
    friend class TEpgBaseData;
};

template <class T>
class TRef : public TRefBase {
public:
    TRef() = default;
    TRef& operator=(T* target) {
        Reset(target);
        return *this;
    }
    T* get() const { return static_cast<T*>(FTarget); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
};

class TEpgBaseData : public TCollectionItem {
    RAVELO_CLASS(TEpgBaseData)
public:
    explicit TEpgBaseData(TEpgBaseData* parent);
    TEpgBaseData(const TEpgBaseData&) = delete;
    TEpgBaseData& operator=(const TEpgBaseData&) = delete;
    ~TEpgBaseData() override;

    TEpgBaseData* Parent() const { return FParent; }
    // A new owner for an object moved between lists; its ID moves along with it.
    void MoveTo(TEpgBaseData* parent);
    int32_t ID() const { return FID; }
    // V > 0 registers V (taking it from any other holder); otherwise a held ID is released.
    void SetID(int32_t value);

    std::string Code;
    std::string Omschrijving;

    // The owner asked about IDs: Parent, else the owner of the list the item lives in.
    TEpgBaseData* GetOwner() const;
    virtual int32_t RegisterID(TEpgBaseData* item, int32_t id);
    virtual void UnregisterID(int32_t id);
    virtual TEpgBaseData* FindItemByID(int32_t id) const;
    TEpgCollection* OwningList() const;

    void LoadFromStream(std::istream& stream);
    void SaveToStream(std::ostream& stream) const;

    void CopyToClipboard(IClipboard& clipboard) const;
    bool CanPasteFromClipboard(const IClipboard& clipboard) const;
    bool PasteFromClipboard(const IClipboard& clipboard);

    // Copies all stored properties and owned sub-objects of a source of exactly the same class
    // through the XML form; the source keeps its IDs, the copy gets fresh ones.
    void Assign(TEpgBaseData& source);
    void Assign(const IClipboard& clipboard) { PasteFromClipboard(clipboard); }
    // A copy appended to the same list, or null outside a list.
    TEpgBaseData* Clone();

protected:
    // For a root, which registers itself once it is complete.
    void SetIDField(int32_t id) { FID = id; }

private:
    friend class TEpgBaseDataRoot;  // moves IDs between objects
    friend class TRefBase;          // keeps the list of references to this object
    TEpgBaseData* FParent;
    int32_t FID = -1;
    std::vector<TRefBase*> FReferrers;
};

[[noreturn]] void ThrowInvalidTypecast();

// The object a reference ID stands for within self's project, or null when none is registered
// under it; an object of another class raises "Invalid class typecast".
template <class T>
T* ResolveReference(TEpgBaseData& self, int32_t id) {
    TEpgBaseData* found = self.FindItemByID(id);
    if (!found) return nullptr;
    T* typed = dynamic_cast<T*>(found);
    if (!typed) ThrowInvalidTypecast();
    return typed;
}

// The project: keeps the registry of IDs of everything below it, itself included. Registering,
// finding and releasing an ID take constant time.
class TEpgBaseDataRoot : public TEpgBaseData {
    RAVELO_CLASS(TEpgBaseDataRoot)
public:
    explicit TEpgBaseDataRoot(TEpgBaseData* parent);
    ~TEpgBaseDataRoot() override;

    int32_t RegisterID(TEpgBaseData* item, int32_t id) override;
    void UnregisterID(int32_t id) override;
    TEpgBaseData* FindItemByID(int32_t id) const override;

    int32_t LastID() const { return FLastID; }
    // How many objects hold an ID of this root.
    int IDCount() const;

private:
    class TRegistry;
    int32_t FreshID(TEpgBaseData* item);
    bool Holds(const TEpgBaseData* item) const;
    std::unique_ptr<TRegistry> FRegistry;
    int32_t FLastID = 0;
    bool FDestroying = false;
};

// A list of model objects owned by a model object; item codes are renumbered after every change.
class TEpgCollection : public TCollectionBase {
    RAVELO_CLASS(TEpgCollection)
public:
    using TEpgNotifyEvent = std::function<void(TEpgCollection& sender, TEpgBaseData* item, TCollectionNotification action)>;

    using TItemClass = const ClassInfo& (*)();
    // itemClass: the StaticClassInfo of the item class, which creates the items.
    TEpgCollection(TEpgBaseData* parent, TItemClass itemClass) : FParent(parent), FItemClass(itemClass) {}

    TEpgBaseData* Parent() const { return FParent; }
    TEpgBaseData* Items(int index) const { return static_cast<TEpgBaseData*>(GetItem(index)); }
    TEpgNotifyEvent OnNotify;

    // Base numbering: codes 1, 2, ... by ascending ID.
    virtual void RenumberCodes();
    void Update() override;
    // The codes of the base numbering no longer follow from the last renumbering (an item's ID
    // changed), so the next one numbers the whole list again.
    void CodesOutdated() { FNumbered = -1; }

    void LoadFromStream(std::istream& stream);
    void SaveToStream(std::ostream& stream) const;

    // Adds a new item and names it as the list does for new items.
    TEpgBaseData* AddItem();
    // Searches from the last item backwards; returns the former index or -1.
    int RemoveItem(TEpgBaseData* item);
    // The item with this per-list item number (not the model ID), or null.
    TEpgBaseData* FindItemID(int itemId) const;

    using TDescriptionGenerator = std::function<std::string(const TEpgBaseData&)>;
    void AppendToStrings(TStrings* strings, bool clear, const TDescriptionGenerator& generator = nullptr) const;

    const ClassInfo& ItemClassInfo() const override { return FItemClass(); }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() override;
    void Notify(TCollectionItem* item, TCollectionNotification action) override;
    // Gives a new item its description; lists without naming leave it empty.
    virtual void NameNewItem(TEpgBaseData& /*item*/) {}
    void Appended(TCollectionItem* item) override;

private:
    TEpgBaseData* FParent;
    TItemClass FItemClass;
    // Appending items one by one (a collector per dwelling) must not sort the whole list each
    // time: an item added at the end whose ID is not below any other takes the next code, as a
    // full renumbering would give it. FNumbered: items numbered so far (-1: number all again).
    int FNumbered = -1;
    int32_t FNumberedMaxID = 0;
    TEpgBaseData* FAppended = nullptr;
};

// Typed list; every concrete model list is a named subclass of one instantiation. The items are
// made through their class's declaration, so a list needs only T's declaration where it is seen.
template <class T>
class TEpgBaseList : public TEpgCollection {
public:
    explicit TEpgBaseList(TEpgBaseData* parent) : TEpgCollection(parent, &T::StaticClassInfo) {}

    T* Add() { return static_cast<T*>(AddItem()); }
    T* Insert(int index) { return static_cast<T*>(InsertNew(index)); }
    T* Item(int index) const { return static_cast<T*>(GetItem(index)); }
    T* operator[](int index) const { return Item(index); }
    // Replaces the content of the item at index by assignment.
    void SetItem(int index, T& source) { Item(index)->Assign(source); }
    int Remove(T* item) { return RemoveItem(item); }
    T* FindItemID(int itemId) const { return static_cast<T*>(TEpgCollection::FindItemID(itemId)); }
};

// Lists that name their new items "<Word> <n>" (n = count after the addition).
template <class T>
class TNamedEpgList : public TEpgBaseList<T> {
public:
    TNamedEpgList(TEpgBaseData* parent, std::string word) : TEpgBaseList<T>(parent), FWord(std::move(word)) {}

protected:
    void NameNewItem(TEpgBaseData& item) override { item.Omschrijving = FWord + std::to_string(this->Count()); }

private:
    std::string FWord;  // includes the separating blank(s)
};

}  // namespace ravelo
