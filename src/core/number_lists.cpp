/*
 * Implements a list of value and object-pointer entries kept in a vector, instantiated for int32_t
 * and double. With Sorted set, AddObject and IndexOf use the binary search Find; otherwise entries
 * stay in insertion order and searches are linear. Each change calls Changing before and Changed
 * after, and both stay silent while BeginUpdate calls outnumber EndUpdate calls, after which one
 * Changed fires. Text and the load and save methods give each value one CR LF-ended line.
 */
#include "core/number_lists.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/errors.h"
#include "core/format_settings.h"

namespace ravelo {

namespace {
[[noreturn]] void IndexError(int index) { throw EListError(Format("List index out of bounds (%d)", index)); }
[[noreturn]] void SortedError() { throw EListError("Operation not allowed on sorted list"); }

template <class V>
bool ParseValue(std::string_view text, V& out) {
    // Floating values go through StrToFloatLocale, so they use the locale's separator and may be
    // padded with tabs as well as spaces.
    if constexpr (std::is_floating_point_v<V>) {
        try {
            out = StrToFloatLocale(text);
            return true;
        } catch (const EConvertError&) {
            return false;
        }
    } else {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        // from_chars accepts no '+', so one is dropped; out-of-range text gives an error code and
        // so returns false.
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
        return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty();
    }
}
}  // namespace

template <class V>
const typename TNumberListCom<V>::Entry& TNumberListCom<V>::At(int index) const {
    if (index < 0 || index >= Count()) IndexError(index);
    return FItems[static_cast<size_t>(index)];
}

template <class V>
typename TNumberListCom<V>::Entry& TNumberListCom<V>::At(int index) {
    if (index < 0 || index >= Count()) IndexError(index);
    return FItems[static_cast<size_t>(index)];
}

template <class V>
void TNumberListCom<V>::Changing() {
    if (FUpdateCount == 0 && OnChanging) OnChanging();
}

template <class V>
void TNumberListCom<V>::Changed() {
    if (FUpdateCount == 0 && OnChange) OnChange();
}

template <class V>
void TNumberListCom<V>::SetSorted(bool sorted) {
    if (FSorted == sorted) return;
    if (sorted) {
        // Sort returns at once while FSorted is set, so the flag is cleared first; turning sorting
        // off keeps the current order.
        FSorted = false;
        Sort();
    }
    FSorted = sorted;
}

template <class V>
void TNumberListCom<V>::SetValue(int index, V value) {
    if (FSorted) SortedError();
    Changing();
    At(index).value = value;
    Changed();
}

template <class V>
int TNumberListCom<V>::AddObject(V value, void* object) {
    // An unsorted list appends; only a sorted list looks at Duplicates, and dupIgnore returns the
    // existing index unchanged.
    int index = Count();
    if (FSorted && Find(value, index)) {
        switch (Duplicates) {
            case TDuplicates::dupIgnore: return index;
            case TDuplicates::dupError: throw EListError("String list does not allow duplicates");
            case TDuplicates::dupAccept: break;
        }
    }
    Changing();
    FItems.insert(FItems.begin() + index, Entry{value, object});
    Changed();
    return index;
}

template <class V>
void TNumberListCom<V>::InsertObject(int index, V value, void* object) {
    if (FSorted) SortedError();
    if (index < 0 || index > Count()) IndexError(index);
    Changing();
    FItems.insert(FItems.begin() + index, Entry{value, object});
    Changed();
}

template <class V>
void TNumberListCom<V>::Delete(int index) {
    // At is called only to check the index, so a bad index throws before any Changing
    // notification.
    At(index);
    Changing();
    FItems.erase(FItems.begin() + index);
    Changed();
}

template <class V>
int TNumberListCom<V>::Remove(V value) {
    const int index = IndexOf(value);
    if (index >= 0) Delete(index);
    return index;
}

template <class V>
void TNumberListCom<V>::Exchange(int a, int b) {
    At(a);
    At(b);
    Changing();
    std::swap(FItems[static_cast<size_t>(a)], FItems[static_cast<size_t>(b)]);
    Changed();
}

template <class V>
void TNumberListCom<V>::Move(int from, int to) {
    if (from == to) return;
    // The entry is copied before erase, and to is its index in the final list: Move(0, 2) on
    // [a,b,c] gives [b,c,a].
    Entry e = At(from);
    At(to);
    Changing();
    FItems.erase(FItems.begin() + from);
    FItems.insert(FItems.begin() + to, e);
    Changed();
}

template <class V>
void TNumberListCom<V>::Clear() {
    // Clearing an empty list sends no notifications.
    if (FItems.empty()) return;
    Changing();
    FItems.clear();
    Changed();
}

template <class V>
bool TNumberListCom<V>::Find(V value, int& index) const {
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const V v = FItems[static_cast<size_t>(mid)].value;
        // Values within Same of the target never count as less, so doubles differing by up to
        // 1e-10 are equal in the search.
        if (!Same(v, value) && v < value) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (Same(v, value)) {
                found = true;
                // Without dupAccept the loop ends at the first match found, so [2,2,2] gives index
                // 1; with dupAccept it narrows to the leftmost equal value, so new duplicates go
                // before existing ones.
                if (Duplicates != TDuplicates::dupAccept) lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

template <class V>
int TNumberListCom<V>::IndexOf(V value) const {
    if (FSorted) {
        int index = 0;
        return Find(value, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (Same(FItems[static_cast<size_t>(i)].value, value)) return i;
    return -1;
}

template <class V>
int TNumberListCom<V>::IndexOfObject(const void* object) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)].object == object) return i;
    return -1;
}

template <class V>
void TNumberListCom<V>::Sort() {
    // A list already flagged sorted is in order; stable_sort keeps the objects of equal values in
    // their relative order.
    if (FSorted || Count() < 2) return;
    Changing();
    std::stable_sort(FItems.begin(), FItems.end(), [](const Entry& a, const Entry& b) { return a.value < b.value; });
    Changed();
}

template <class V>
void TNumberListCom<V>::Assign(const TNumberListCom& other) {
    // Handlers are not copied, and only OnChange fires, once, when no outer update is open.
    BeginUpdate();
    FItems = other.FItems;
    FSorted = other.FSorted;
    Duplicates = other.Duplicates;
    EndUpdate();
}

template <class V>
bool TNumberListCom<V>::Equals(const TNumberListCom& other) const {
    if (Count() != other.Count()) return false;
    // Only values are compared, in order and with Same; objects, Sorted and Duplicates are
    // ignored.
    for (int i = 0; i < Count(); ++i)
        if (!Same(FItems[static_cast<size_t>(i)].value, other.FItems[static_cast<size_t>(i)].value)) return false;
    return true;
}

template <class V>
void TNumberListCom<V>::AddList(const TNumberListCom& other) {
    BeginUpdate();
    // Adding through AddObject keeps a sorted target in order and applies its Duplicates rule.
    for (const auto& e : other.FItems) AddObject(e.value, e.object);
    EndUpdate();
}

template <class V>
void TNumberListCom<V>::EndUpdate() {
    // The count check makes an unmatched EndUpdate do nothing rather than go negative.
    if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

template <class V>
std::string TNumberListCom<V>::Text() const {
    std::string out;
    for (const auto& e : FItems) {
        // Doubles are written with FloatToStrGeneral at precision 15 and the locale separator;
        // every value, the last included, ends with CR LF, and an empty list gives "".
        if constexpr (std::is_floating_point_v<V>) out += FloatToStrGeneral(e.value, 15);
        else out += std::to_string(e.value);
        out += "\r\n";
    }
    return out;
}

template <class V>
void TNumberListCom<V>::Load(const std::string& text, bool strict) {
    BeginUpdate();
    // Clearing inside the update defers its notification to the single Changed at the end.
    Clear();
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // A trailing CR is removed, so LF and CR LF text both read; a blank line fails to parse.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        V value{};
        if (ParseValue(line, value)) Add(value);
        else if (strict) {
            // The update count is balanced before throwing; values read before the bad line stay
            // in the list.
            EndUpdate();
            throw EConvertError(Format("'%s' is not a valid %s value", line.c_str(),
                                       std::is_floating_point_v<V> ? "floating point" : "integer"));
        }
    }
    EndUpdate();
}

template <class V>
void TNumberListCom<V>::SetText(const std::string& text) { Load(text, false); }

template <class V>
void TNumberListCom<V>::LoadFromStream(std::istream& stream) {
    // Reads from the stream's current position to its end and fails on the first line that does
    // not parse.
    Load(std::string(std::istreambuf_iterator<char>(stream), {}), true);
}

template <class V>
void TNumberListCom<V>::SaveToStream(std::ostream& stream) const { stream << Text(); }

template <class V>
void TNumberListCom<V>::LoadFromFile(const std::string& fileName) {
    // Binary mode keeps CR bytes, which Load then strips.
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw EConvertError(Format("Cannot open file \"%s\"", fileName.c_str()));
    LoadFromStream(in);
}

template <class V>
void TNumberListCom<V>::SaveToFile(const std::string& fileName) const {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out) throw EConvertError(Format("Cannot create file \"%s\"", fileName.c_str()));
    SaveToStream(out);
}

template class TNumberListCom<int32_t>;
template class TNumberListCom<double>;

}  // namespace ravelo
