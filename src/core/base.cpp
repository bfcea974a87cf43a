/*
 * Data objects that carry an ID, a code and a description, and lists of them. Every object
 * registers its ID with the nearest TEpgBaseDataRoot above it, reached through its parent or its
 * list's parent. That root's registry maps IDs to objects and hands out fresh IDs. References
 * (TRefBase) sign up with their target, so a destroyed target clears them. Copying, cloning, the
 * clipboard and streams all go through the XML form. A TEpgCollection renumbers its items' codes
 * 1..n in ID order whenever it is updated.
 */
#include "core/base.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "core/clipboard.h"
#include "core/errors.h"
#include "core/xml_form.h"

namespace ravelo {

RAVELO_DEFINE_CLASS(TEpgBaseData, TPersistent,
    Prop("ID", &TEpgBaseData::ID, &TEpgBaseData::SetID).Default(-1),
    Prop("Code", &TEpgBaseData::Code),
    Prop("Omschrijving", &TEpgBaseData::Omschrijving))

RAVELO_DEFINE_CLASS(TEpgBaseDataRoot, TEpgBaseData)
RAVELO_DEFINE_CLASS(TEpgCollection, TPersistent)

// ---------------------------------------------------------------------------------------------
// TEpgBaseData

TEpgBaseData::TEpgBaseData(TEpgBaseData* parent) : FParent(parent) { FID = RegisterID(this, 0); }

TEpgBaseData::~TEpgBaseData() {
    // Referrers are cleared, not destroyed; each then reports ID 0.
    for (TRefBase* ref : FReferrers) ref->FTarget = nullptr;
    UnregisterID(FID);
}

// A reference with no target, or whose target was destroyed, reads as ID 0.
int32_t TRefBase::ID() const { return FTarget ? FTarget->ID() : 0; }

// Resetting to the same target changes nothing. Otherwise the reference leaves the old target's
// list and joins the new one's, so every target knows each reference pointing at it.
void TRefBase::Reset(TEpgBaseData* target) {
    if (target == FTarget) return;
    if (FTarget) {
        // Lists are emptied from the back, so the referrer to drop is mostly among the last.
        std::vector<TRefBase*>& referrers = FTarget->FReferrers;
        const auto it = std::find(referrers.rbegin(), referrers.rend(), this);
        if (it != referrers.rend()) {
            *it = referrers.back();
            referrers.pop_back();
        }
    }
    FTarget = target;
    if (FTarget) FTarget->FReferrers.push_back(this);
}

void ThrowInvalidTypecast() { throw EInvalidCast("Invalid class typecast"); }

TEpgBaseData* TEpgBaseData::GetOwner() const {
    // An own parent wins over the list's parent.
    if (FParent) return FParent;
    if (const TEpgCollection* list = OwningList()) return list->Parent();
    return nullptr;
}

TEpgCollection* TEpgBaseData::OwningList() const { return dynamic_cast<TEpgCollection*>(Collection()); }

int32_t TEpgBaseData::RegisterID(TEpgBaseData* item, int32_t id) {
    TEpgBaseData* owner = GetOwner();
    // Calls pass upward until a root answers; with no root above, the result is -1.
    return owner ? owner->RegisterID(item, id) : -1;
}

void TEpgBaseData::UnregisterID(int32_t id) {
    if (TEpgBaseData* owner = GetOwner()) owner->UnregisterID(id);
}

// Ascends the owners the same way until a root looks the ID up; ID 0 always finds nothing.
TEpgBaseData* TEpgBaseData::FindItemByID(int32_t id) const {
    if (id == 0) return nullptr;
    if (id == FID) return const_cast<TEpgBaseData*>(this);
    TEpgBaseData* owner = GetOwner();
    return owner ? owner->FindItemByID(id) : nullptr;
}

// A positive value is registered and may take the ID from another object. A value of 0 or less
// unregisters a positive ID. When the ID is already 0 or less, the value is not stored.
void TEpgBaseData::SetID(int32_t value) {
    if (value > 0) {
        FID = RegisterID(this, value);
    } else if (FID > 0) {
        UnregisterID(FID);
        FID = value;
    }
    // The list is told its codes are out of date, since codes follow ID order.
    if (TEpgCollection* list = OwningList()) list->CodesOutdated();
}

// The ID is kept across the move when the new owner chain allows it. Under a new root, an object
// already holding that ID is moved to a fresh one; with no root above, the ID becomes -1.
void TEpgBaseData::MoveTo(TEpgBaseData* parent) {
    const int32_t id = FID;
    if (id > 0) UnregisterID(id);
    FParent = parent;
    FID = id > 0 ? RegisterID(this, id) : id;
    if (TEpgCollection* list = OwningList()) list->CodesOutdated();
}

void TEpgBaseData::LoadFromStream(std::istream& stream) {
    ObjectFromXml(*this, std::string(std::istreambuf_iterator<char>(stream), {}));
}

void TEpgBaseData::SaveToStream(std::ostream& stream) const { stream << ObjectToXml(*this); }

void TEpgBaseData::CopyToClipboard(IClipboard& clipboard) const {
    clipboard.SetContent(Omschrijving, ClipboardFormatName(), ObjectToXml(*this));
}

bool TEpgBaseData::CanPasteFromClipboard(const IClipboard& clipboard) const {
    const auto data = clipboard.Data(ClipboardFormatName());
    if (!data) return false;
    const auto root = DocumentElementName(*data);
    // Only clipboard XML whose root element names this object's class can be pasted.
    return root && *root == ClassName();
}

bool TEpgBaseData::PasteFromClipboard(const IClipboard& clipboard) {
    if (!CanPasteFromClipboard(clipboard)) return false;
    ObjectFromXml(*this, *clipboard.Data(ClipboardFormatName()));
    // The list update renumbers the codes after the pasted data.
    if (TCollectionBase* list = Collection()) list->Update();
    return true;
}

void TEpgBaseData::Assign(TEpgBaseData& source) {
    if (&source == this) return;
    // Only objects of the same class can be assigned; any other pair throws EConvertError.
    if (source.ClassName() != ClassName())
        throw EConvertError(Format("Cannot assign a %s to a %s.", source.ClassName().c_str(), ClassName().c_str()));
    const std::string xml = ObjectToXml(source);
    ObjectFromXml(*this, xml);
    // Reading the same form once more hands the IDs back to the source; the copy moves to fresh ones.
    ObjectFromXml(source, xml);
    if (TCollectionBase* list = Collection()) list->Update();
}

// The copy is appended to the same list and then assigned, so it gets its own registered ID; an
// object outside a list gives nullptr.
TEpgBaseData* TEpgBaseData::Clone() {
    TCollectionBase* list = Collection();
    if (!list) return nullptr;
    auto* copy = static_cast<TEpgBaseData*>(list->AddNew());
    copy->Assign(*this);
    return copy;
}

// ---------------------------------------------------------------------------------------------
// TEpgBaseDataRoot

// Every object knows its own ID, so the registry needs only the way from ID to object. IDs are
// handed out from 1 upwards and files keep them small, so most live in a table indexed by the
// ID; an ID far beyond the number of objects (from a hand-made file) goes to a hash map instead
// of growing the table.
class TEpgBaseDataRoot::TRegistry {
public:
    TEpgBaseData* Find(int32_t id) const {
        // An ID inside the table is answered from it, even when its slot is empty; the hash map is
        // searched only for IDs beyond it.
        if (id >= 0 && static_cast<size_t>(id) < FDense.size()) return FDense[id];
        if (FSparse.empty()) return nullptr;
        const auto it = FSparse.find(id);
        return it != FSparse.end() ? it->second : nullptr;
    }
    // id must be free.
    void Add(int32_t id, TEpgBaseData* item) {
        ++FCount;
        // The table grows only for an ID below 2 * count + 1024. For example, with 10 objects, ID
        // 50 in a table of 40 slots resizes it to max(51, 80) = 80, while ID 5000 goes to the hash
        // map.
        if (id >= 0 && static_cast<size_t>(id) >= FDense.size() && static_cast<size_t>(id) < 2 * FCount + 1024)
            FDense.resize(std::max(static_cast<size_t>(id) + 1, FDense.size() * 2), nullptr);
        if (id >= 0 && static_cast<size_t>(id) < FDense.size())
            FDense[id] = item;
        else
            FSparse.emplace(id, item);
    }
    void Remove(int32_t id) {
        if (id >= 0 && static_cast<size_t>(id) < FDense.size()) {
            // The count drops only when the slot held an object, so removing a free ID leaves it
            // unchanged.
            if (FDense[id]) --FCount;
            FDense[id] = nullptr;
        } else {
            FCount -= FSparse.erase(id);
        }
    }
    size_t Count() const { return FCount; }

private:
    std::vector<TEpgBaseData*> FDense;
    std::unordered_map<int32_t, TEpgBaseData*> FSparse;
    size_t FCount = 0;
};

TEpgBaseDataRoot::TEpgBaseDataRoot(TEpgBaseData* parent)
    : TEpgBaseData(parent), FRegistry(std::make_unique<TRegistry>()) {
    // The base constructor registered this object with a root above it, if there was one; that
    // entry is dropped before a fresh ID is drawn here.
    if (ID() > 0) TEpgBaseData::UnregisterID(ID());  // a root keeps its own registry
    SetIDField(FreshID(this));
}

// From here on, UnregisterID calls reaching this root are ignored, so objects torn down with it do
// not touch the registry.
TEpgBaseDataRoot::~TEpgBaseDataRoot() { FDestroying = true; }

int TEpgBaseDataRoot::IDCount() const { return static_cast<int>(FRegistry->Count()); }

bool TEpgBaseDataRoot::Holds(const TEpgBaseData* item) const { return FRegistry->Find(item->FID) == item; }

int32_t TEpgBaseDataRoot::FreshID(TEpgBaseData* item) {
    // An object already registered keeps its ID; otherwise the next free ID after the last one
    // handed out is taken.
    if (Holds(item)) return item->FID;
    do {
        ++FLastID;
    } while (FRegistry->Find(FLastID));
    FRegistry->Add(FLastID, item);
    return FLastID;
}

int32_t TEpgBaseDataRoot::RegisterID(TEpgBaseData* item, int32_t id) {
    if (id == 0) return FreshID(item);
    // An object that already holds the requested ID moves to a fresh ID, so the requester always
    // gets the ID it asked for.
    if (TEpgBaseData* other = FRegistry->Find(id)) {
        if (other == item) return id;
        other->SetID(-1);
        other->FID = FreshID(other);
    }
    // The requester's old entry is removed before the new one is added, so one object never holds
    // two IDs.
    if (Holds(item)) FRegistry->Remove(item->FID);
    FRegistry->Add(id, item);
    item->FID = id;
    return id;
}

void TEpgBaseDataRoot::UnregisterID(int32_t id) {
    if (FDestroying) return;
    FRegistry->Remove(id);
}

TEpgBaseData* TEpgBaseDataRoot::FindItemByID(int32_t id) const { return FRegistry->Find(id); }

// ---------------------------------------------------------------------------------------------
// TEpgCollection

std::unique_ptr<TCollectionItem> TEpgCollection::CreateItem() {
    const ClassInfo& itemClass = FItemClass();
    std::unique_ptr<TPersistent> item = itemClass.CreateOwned(Parent());
    // A class that cannot be made with the list's parent as owner throws EAssertionFailed instead
    // of adding an empty item.
    if (!item) throw EAssertionFailed("Items of " + itemClass.Name() + " cannot be made in a list");
    return std::unique_ptr<TCollectionItem>(static_cast<TCollectionItem*>(item.release()));
}

void TEpgCollection::Notify(TCollectionItem* item, TCollectionNotification action) {
    TCollectionBase::Notify(item, action);
    if (OnNotify) OnNotify(*this, static_cast<TEpgBaseData*>(item), action);
}

void TEpgCollection::Update() {
    TCollectionBase::Update();
    RenumberCodes();
}

void TEpgCollection::Appended(TCollectionItem* item) {
    // The appended item is known only while Update runs, so RenumberCodes can take its short path;
    // it is cleared on an exception too.
    FAppended = static_cast<TEpgBaseData*>(item);
    try {
        Update();
    } catch (...) {
        FAppended = nullptr;
        throw;
    }
    FAppended = nullptr;
}

void TEpgCollection::RenumberCodes() {
    const int n = Count();
    // Ties in ID keep list order, so an appended item with the largest ID stays last.
    if (FAppended && n > 0 && FNumbered == n - 1 && Items(n - 1) == FAppended && FAppended->ID() >= FNumberedMaxID) {
        FAppended->Code = std::to_string(n);
        FNumbered = n;
        FNumberedMaxID = FAppended->ID();
        return;
    }
    std::vector<TEpgBaseData*> byId;
    byId.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) byId.push_back(Items(i));
    // Full path: codes run from 1 in ascending ID order, and equal IDs keep their list order.
    std::stable_sort(byId.begin(), byId.end(), [](auto* a, auto* b) { return a->ID() < b->ID(); });
    for (size_t i = 0; i < byId.size(); ++i) byId[i]->Code = std::to_string(i + 1);
    FNumbered = n;
    FNumberedMaxID = byId.empty() ? 0 : byId.back()->ID();
}

void TEpgCollection::LoadFromStream(std::istream& stream) {
    ObjectFromXml(*this, std::string(std::istreambuf_iterator<char>(stream), {}));
}

void TEpgCollection::SaveToStream(std::ostream& stream) const { stream << ObjectToXml(*this); }

TEpgBaseData* TEpgCollection::AddItem() {
    auto* item = static_cast<TEpgBaseData*>(AddNew());
    NameNewItem(*item);
    return item;
}

int TEpgCollection::RemoveItem(TEpgBaseData* item) {
    // The search runs from the back; the result is the removed index, or -1 when the item is not
    // in the list.
    for (int i = Count() - 1; i >= 0; --i)
        if (Items(i) == item) {
            Delete(i);
            return i;
        }
    return -1;
}

TEpgBaseData* TEpgCollection::FindItemID(int itemId) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->ItemID() == itemId) return Items(i);
    return nullptr;
}

void TEpgCollection::AppendToStrings(TStrings* strings, bool clear, const TDescriptionGenerator& generator) const {
    // A null target is ignored; each entry pairs the generator's text, or the description without
    // a generator, with its item.
    if (!strings) return;
    if (clear) strings->clear();
    for (int i = 0; i < Count(); ++i) {
        const TEpgBaseData* item = Items(i);
        strings->push_back({generator ? generator(*item) : item->Omschrijving, item});
    }
}

}  // namespace ravelo
