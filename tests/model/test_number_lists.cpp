// The small (value, object) lists behind the ID registry and the pipe-part working values.
#include <gtest/gtest.h>

#include <sstream>

#include "core/errors.h"
#include "core/format_settings.h"
#include "core/number_lists.h"

namespace ravelo {
namespace {

// While unsorted, Add appends without a duplicate check, and Remove deletes the first match and
// returns its former index, or -1. Trace: 5,3,5 after Remove(5) is 3,5; Insert gives 9,3,5;
// Exchange(0,2) gives 5,3,9; Move(0,1) gives 3,5,9.
TEST(LongIntList, UnsortedAppendsAndScans) {
    TLongIntListCom list;
    int marker = 0;
    list.Add(5);
    list.AddObject(3, &marker);
    list.Add(5);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOf(5), 0);
    EXPECT_EQ(list.IndexOfObject(&marker), 1);
    EXPECT_EQ(list.Remove(5), 0);
    EXPECT_EQ(list.Remove(42), -1);
    EXPECT_EQ(list.Value(0), 3);
    list.Insert(0, 9);
    list.Exchange(0, 2);
    list.Move(0, 1);
    EXPECT_EQ(list.Text(), "3\r\n5\r\n9\r\n");
}

// SetSorted(true) reorders the present values to 1,4,7, and later Adds return their insertion
// index, so 5 lands at 2. dupAccept then stores a second 4, giving 1,4,4,5,7, so Find(6) fails
// with index 4, the place of 7.
TEST(LongIntList, SortedListsKeepOrderAndHandleDuplicates) {
    TLongIntListCom list;
    for (int v : {7, 1, 4}) list.Add(v);
    list.SetSorted(true);
    EXPECT_EQ(list.Text(), "1\r\n4\r\n7\r\n");
    EXPECT_EQ(list.Add(5), 2);
    EXPECT_EQ(list.Add(4), 1) << "ignored duplicates return the existing index";
    EXPECT_EQ(list.Count(), 4);
    list.Duplicates = TDuplicates::dupAccept;
    list.Add(4);
    EXPECT_EQ(list.Count(), 5);
    list.Duplicates = TDuplicates::dupError;
    EXPECT_THROW(list.Add(7), EListError);
    int index = -1;
    EXPECT_TRUE(list.Find(5, index));
    EXPECT_FALSE(list.Find(6, index));
    EXPECT_EQ(index, 4) << "the insertion point";
}

// The cases run in order and share one list: the sorted flag set in the third case is what makes
// SetValue fail in the fourth.
TEST(LongIntList, ErrorsUseTheListMessages) {
    TLongIntListCom list;
    list.Add(1);
    struct Case {
        std::function<void()> op;
        const char* message;
    } cases[] = {
        {[&] { list.Value(3); }, "List index out of bounds (3)"},
        {[&] { list.Delete(-1); }, "List index out of bounds (-1)"},
        {[&] { list.SetSorted(true), list.Insert(0, 2); }, "Operation not allowed on sorted list"},
        {[&] { list.SetValue(0, 2); }, "Operation not allowed on sorted list"},
    };
    for (auto& c : cases) {
        try {
            c.op();
            ADD_FAILURE() << c.message;
        } catch (const EListError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// SetText drops lines that do not parse, while LoadFromStream throws EConvertError on them; a last
// line without CRLF still counts.
TEST(LongIntList, TextFormSkipsBadLinesButStreamsRaise) {
    TLongIntListCom list;
    list.SetText("1\r\nx\r\n-3\r\n");
    EXPECT_EQ(list.Text(), "1\r\n-3\r\n");
    std::istringstream bad("1\nzwei\n");
    EXPECT_THROW(list.LoadFromStream(bad), EConvertError);
    std::stringstream ok;
    list.SetText("8\r\n9");
    list.SaveToStream(ok);
    TLongIntListCom other;
    other.LoadFromStream(ok);
    EXPECT_TRUE(other.Equals(list));
}

// FormatSettings is global, so it is saved first and put back at the end; the two lookups show
// IndexOf tolerates an offset of 5e-11 but not 1e-9.
TEST(DoubleList, ValuesWithinToleranceAreEqualAndTextUsesTheLocale) {
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = ',';
    TDoubleListCom list;
    list.Add(0.1);
    list.Add(2.5);
    EXPECT_EQ(list.IndexOf(0.1 + 5e-11), 0);
    EXPECT_EQ(list.IndexOf(0.1 + 1e-9), -1);
    EXPECT_EQ(list.Text(), "0,1\r\n2,5\r\n");
    TDoubleListCom copy;
    copy.SetText(list.Text());
    EXPECT_TRUE(copy.Equals(list));
    FormatSettings() = saved;
}

// Add(1) fires on its own; the two Adds between BeginUpdate and EndUpdate give one event between
// them.
TEST(NumberLists, ChangeEventsFireOncePerBatch) {
    TLongIntListCom list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    list.Add(1);
    list.BeginUpdate();
    list.Add(2);
    list.Add(3);
    list.EndUpdate();
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace ravelo
