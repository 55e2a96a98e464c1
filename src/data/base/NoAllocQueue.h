// A first-in first-out queue on one array, for object pools: it allocates only when every slot is in use, so taking
// and returning the same number of objects each frame costs nothing. T is a pointer, plain or owning.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

template <class T>
class NoAllocQueue {
public:
    int Count() const { return _count; }
    int Capacity() const { return static_cast<int>(_slots.size()); }

    void Enqueue(T item) {
        if (_count == Capacity()) {
            Grow();
        } else if (_start + _count == Capacity()) {
            MoveToFrontOf(_slots);
        }
        _slots[_start + _count++] = std::move(item);
    }

    /// Throws std::logic_error when the queue is empty.
    T Dequeue() {
        if (_count == 0) throw std::logic_error("The queue is empty");
        --_count;
        return std::exchange(_slots[_start++], T());
    }

    bool Contains(const T& item) const { return item && std::ranges::find(_slots, item) != _slots.end(); }

    void Grow() { Resize(std::max(Capacity() * 2, 1)); }
    /// Halves the array, if the items fit into half of it.
    void Shrink() {
        if (_count <= Capacity() / 2) Resize(Capacity() / 2);
    }

private:
    static constexpr int FIRST_CAPACITY = 4;

    void Resize(int capacity) {
        std::vector<T> slots(capacity);
        MoveToFrontOf(slots);
        _slots = std::move(slots);
    }

    void MoveToFrontOf(std::vector<T>& slots) {
        for (int index = 0; index < _count; ++index) slots[index] = std::exchange(_slots[_start + index], T());
        _start = 0;
    }

    std::vector<T> _slots = std::vector<T>(FIRST_CAPACITY);  // empty except from _start on, for _count slots
    int _start = 0;
    int _count = 0;
};
