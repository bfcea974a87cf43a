// IDs, codes, copying and the clipboard of model objects.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <sstream>
#include <vector>

#include "core/clipboard.h"
#include "core/errors.h"
#include "core/xml_form.h"
#include "support/model_fixtures.h"

namespace ravelo {
namespace {

using test::TApparaat;
using test::TOnderdeel;
using test::TTestProject;

// A fresh project is the root and holds ID 1. Each Add registers the apparaat first and then its
// Hoofdonderdeel, so the first apparaat gets 2 and its main part 3. FindItemByID on any object
// searches the root's registry, so even the part finds the project. An ID of 0, or one never given
// out, returns nullptr.
TEST(IdRegistry, NewRootHasIdOneAndCountsOn) {
    TTestProject project;
    EXPECT_EQ(project.ID(), 1);
    EXPECT_EQ(project.LastID(), 1);
    TApparaat* a = project.Apparaten->Add();
    EXPECT_EQ(a->ID(), 2);
    EXPECT_EQ(a->Hoofdonderdeel->ID(), 3);
    EXPECT_EQ(project.FindItemByID(3), a->Hoofdonderdeel.get());
    EXPECT_EQ(a->FindItemByID(2), a);
    EXPECT_EQ(a->Hoofdonderdeel->FindItemByID(1), &project) << "lookups walk up to the root";
    EXPECT_EQ(a->FindItemByID(0), nullptr);
    EXPECT_EQ(a->FindItemByID(77), nullptr);
}

// Without a root there is no registry. The object and its part read -1, and a positive SetID
// registers nothing.
TEST(IdRegistry, ObjectsWithoutRootHaveNoId) {
    TApparaat loose(nullptr);
    EXPECT_EQ(loose.ID(), -1);
    EXPECT_EQ(loose.Hoofdonderdeel->ID(), -1);
    loose.SetID(12);
    EXPECT_EQ(loose.ID(), -1) << "without owner, registration answers -1";
}

// Removal releases both IDs of the apparaat, its own 2 and its part's 3, so IDCount drops by two.
// The counter still stands at 3, so the next Add gets 4, not the freed 2.
TEST(IdRegistry, DestroyingReleasesAndCountingNeverReuses) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();  // 2, 3
    const int before = project.IDCount();
    project.Apparaten->Remove(a);
    EXPECT_EQ(project.IDCount(), before - 2);
    EXPECT_EQ(project.FindItemByID(2), nullptr);
    EXPECT_EQ(project.Apparaten->Add()->ID(), 4) << "LastID never decreases";
}

// Before the claim, a holds 2 and 3, b holds 4 and 5, and the counter stands at 5. When b claims
// 2, a moves to the next counted ID, 6. b's old 4 is released rather than passed on to a.
TEST(IdRegistry, AGivenIdTakenFromAnotherObjectMovesThatObject) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();  // 2 (3 = its part)
    TApparaat* b = project.Apparaten->Add();  // 4 (5)
    b->SetID(2);
    EXPECT_EQ(b->ID(), 2);
    EXPECT_EQ(a->ID(), 6) << "the former holder gets the next free counted ID";
    EXPECT_EQ(project.FindItemByID(2), b);
    EXPECT_EQ(project.FindItemByID(6), a);
    EXPECT_EQ(project.FindItemByID(4), nullptr) << "b's former entry is gone";
    b->SetID(2);
    EXPECT_EQ(b->ID(), 2) << "registering an object's own ID changes nothing";
}

// a claims 4 and releases 2. The counter stands at 3, so the next count would be 4; that ID is
// taken, and the new apparaat gets 5.
TEST(IdRegistry, CountingSkipsIdsTakenFromFiles) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();  // 2, 3
    a->SetID(4);
    EXPECT_EQ(project.Apparaten->Add()->ID(), 5) << "4 is registered, so counting skips it";
}

// A value of zero or less releases the held ID and is stored as given, so a goes from 5 to 0 and 5
// is free again. Once nothing is held, as for a at 0, a further negative value is ignored. b still
// holds a counted ID, so it takes -7 and frees its old one.
TEST(IdRegistry, ZeroOrNegativeReleases) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();
    a->SetID(5);
    a->SetID(0);
    EXPECT_EQ(a->ID(), 0);
    EXPECT_EQ(project.FindItemByID(5), nullptr);
    a->SetID(-1);
    EXPECT_EQ(a->ID(), 0) << "nothing held, nothing changes";

    TApparaat* b = project.Apparaten->Add();
    const int id = b->ID();
    b->SetID(-7);
    EXPECT_EQ(b->ID(), -7);
    EXPECT_EQ(project.FindItemByID(id), nullptr);
}

// An ID read from XML is claimed the same way as by SetID. 3 belongs to a's main part, so that
// part moves to the next count, 6, because the counter stood at 5. b's old 4 is freed.
TEST(IdRegistry, LoadingAFileIdThatWasJustCountedOutMovesTheOtherObject) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();  // 2, 3
    TApparaat* b = project.Apparaten->Add();  // 4, 5
    ObjectFromXml(*b, "<TApparaat><ID>3</ID></TApparaat>");
    EXPECT_EQ(b->ID(), 3);
    EXPECT_EQ(a->Hoofdonderdeel->ID(), 6);
    EXPECT_EQ(project.FindItemByID(3), b);
}

// Every object knows its ID and the registry finds it back, whatever happened in between.
TEST(IdRegistry, StaysConsistentThroughAddingTakingAndRemoving) {
    // The 200 apparaten take IDs 2 to 401. The later steps mix file IDs, huge IDs, takeovers and
    // removals, so that the final check covers cases where these overlap.
    TTestProject project;
    std::vector<TApparaat*> apparaten;
    for (int i = 0; i < 200; ++i) apparaten.push_back(project.Apparaten->Add());
    // 1000 + i lies above every ID counted so far, so no object is moved here.
    for (int i = 0; i < 200; i += 3) apparaten[i]->SetID(1000 + i);          // IDs from a file
    // Multiples of 33 already took 1000 + i and are registered again here, so their earlier file
    // ID must be released for the count to match.
    for (int i = 0; i < 200; i += 11) apparaten[i]->SetID(2'000'000'000 + i);  // far beyond the count
    // Item i takes the ID of item i - 1, which moves item i - 1 to a fresh counted ID. For i = 1
    // that taken ID is 2'000'000'000, which item 0 got just before.
    for (int i = 1; i < 200; i += 7) apparaten[i]->SetID(apparaten[i - 1]->ID());  // taken over
    // Removing every fifth item, starting at index 2, frees both IDs of each one. The vector slot
    // is set to null so that the check loop skips it.
    for (int i = 2; i < 200; i += 5) {
        project.Apparaten->Remove(apparaten[i]);
        apparaten[i] = nullptr;
    }
    // Each surviving apparaat holds two IDs, its own and its main part's. The registry count must
    // therefore equal 1 plus twice the survivors, with no stale entries left over.
    int holders = 1;  // the project itself
    std::set<int32_t> ids{project.ID()};
    for (TApparaat* a : apparaten) {
        if (!a) continue;
        holders += 2;
        for (const TEpgBaseData* o : {static_cast<const TEpgBaseData*>(a), static_cast<const TEpgBaseData*>(a->Hoofdonderdeel.get())}) {
            EXPECT_GT(o->ID(), 0);
            EXPECT_EQ(project.FindItemByID(o->ID()), o);
            EXPECT_TRUE(ids.insert(o->ID()).second) << "ID " << o->ID() << " twice";
        }
    }
    EXPECT_EQ(project.IDCount(), holders);
    EXPECT_FALSE(ids.count(project.Apparaten->Add()->ID())) << "a new object gets an ID nobody holds";
    // 2'000'000'001 was never assigned, because 1 is not a multiple of 11.
    EXPECT_EQ(project.FindItemByID(2'000'000'001), nullptr);
    EXPECT_EQ(project.FindItemByID(-5), nullptr);
}

// Partner points at the object itself, so PartnerID reads the target's current ID and follows a
// SetID to 50. Removing the target empties every reference to it, after which PartnerID reads 0.
TEST(References, FollowTheirTargetAndEmptyWhenItIsDestroyed) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();
    TApparaat* b = project.Apparaten->Add();
    TApparaat* c = project.Apparaten->Add();
    b->Partner = a;
    c->Partner = a;
    EXPECT_EQ(b->PartnerID(), a->ID());
    a->SetID(50);
    EXPECT_EQ(b->PartnerID(), 50) << "the reference follows its target, not the number";
    project.Apparaten->Remove(a);
    EXPECT_EQ(b->Partner, nullptr);
    EXPECT_EQ(c->PartnerID(), 0);
    TApparaat* d = project.Apparaten->Add();
    EXPECT_EQ(b->Partner, nullptr) << "a new object never takes over a stale reference";
    b->Partner = d;
    // Here the referring object is destroyed while its target still lives, the opposite order from
    // the removal of a above.
    project.Apparaten->Remove(b);  // the referring object goes first
    project.Apparaten->Remove(d);
}

// SetPartnerID looks the number up in the project registry. 0 and unknown IDs give an empty
// reference. An ID held by an object of another class, here the TOnderdeel main part, throws
// EInvalidCast instead.
TEST(References, ResolveByIdWithinTheProject) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();
    TApparaat* b = project.Apparaten->Add();
    b->SetPartnerID(a->ID());
    EXPECT_EQ(b->Partner, a);
    b->SetPartnerID(0);
    EXPECT_EQ(b->Partner, nullptr);
    b->SetPartnerID(12345);
    EXPECT_EQ(b->Partner, nullptr) << "an unknown ID is an empty reference";
    try {
        b->SetPartnerID(a->Hoofdonderdeel->ID());
        FAIL() << "no error";
    } catch (const EInvalidCast& e) {
        EXPECT_STREQ(e.what(), "Invalid class typecast");
    }
}

// Codes are 1-based ranks in ascending ID order. a, b and c hold 2, 4 and 6, which gives 1, 2 and
// 3. After a takes 100 and Update renumbers, b ranks 1, c ranks 2 and a ranks 3.
TEST(CodeNumbering, CodesFollowAscendingIdsAndBatchesRenumberOnce) {
    TTestProject project;
    auto& list = *project.Apparaten;
    TApparaat* a = list.Add();
    TApparaat* b = list.Add();
    TApparaat* c = list.Add();
    EXPECT_EQ(a->Code + b->Code + c->Code, "123");
    a->SetID(100);
    list.Update();
    EXPECT_EQ(a->Code + b->Code + c->Code, "312");

    int renumbered = 0;
    // Inside BeginUpdate and EndUpdate, Add leaves the code empty and renumbering waits for
    // EndUpdate. d gets a counted ID below 100 (8), so the final order is c, d, a. That gives c 1,
    // a 3 and d 2.
    list.OnNotify = [&](TEpgCollection&, TEpgBaseData*, TCollectionNotification) { ++renumbered; };
    list.BeginUpdate();
    TApparaat* d = list.Add();
    EXPECT_EQ(d->Code, "") << "no renumbering inside a batch";
    list.Remove(b);
    list.EndUpdate();
    EXPECT_EQ(renumbered, 2) << "one notification per added and per deleted item";
    EXPECT_EQ(c->Code + a->Code + d->Code, "132");
}

// Appending does not renumber the whole list; whatever happened before, the codes after an
// append are those that numbering the whole list gives.
TEST(CodeNumbering, AppendingGivesTheCodesOfAWholeRenumbering) {
    // Each case builds a fresh project with three apparaten, applies its setup, then appends two
    // more. The codes left by the appends must equal, item by item, what RenumberCodes gives for
    // the whole list.
    const struct {
        const char* name;
        std::function<void(TTestProject&)> before;
    } cases[] = {
        {"appends only", [](TTestProject&) {}},
        {"an earlier item's ID raised without renumbering",
         [](TTestProject& p) { p.Apparaten->Item(0)->SetID(1000); }},
        {"an earlier item's ID released", [](TTestProject& p) { p.Apparaten->Item(1)->SetID(-1); }},
        {"an item moved to a fresh ID by a file ID",
         [](TTestProject& p) {
             TApparaat& los = *p.Apparaten->Item(2);
             p.Apparaten->Item(0)->SetID(los.ID());  // los moves on to the next free ID
         }},
        {"inserted before the end", [](TTestProject& p) { p.Apparaten->Insert(1); }},
        {"deleted", [](TTestProject& p) { p.Apparaten->Remove(p.Apparaten->Item(0)); }},
        {"cloned", [](TTestProject& p) { p.Apparaten->Item(1)->Clone(); }},
        {"code overwritten by a paste-like read",
         [](TTestProject& p) {
             p.Apparaten->Item(1)->Code = "99";
             p.Apparaten->Update();
         }},
    };
    for (const auto& c : cases) {
        TTestProject project;
        auto& list = *project.Apparaten;
        for (int i = 0; i < 3; ++i) list.Add();
        c.before(project);
        list.Add();
        list.Add();
        std::vector<std::string> codes;
        // The codes are copied before RenumberCodes, so the comparison sees what the appends alone
        // produced.
        for (int i = 0; i < list.Count(); ++i) codes.push_back(list.Item(i)->Code);
        list.RenumberCodes();
        for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(codes[size_t(i)], list.Item(i)->Code) << c.name << ", item " << i;
    }
    // Items without a root all have ID -1: they keep list order.
    TApparaat zonderWortel(nullptr);
    for (int i = 0; i < 4; ++i) zonderWortel.Onderdelen->Add();
    std::string codes;
    for (int i = 0; i < 4; ++i) codes += zonderWortel.Onderdelen->Item(i)->Code;
    EXPECT_EQ(codes, "1234");
}

// A new Onderdeel's description uses the list's count after adding, so the second add reads 2.
// After one removal the count drops to 1, and the next add again reads 2.
TEST(CodeNumbering, NamedListsNameNewItemsWithTheCountAfterAdding) {
    TApparaat a(nullptr);
    a.Onderdelen->Add();
    a.Onderdelen->Add();
    EXPECT_EQ(a.Onderdelen->Item(1)->Omschrijving, "Onderdeel 2");
    a.Onderdelen->Remove(a.Onderdelen->Item(0));
    EXPECT_EQ(a.Onderdelen->Add()->Omschrijving, "Onderdeel 2") << "n is the count, not a serial number";
}

// FindItemID uses a per-list number given out in creation order, whatever the position: first is
// 0, second is 1, and the inserted item is 2 although it sits at index 0. Remove returns the index
// the item had, which is 2 for second after the insert. It returns -1 for an item the list does
// not hold.
TEST(Lists, ItemNumbersRemoveAndStrings) {
    TApparaat a(nullptr);
    auto& list = *a.Onderdelen;
    TOnderdeel* first = list.Add();
    TOnderdeel* second = list.Add();
    TOnderdeel* inserted = list.Insert(0);
    EXPECT_EQ(list.Item(0), inserted);
    EXPECT_EQ(list.FindItemID(2), inserted) << "per-list numbers follow insertion";
    EXPECT_EQ(list.FindItemID(0), first);
    EXPECT_EQ(list.Remove(second), 2);
    TOnderdeel stranger(nullptr);
    EXPECT_EQ(list.Remove(&stranger), -1);
    // second's number 1 is not given to any other item, so the lookup is empty.
    EXPECT_EQ(list.FindItemID(1), nullptr);
    // An index beyond Count throws EListError rather than returning null.
    EXPECT_THROW(list.Item(5), EListError);

    // With false, AppendToStrings keeps the existing line and adds one line per item in list
    // order, with the item as its object: 1 + 2 = 3 lines. With true it clears the lines first,
    // leaving 2. The optional function supplies each line's text.
    TStrings lines{{"bestaand", nullptr}};
    list.AppendToStrings(&lines, false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "bestaand");
    EXPECT_EQ(lines[1].object, inserted);
    list.AppendToStrings(&lines, true, [](const TEpgBaseData& item) { return "#" + item.Code; });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "#" + inserted->Code);
    list.AppendToStrings(nullptr, true);  // nothing happens
}

// Before Assign, source holds 2, 3 and 4, and target holds 5 and 6. The source keeps all its IDs
// and values. Target receives a copy of the data and children. Every copied object, target itself
// included, ends up with its own registered ID above 6.
TEST(Copying, AssignKeepsTheSourceIdsAndGivesTheCopyFreshOnes) {
    TTestProject project;
    TApparaat* source = project.Apparaten->Add();  // 2, 3
    source->Merk = "Bron";
    source->Onderdelen->Add()->Lengte = 7;           // 4
    TApparaat* target = project.Apparaten->Add();    // 5, 6
    target->Assign(*source);

    EXPECT_EQ(source->ID(), 2);
    EXPECT_EQ(source->Hoofdonderdeel->ID(), 3);
    ASSERT_EQ(source->Onderdelen->Count(), 1);
    EXPECT_EQ(source->Onderdelen->Item(0)->ID(), 4);
    EXPECT_EQ(source->Onderdelen->Item(0)->Lengte, 7);

    EXPECT_EQ(target->Merk, "Bron");
    ASSERT_EQ(target->Onderdelen->Count(), 1);
    EXPECT_EQ(target->Onderdelen->Item(0)->Lengte, 7);
    for (int id : {target->ID(), target->Hoofdonderdeel->ID(), target->Onderdelen->Item(0)->ID()}) {
        EXPECT_GT(id, 6);
        EXPECT_EQ(project.FindItemByID(id) != nullptr, true);
    }
    EXPECT_EQ(project.FindItemByID(target->ID()), target);
    EXPECT_NE(target->ID(), target->Hoofdonderdeel->ID());
}

// Assigning a TOnderdeel to a TApparaat raises EConvertError instead of copying part of the data.
TEST(Copying, AssignFromAnotherClassRaises) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();
    EXPECT_THROW(a->Assign(*a->Hoofdonderdeel), EConvertError);
}

// Clone appends a copy to the same list. The copy ranks last by ID and so takes code 4, while the
// original keeps 2. A rootless object yields nullptr.
TEST(Copying, CloneAppendsAnEqualItemWithFreshIdAndCode) {
    TTestProject project;
    auto& list = *project.Apparaten;
    list.Add();
    TApparaat* middle = list.Add();
    list.Add();
    middle->Merk = "Midden";
    auto* clone = static_cast<TApparaat*>(middle->Clone());
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Item(3), clone);
    EXPECT_EQ(clone->Merk, "Midden");
    EXPECT_EQ(clone->Code, "4");
    EXPECT_NE(clone->ID(), middle->ID());
    EXPECT_EQ(middle->Code, "2");

    TApparaat loose(nullptr);
    EXPECT_EQ(loose.Clone(), nullptr);
}

// CopyToClipboard writes the description as plain text and the object's XML under the private
// format. CanPasteFromClipboard only checks that the XML root equals the object's class name.
TEST(Clipboard, CopyAndPasteThroughThePrivateFormat) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();
    a->Omschrijving = "Ketel";
    a->Merk = "Merk A";
    TMemoryClipboard clipboard;
    a->CopyToClipboard(clipboard);
    EXPECT_EQ(clipboard.Text(), "Ketel");
    EXPECT_EQ(ClipboardFormatName(), ApplicationKey() + ".TEpgBaseData");

    TApparaat* b = project.Apparaten->Add();
    const int idOfA = a->ID();
    EXPECT_TRUE(b->CanPasteFromClipboard(clipboard));
    EXPECT_FALSE(a->Hoofdonderdeel->CanPasteFromClipboard(clipboard)) << "root name must equal the class";
    EXPECT_TRUE(b->PasteFromClipboard(clipboard));
    EXPECT_EQ(b->Merk, "Merk A");
    // The pasted form carries a's ID: b takes it over and a moves to a fresh one.
    EXPECT_EQ(b->ID(), idOfA);
    EXPECT_NE(a->ID(), idOfA);
    EXPECT_EQ(project.FindItemByID(a->ID()), a);
    EXPECT_EQ(project.FindItemByID(idOfA), b);

    TMemoryClipboard other;
    // An empty clipboard is refused: PasteFromClipboard returns false rather than throwing.
    EXPECT_FALSE(b->PasteFromClipboard(other));
    // Empty XML under the right format is refused as well.
    other.SetContent("x", ClipboardFormatName(), "");
    EXPECT_FALSE(b->CanPasteFromClipboard(other));
    other.SetContent("x", ClipboardFormatName(), "<tapparaat/>");
    EXPECT_FALSE(b->CanPasteFromClipboard(other)) << "the class name is compared with case";
    other.SetContent("x", ClipboardFormatName(), "<TApparaat><Merk>x</TApparaat>");
    EXPECT_TRUE(b->CanPasteFromClipboard(other)) << "only the root element is checked";
    // Malformed XML passes the root check but throws on paste, and b keeps its earlier values.
    EXPECT_THROW(b->PasteFromClipboard(other), EXmlParseError);
    EXPECT_EQ(b->Merk, "Merk A");
}

// An object's XML saved in one project loads into an apparaat of another project. A list saves as
// a full XML document named after the list class. Loading that list leaves exactly one item,
// although the other list already held b.
TEST(Streams, SaveAndLoadTheObjectDocument) {
    TTestProject project;
    TApparaat* a = project.Apparaten->Add();
    a->Merk = "Stroom";
    std::stringstream stream;
    a->SaveToStream(stream);
    TTestProject other;
    TApparaat* b = other.Apparaten->Add();
    b->LoadFromStream(stream);
    EXPECT_EQ(b->Merk, "Stroom");

    std::stringstream listStream;
    project.Apparaten->SaveToStream(listStream);
    // rfind with position 0 can only match at the start, so this checks that the stream begins
    // with the declaration and the list root.
    EXPECT_EQ(listStream.str().rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TApparaatLijst>", 0), 0u);
    other.Apparaten->LoadFromStream(listStream);
    EXPECT_EQ(other.Apparaten->Count(), 1);
}

// ClassInfo::Find looks up a registered class by name. Create builds a new instance, or returns
// nullptr for an abstract class. Properties lists the published properties, with ID, Code and
// Omschrijving first in that order.
TEST(ClassRegistry, DeclaredClassesAreFoundByNameAndCreated) {
    const ClassInfo* info = ClassInfo::Find("TApparaat");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->InheritsFrom(TEpgBaseData::StaticClassInfo()));
    auto object = info->Create();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->ClassName(), "TApparaat");
    EXPECT_EQ(ClassInfo::Find("TEpgCollection")->Create(), nullptr) << "abstract classes have no factory";
    const auto& props = info->Properties();
    ASSERT_GE(props.size(), 3u);
    EXPECT_EQ(props[0].name, "ID");
    EXPECT_EQ(props[1].name, "Code");
    EXPECT_EQ(props[2].name, "Omschrijving");
}

}  // namespace
}  // namespace ravelo
