#pragma once
// The owning pointer of the model's sub-objects and lists. It does what std::unique_ptr does for
// them, but std::unique_ptr<T> instantiates a tuple and its traits for every owned type in every
// file that sees the class holding it: over a hundred types in the model, most of the time a
// file that includes the model spends on it.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace ravelo {

template <class T>
class TOwned {
public:
    TOwned() = default;
    TOwned(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    TOwned(std::unique_ptr<U>&& owned) : FPtr(owned.release()) {}
    TOwned(TOwned&& other) noexcept : FPtr(other.release()) {}
    TOwned(const TOwned&) = delete;
    TOwned& operator=(const TOwned&) = delete;
    ~TOwned() { Destroy(FPtr); }

    TOwned& operator=(TOwned&& other) noexcept {
        reset(other.release());
        return *this;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    TOwned& operator=(std::unique_ptr<U>&& owned) {
        reset(owned.release());
        return *this;
    }
    TOwned& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    T* get() const { return FPtr; }
    T* operator->() const { return FPtr; }
    T& operator*() const { return *FPtr; }
    explicit operator bool() const { return FPtr != nullptr; }
    bool operator==(std::nullptr_t) const { return FPtr == nullptr; }

    // Destroys the object held (after the new one is in place) and holds `owned`.
    void reset(T* owned = nullptr) {
        T* old = FPtr;
        FPtr = owned;
        Destroy(old);
    }
    // Hands the object over to the caller.
    [[nodiscard]] T* release() {
        T* out = FPtr;
        FPtr = nullptr;
        return out;
    }

private:
    static void Destroy(T* owned) {
        static_assert(sizeof(T) > 0, "an owned object is destroyed where its class is complete");
        delete owned;
    }
    T* FPtr = nullptr;
};

}  // namespace ravelo
