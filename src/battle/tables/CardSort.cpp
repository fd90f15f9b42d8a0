/*
 * Sorts cards by energy with a quicksort that hands short ranges to a simpler sort, and ranges
 * that have been split too often to a heap sort. sortByEnergy() sets the depth limit, and
 * introSortCards() then picks one of the three ways for each range. Cards of equal energy may
 * trade places, so the thresholds, the choice of pivot and the sequence of swaps all show in the
 * result.
 */
#include "battle/tables/CardSort.h"

#include "battle/tables/CardBase.h"

#include <algorithm>
#include <bit>
#include <span>

namespace kelvarra {
namespace {

using SortedCard = std::shared_ptr<const CardBase>;
using CardRange = std::span<SortedCard>;

constexpr std::size_t kLongestUnpartitioned = 16;

bool isCheaper(const SortedCard& a, const SortedCard& b) {
    return a->m_nCardEnergy < b->m_nCardEnergy;
}

void swapIfGreater(SortedCard& first, SortedCard& second) {
    if (isCheaper(second, first)) {
        first.swap(second);
    }
}

void orderThree(SortedCard& first, SortedCard& second, SortedCard& third) {
    swapIfGreater(first, second);
    swapIfGreater(first, third);
    swapIfGreater(second, third);
}

void sortFew(CardRange cards) {
    // Three cards are kept out of the loop below because ties come out differently: energies 2, 2,
    // 1 swap the outer two cards, which reverses the equal pair, while insertion would keep its
    // order.
    if (cards.size() == 3) {
        orderThree(cards[0], cards[1], cards[2]);
        return;
    }
    for (std::size_t next = 1; next < cards.size(); ++next) {
        for (std::size_t i = next; i > 0 && isCheaper(cards[i], cards[i - 1]); --i) {
            cards[i].swap(cards[i - 1]);
        }
    }
}

void siftCardDown(CardRange heap, std::size_t parent) {
    for (std::size_t child = 2 * parent + 1; child < heap.size(); parent = child, child = 2 * parent + 1) {
        if (child + 1 < heap.size() && isCheaper(heap[child], heap[child + 1])) {
            ++child;
        }
        if (!isCheaper(heap[parent], heap[child])) {
            return;
        }
        heap[parent].swap(heap[child]);
    }
}

void heapSortCards(CardRange cards) {
    // Cards from size / 2 on have no children, so the heap is built from the last parent back to
    // the root.
    for (std::size_t parent = cards.size() / 2; parent-- > 0;) {
        siftCardDown(cards, parent);
    }
    for (std::size_t last = cards.size() - 1; last > 0; --last) {
        cards[0].swap(cards[last]);
        siftCardDown(cards.first(last), 0);
    }
}

/// Partitions around the median of the first, the middle and the last card. Returns where that pivot ends up.
std::size_t partitionCards(CardRange cards) {
    const std::size_t last = cards.size() - 1;
    orderThree(cards[0], cards[last / 2], cards[last]);
    SortedCard& pivot = cards[last - 1];
    pivot.swap(cards[last / 2]);

    std::size_t left = 0;
    std::size_t right = last - 1;
    while (true) {
        // No bounds check is needed: this scan stops at the pivot's own slot at the latest, and
        // the next one at cards[0], which orderThree() made no dearer than the pivot.
        while (isCheaper(cards[++left], pivot)) {
        }
        while (isCheaper(pivot, cards[--right])) {
        }
        if (left >= right) {
            cards[left].swap(pivot);
            return left;
        }
        cards[left].swap(cards[right]);
    }
}

void introSortCards(CardRange cards, int depthLimit) {
    if (cards.size() <= kLongestUnpartitioned) {
        sortFew(cards);
    } else if (depthLimit == 0) {
        heapSortCards(cards);
    } else {
        const std::size_t pivot = partitionCards(cards);
        introSortCards(cards.subspan(pivot + 1), depthLimit - 1);
        introSortCards(cards.first(pivot), depthLimit - 1);
    }
}

} // namespace

void sortByEnergy(std::vector<SortedCard>& cards) {
    // For 20 cards the capacity is 32, its bit width 6 and the depth limit 12.
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(cards.size(), 4));
    introSortCards(cards, 2 * static_cast<int>(std::bit_width(capacity)));
}

} // namespace kelvarra
