#pragma once
// Walking the lists of the building model in list order.

#include <cstddef>
#include <iterator>
#include <memory>

#include "core/owned.h"

namespace ravelo {

// The items of a model list as references, for range-for.
template <class List>
class ListItems {
public:
    explicit ListItems(const List& list) : FList(list) {}

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        iterator(const List& list, int index) : FList(&list), FIndex(index) {}
        auto& operator*() const { return *FList->Item(FIndex); }
        iterator& operator++() {
            ++FIndex;
            return *this;
        }
        bool operator==(const iterator& other) const { return FIndex == other.FIndex; }

    private:
        const List* FList;
        int FIndex;
    };

    iterator begin() const { return iterator(FList, 0); }
    iterator end() const { return iterator(FList, FList.Count()); }

private:
    const List& FList;
};

template <class List>
ListItems<List> Items(const List& list) {
    return ListItems<List>(list);
}

// Owned lists are held by unique_ptr or TOwned.
template <class List>
ListItems<List> Items(const std::unique_ptr<List>& list) {
    return ListItems<List>(*list);
}

template <class List>
ListItems<List> Items(const TOwned<List>& list) {
    return ListItems<List>(*list);
}

}  // namespace ravelo
