#pragma once

#include "map/terrain/Node.h"

#include <cstddef>
#include <vector>

namespace kelvarra {

/// The open set of a search: a binary heap whose cells know their own place in it.
///
/// The order in which it yields cells of equal rank decides between equally short paths, so every swap is part of the
/// lockstep contract.
class Heap {
public:
    explicit Heap(std::size_t maxHeapSize = 0) { reset(maxHeapSize); }

    /// Empties the heap. Up to `maxHeapSize` cells then fit without an allocation.
    void reset(std::size_t maxHeapSize) {
        items.clear();
        items.reserve(maxHeapSize);
    }

    std::size_t Count() const { return items.size(); }
    bool Contains(const Node& item) const { return item.heapIndex < items.size() && items[item.heapIndex] == &item; }

    void Add(Node& item) {
        item.heapIndex = items.size();
        items.push_back(&item);
        UpdateItem(item);
    }

    /// The heap must not be empty.
    Node& RemoveFirst() {
        Node& first = *items.at(0);
        Node& last = *items.back();
        items.pop_back();
        if (!items.empty()) {
            siftDown(last);
        }
        return first;
    }

    /// Call it when the rank of `item` has improved.
    void UpdateItem(Node& item) {
        std::size_t index = item.heapIndex;
        while (index > 0 && item.ranksBefore(*items[parentOf(index)])) {
            place(*items[parentOf(index)], index);
            index = parentOf(index);
        }
        place(item, index);
    }

private:
    static std::size_t parentOf(std::size_t index) { return (index - 1) / 2; }

    /// Lets `item` sink from the top. Of two equal children the left one rises.
    void siftDown(Node& item) {
        std::size_t index = 0;
        for (std::size_t child = 1; child < items.size(); child = 2 * index + 1) {
            if (child + 1 < items.size() && items[child + 1]->ranksBefore(*items[child])) {
                ++child;
            }
            if (!items[child]->ranksBefore(item)) {
                break;
            }
            place(*items[child], index);
            index = child;
        }
        place(item, index);
    }

    void place(Node& item, std::size_t index) {
        items[index] = &item;
        item.heapIndex = index;
    }

    std::vector<Node*> items;
};

} // namespace kelvarra
