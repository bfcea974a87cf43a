#pragma once
// Small lists of (value, object) pairs: integers for the ID registry, doubles for working values.

#include <cmath>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace ravelo {

enum class TDuplicates { dupIgnore, dupAccept, dupError };

template <class V>
class TNumberListCom {
public:
    struct Entry {
        V value{};
        void* object = nullptr;
    };

    int Count() const { return static_cast<int>(FItems.size()); }
    int Capacity() const { return static_cast<int>(FItems.capacity()); }
    void SetCapacity(int capacity) { FItems.reserve(static_cast<size_t>(capacity)); }
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates = TDuplicates::dupIgnore;
    std::function<void()> OnChange, OnChanging;

    V Value(int index) const { return At(index).value; }
    void SetValue(int index, V value);
    void* Object(int index) const { return At(index).object; }
    void SetObject(int index, void* object) { At(index).object = object; }

    int Add(V value) { return AddObject(value, nullptr); }
    int AddObject(V value, void* object);
    void Append(V value) { Add(value); }
    void Insert(int index, V value) { InsertObject(index, value, nullptr); }
    void InsertObject(int index, V value, void* object);
    void Delete(int index);
    int Remove(V value);
    void Exchange(int a, int b);
    void Move(int from, int to);
    void Clear();
    // Binary search of a sorted list: true when found; index is the position or insertion point.
    bool Find(V value, int& index) const;
    int IndexOf(V value) const;
    int IndexOfObject(const void* object) const;
    void Sort();
    void Assign(const TNumberListCom& other);
    bool Equals(const TNumberListCom& other) const;
    void AddList(const TNumberListCom& other);
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    // One value per line, CR LF between lines.
    std::string Text() const;
    // Lines that do not parse are skipped.
    void SetText(const std::string& text);
    // Lines that do not parse raise.
    void LoadFromStream(std::istream& stream);
    void SaveToStream(std::ostream& stream) const;
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    static bool Same(V a, V b) {
        if constexpr (std::is_floating_point_v<V>) return std::fabs(a - b) <= 1e-10;
        else return a == b;
    }
    const Entry& At(int index) const;
    Entry& At(int index);
    void Changing();
    void Changed();
    void Load(const std::string& text, bool strict);
    std::vector<Entry> FItems;
    bool FSorted = false;
    int FUpdateCount = 0;
};

using TLongIntListCom = TNumberListCom<int32_t>;
using TDoubleListCom = TNumberListCom<double>;

extern template class TNumberListCom<int32_t>;
extern template class TNumberListCom<double>;

}  // namespace ravelo
