/*
 * Implements the owning item list: items live in a vector of unique pointers, so Delete destroys
 * an item while Extract hands ownership back to the caller. Every insertion goes through Place,
 * which stamps the item's owner and list-unique item number, notifies, and then runs Appended or
 * Update unless a BeginUpdate batch is open. EndUpdate runs the deferred Update once the outermost
 * batch closes.
 */
#include "core/collection.h"

#include "core/errors.h"

namespace ravelo {

int TCollectionItem::Index() const { return FCollection ? FCollection->IndexOf(this) : -1; }

// Destroys items last to first, with no Notify or Update.
TCollectionBase::~TCollectionBase() {
    while (!FItems.empty()) FItems.pop_back();
}

TCollectionItem* TCollectionBase::GetItem(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
    return FItems[static_cast<size_t>(index)].get();
}

int TCollectionBase::IndexOf(const TCollectionItem* item) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)].get() == item) return i;
    return -1;
}

TCollectionItem* TCollectionBase::Place(std::unique_ptr<TCollectionItem> item, int index) {
    item->FCollection = this;
    item->FItemID = FNextItemID++;
    TCollectionItem* raw = item.get();
    // Taken before the insert changes Count: with 3 items, index 3 calls Appended and index 1
    // calls Update.
    const bool atEnd = index == Count();
    FItems.insert(FItems.begin() + index, std::move(item));
    Notify(raw, TCollectionNotification::cnAdded);
    if (Updating()) return raw;
    if (atEnd) Appended(raw);
    else Update();
    return raw;
}

TCollectionItem* TCollectionBase::AddNew() { return Place(CreateItem(), Count()); }

TCollectionItem* TCollectionBase::InsertNew(int index) {
    if (index < 0 || index > Count()) throw EListError(Format("List index out of bounds (%d)", index));
    return Place(CreateItem(), index);
}

void TCollectionBase::Delete(int index) {
    TCollectionItem* item = GetItem(index);
    // Notified while the item is still alive and listed; erase then destroys it.
    Notify(item, TCollectionNotification::cnDeleting);
    FItems.erase(FItems.begin() + index);
    if (!Updating()) Update();
}

std::unique_ptr<TCollectionItem> TCollectionBase::Extract(TCollectionItem* item) {
    const int index = IndexOf(item);
    if (index < 0) return nullptr;
    Notify(item, TCollectionNotification::cnExtracting);
    std::unique_ptr<TCollectionItem> out = std::move(FItems[static_cast<size_t>(index)]);
    FItems.erase(FItems.begin() + index);
    // An item adopted elsewhere gets a fresh item number from that list's Place.
    out->FCollection = nullptr;
    if (!Updating()) Update();
    return out;
}

TCollectionItem* TCollectionBase::Adopt(std::unique_ptr<TCollectionItem> item) {
    return item ? Place(std::move(item), Count()) : nullptr;
}

void TCollectionBase::Clear() {
    if (FItems.empty()) return;
    BeginUpdate();
    while (!FItems.empty()) Delete(Count() - 1);
    EndUpdate();
}

void TCollectionBase::EndUpdate() {
    // An unmatched EndUpdate at zero does nothing; only the outermost close runs Update.
    if (FUpdateCount > 0 && --FUpdateCount == 0) Update();
}

void TCollectionBase::Notify(TCollectionItem*, TCollectionNotification) {}

}  // namespace ravelo
