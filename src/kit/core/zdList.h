// The kit's growable list. It can be borrowed from a pool, grows in blocks of 128 elements and never shrinks by
// itself, so that buffers reach their working size once. It also works as a plain member or local.
// Every index is checked, and a refused call throws std::out_of_range before anything has changed.
#pragma once

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "kit/core/zdPool.h"

namespace kit_detail {

[[noreturn]] void ThrowOutOfRange(const char* what);
[[noreturn]] void ThrowNotPoolable(const std::type_info& element);

}  // namespace kit_detail

template <class T>
class zdList final : public IPoolable {
public:
    static constexpr int DEFAULT_CAPACITY = 128;

    class PooledEnumerator;

    zdList() : _items(new T[DEFAULT_CAPACITY]()) {}
    explicit zdList(int capacity) : zdList() { EnsureCapacity(capacity); }
    explicit zdList(std::span<const T> items) : zdList() { AddRange(items); }
    zdList(const zdList&) = delete;
    zdList& operator=(const zdList&) = delete;

    /// An empty list from the pool, which keeps the storage that it had grown to.
    static zdPooled<zdList> Obtain(int capacity = 0) {
        zdPooled<zdList> list = zdPool<zdList>::Take();
        list->EnsureCapacity(capacity);
        return list;
    }

    static void ClearPool() { zdPool<zdList>::Clear(); }

    /// Only for a list that came from Obtain.
    void Release() override {
        if (HOLDS_POOLABLES && std::exchange(_autoReleaseItems, false)) ReleaseItems();
        Clear();
        zdPool<zdList>::Return(this);
    }

    /// Releases the elements, which must be plain pointers to poolable objects, and empties the list.
    void ReleaseItems() {
        if constexpr (HOLDS_POOLABLES) {
            for (T item : *this) item->Release();
            Clear();
        } else {
            kit_detail::ThrowNotPoolable(typeid(T));
        }
    }

    bool AutoReleaseItems() const { return _autoReleaseItems; }
    void SetAutoReleaseItems(bool on) { _autoReleaseItems = on; }

    // Reading

    int Count() const { return _count; }
    bool IsEmpty() const { return _count == 0; }
    int Capacity() const { return _capacity; }
    bool IsReadOnly() const { return false; }

    T& operator[](int index) { return _items[Checked(index)]; }
    const T& operator[](int index) const { return _items[Checked(index)]; }

    /// The storage itself. Like the iterators, it is invalid once the list has grown.
    T* Items() { return _items.get(); }
    const T* Items() const { return _items.get(); }
    T* begin() { return Items(); }
    T* end() { return Items() + _count; }
    const T* begin() const { return Items(); }
    const T* end() const { return Items() + _count; }

    /// Walks by index, so unlike a range-for it tolerates changes to the list.
    PooledEnumerator GetEnumerator() const { return PooledEnumerator(*this); }

    const T& First() const { return (*this)[0]; }
    const T& Last() const { return (*this)[_count - 1]; }
    T FirstOrDefault() const { return IsEmpty() ? T() : First(); }
    T LastOrDefault() const { return IsEmpty() ? T() : Last(); }

    T FirstOrDefault(auto&& predicate) const {
        const T* found = std::find_if(begin(), end(), predicate);
        return found == end() ? T() : *found;
    }

    T LastOrDefault(auto&& predicate) const {
        const T* found = nullptr;
        for (const T& item : *this) {
            if (predicate(item)) found = &item;
        }
        return found ? *found : T();
    }

    bool Any(auto&& predicate) const { return std::any_of(begin(), end(), predicate); }
    int Matching(auto&& predicate) const { return static_cast<int>(std::count_if(begin(), end(), predicate)); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// -1 when no element equals `item`.
    int IndexOf(const T& item) const {
        const T* found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    // Adding. What is added may lie in this very list.

    /// Storage that is too small grows to the first multiple of the block size above `size`.
    void EnsureCapacity(int size) {
        if (size > _capacity) [[unlikely]] {
            Reallocate(size / DEFAULT_CAPACITY * DEFAULT_CAPACITY + DEFAULT_CAPACITY);
        }
    }

    void Add(T item) {
        EnsureCapacity(_count + 1);
        _items[_count++] = std::move(item);
    }

    void Add(T first, T second) {
        Add(std::move(first));
        Add(std::move(second));
    }

    void Add(T first, T second, T third) {
        Add(std::move(first), std::move(second));
        Add(std::move(third));
    }

    void AddRange(std::initializer_list<T> items) { AddRange(std::span(items.begin(), items.size())); }

    void AddRange(std::span<const T> items) {
        const int added = static_cast<int>(items.size());
        const bool isOwn = std::less_equal()(begin(), items.data()) && std::less()(items.data(), end());
        const std::ptrdiff_t ownOffset = isOwn ? items.data() - begin() : 0;
        EnsureCapacity(_count + added);
        CopyBlock(isOwn ? begin() + ownOffset : items.data(), added, end());
        _count += added;
    }

    /// Adds `count` slots for the caller to fill, and returns the first.
    T* Extend(int count) {
        Require(count >= 0, "count");
        EnsureCapacity(_count + count);
        _count += count;
        return end() - count;
    }

    void Insert(int index, T item) {
        Require(index >= 0 && index <= _count, "index");
        Add(std::move(item));
        std::rotate(begin() + index, end() - 1, end());
    }

    void InsertRange(int index, std::span<const T> items) {
        Require(index >= 0 && index <= _count, "index");
        const int oldCount = _count;
        AddRange(items);
        std::rotate(begin() + index, begin() + oldCount, end());
    }

    // Removing

    void RemoveAt(int index) { RemoveRange(index, 1); }

    void RemoveRange(int index, int length) {
        Require(index >= 0 && length >= 0 && length <= _count - index, "index");
        if (length > 0) Truncate(std::move(begin() + index + length, end(), begin() + index));
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    void RemoveAll(auto&& predicate) { Truncate(std::remove_if(begin(), end(), predicate)); }

    void Clear() {
        // Plain values can stay where they are; anything that owns something must let go of it.
        if constexpr (!std::is_trivially_destructible_v<T>) Truncate(begin());
        _count = 0;
    }

    void TrimExcess() { Reallocate(_count); }

    // As a queue or a stack

    void Enqueue(T item) { Add(std::move(item)); }
    T Dequeue() { return TakeAt(0); }
    T Pop() { return TakeAt(_count - 1); }

    // Ordering

    /// Sorts by the elements' own order, which for pointers and handles is their targets' CompareTo.
    void Sort() {
        Sort([](const T& a, const T& b) {
            if constexpr (requires { a->CompareTo(*b); }) {
                return a->CompareTo(*b);
            } else {
                return a < b ? -1 : static_cast<int>(b < a);
            }
        });
    }

    /// `comparison` gives a negative number, zero or a positive number. This is an insertion sort: the kit's lists are
    /// nearly always in order already, equal elements keep their places and nothing is allocated.
    void Sort(auto&& comparison) {
        for (int sorted = 1; sorted < _count; ++sorted) {
            for (int i = sorted; i > 0 && comparison(_items[i], _items[i - 1]) < 0; --i) {
                std::swap(_items[i], _items[i - 1]);
            }
        }
    }

    void Reverse() { std::reverse(begin(), end()); }

    // Copies and derived lists

    void CopyTo(std::span<T> dest, int destIndex = 0) const { CopyTo(0, dest, destIndex, _count); }

    void CopyTo(int sourceIndex, std::span<T> dest, int destIndex, int length) const {
        const std::span<const T> source = Slice(sourceIndex, length);
        Require(destIndex >= 0 && length <= std::ssize(dest) - destIndex, "destIndex");
        std::copy(source.begin(), source.end(), dest.begin() + destIndex);
    }

    std::vector<T> ToArray() const { return {begin(), end()}; }
    std::vector<T> ToList() const { return ToArray(); }

    /// The result is as long as the whole list; the range fills its first slots.
    std::vector<T> ToArray(int index, int length) const {
        std::vector<T> result(_count);
        if (!IsEmpty()) CopyTo(index, result, 0, length);
        return result;
    }

    zdPooled<zdList> Clone() const { return GetRange(0, _count); }

    zdPooled<zdList> GetRange(int index, int length) const {
        const std::span<const T> source = Slice(index, length);
        zdPooled<zdList> result = Obtain(length);
        result->AddRange(source);
        return result;
    }

    zdPooled<zdList> Concat(const zdList& other) const {
        zdPooled<zdList> result = Clone();
        result->AddRange(other);
        return result;
    }

    zdPooled<zdList> Where(auto&& predicate) const {
        zdPooled<zdList> result = Obtain(_count);
        for (const T& item : *this) {
            if (predicate(item)) result->Add(item);
        }
        return result;
    }

    template <class Result>
    zdPooled<zdList<Result>> Select(auto&& selector) const {
        zdPooled<zdList<Result>> result = zdList<Result>::Obtain(_count);
        for (const T& item : *this) result->Add(selector(item));
        return result;
    }

    template <class Result>
    zdPooled<zdList<Result>> Convert() const {
        return Select<Result>([](const T& item) { return static_cast<Result>(item); });
    }

    /// The action may change the list.
    void ForEach(auto&& action) {
        for (int i = 0; i < _count; ++i) action(T(_items[i]));
    }

private:
    static constexpr bool HOLDS_POOLABLES = std::is_pointer_v<T> && requires(T item) { item->Release(); };

    static void Require(bool condition, const char* what) {
        if (!condition) [[unlikely]] {
            kit_detail::ThrowOutOfRange(what);
        }
    }

    static void CopyBlock(const T* source, int count, T* dest) {
        // The vector types are plain data but declare their own copies, which would keep std::copy from using memcpy.
        if constexpr (std::is_trivially_destructible_v<T>) {
            if (count > 0) std::memcpy(static_cast<void*>(dest), source, count * sizeof(T));
        } else {
            std::copy_n(source, count, dest);
        }
    }

    int Checked(int index) const {
        Require(index >= 0 && index < _count, "index");
        return index;
    }

    std::span<const T> Slice(int index, int length) const {
        Require(index >= 0 && length >= 0 && length <= _count - index, "sourceIndex");
        return {begin() + index, static_cast<std::size_t>(length)};
    }

    T TakeAt(int index) {
        T item = std::move((*this)[index]);
        RemoveAt(index);
        return item;
    }

    void Truncate(T* newEnd) {
        for (T* slot = newEnd; slot != end(); ++slot) *slot = T();
        _count = static_cast<int>(newEnd - begin());
    }

    void Reallocate(int capacity) {
        std::unique_ptr<T[]> items(new T[capacity]());
        std::move(begin(), end(), items.get());
        _items = std::move(items);
        _capacity = capacity;
    }

    std::unique_ptr<T[]> _items;
    int _count = 0;
    int _capacity = DEFAULT_CAPACITY;
    bool _autoReleaseItems = false;
};

/// A walk over a list. It is a small value, so it costs no allocation; it is spent once it has reached the end.
template <class T>
class zdList<T>::PooledEnumerator {
public:
    explicit PooledEnumerator(const zdList& list) : _list(&list) {}

    bool MoveNext() {
        RequireValid();
        if (_nextIndex >= _list->Count()) {
            Release();
            return false;
        }
        _current = (*_list)[_nextIndex++];
        return true;
    }

    const T& Current() const {
        RequireValid();
        return _current;
    }

    void Release() { _list = nullptr; }

private:
    void RequireValid() const {
        if (!_list) throw std::logic_error("The enumerator is no longer valid");
    }

    const zdList* _list;
    int _nextIndex = 0;
    T _current{};
};
