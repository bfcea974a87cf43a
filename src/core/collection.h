#pragma once
// Owning collections of persistent items with batch updates and item notification.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/persistent.h"

namespace ravelo {

class TCollectionBase;

class TCollectionItem : public TPersistent {
public:
    TCollectionBase* Collection() const { return FCollection; }
    // Per-list item number: 0, 1, 2 ... in order of insertion, never reused.
    int ItemID() const { return FItemID; }
    int Index() const;

private:
    friend class TCollectionBase;
    TCollectionBase* FCollection = nullptr;
    int FItemID = -1;
};

enum class TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

// Lines of a string list: the text and the object it stands for.
struct TStringsLine {
    std::string text;
    const void* object = nullptr;
};
using TStrings = std::vector<TStringsLine>;

class TCollectionBase : public TPersistent, public ICollection {
public:
    TCollectionBase() = default;
    TCollectionBase(const TCollectionBase&) = delete;
    TCollectionBase& operator=(const TCollectionBase&) = delete;
    ~TCollectionBase() override;

    int Count() const { return static_cast<int>(FItems.size()); }
    TCollectionItem* GetItem(int index) const;
    int IndexOf(const TCollectionItem* item) const;

    // Adds or inserts a new item of the item class; Update runs unless a batch is open.
    TCollectionItem* AddNew();
    TCollectionItem* InsertNew(int index);
    // Deletes (and so destroys) the item at index.
    void Delete(int index);
    void Clear();
    // Takes an item out of the list without destroying it (null when it is not in the list),
    // and appends an item taken from elsewhere.
    std::unique_ptr<TCollectionItem> Extract(TCollectionItem* item);
    TCollectionItem* Adopt(std::unique_ptr<TCollectionItem> item);

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    bool Updating() const { return FUpdateCount > 0; }
    // Runs after every change outside a batch and at the end of a batch.
    virtual void Update() {}

    // ICollection
    ICollection* AsCollection() override { return this; }
    int ItemCount() const override { return Count(); }
    TPersistent* ItemAt(int index) const override { return GetItem(index); }
    const std::string& ItemClassName() const override { return ItemClassInfo().Name(); }
    void ClearItems() override { Clear(); }
    TPersistent* AddItemForReading() override { return AddNew(); }
    void BeginItems() override { BeginUpdate(); }
    void EndItems() override { EndUpdate(); }

    virtual const ClassInfo& ItemClassInfo() const = 0;

protected:
    virtual std::unique_ptr<TCollectionItem> CreateItem() = 0;
    virtual void Notify(TCollectionItem* item, TCollectionNotification action);
    // Runs instead of Update when the only change outside a batch is one item added at the end,
    // for lists that can bring themselves up to date more cheaply then.
    virtual void Appended(TCollectionItem* /*item*/) { Update(); }

private:
    TCollectionItem* Place(std::unique_ptr<TCollectionItem> item, int index);
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
    int FNextItemID = 0;
    int FUpdateCount = 0;
};

}  // namespace ravelo
