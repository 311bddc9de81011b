/*
 * Checks the CObList pointer list: order over many additions, insertion and removal by position,
 * emptying and reuse, and walking from the tail. The list is given only addresses, so each test
 * keeps its items in storage of its own.
 */
#include "afx/object.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Item : public CObject {
public:
    explicit Item(int v) : value(v) {}
    int value;
};

std::vector<int> Values(const CObList& list) {
    std::vector<int> out;
    // GetNext returns the element at p and moves p on, to null after the last one, so the loop
    // needs no step.
    for (POSITION p = list.GetHeadPosition(); p != nullptr;) {
        out.push_back(static_cast<const Item*>(list.GetNext(p))->value);
    }
    return out;
}

} // namespace

TEST(CObList, KeepsOrderAcrossBlocks) {
    CObList list(3);
    std::vector<Item> items;
    items.reserve(10);
    for (int i = 0; i < 10; ++i) {
        items.emplace_back(i);
    }
    for (Item& item : items) {
        list.AddTail(&item);
    }
    EXPECT_EQ(list.GetCount(), 10);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    list.RemoveAt(list.FindIndex(4));
    list.RemoveHead();
    list.RemoveTail();
    list.AddHead(&items[9]);
    list.InsertAfter(list.FindIndex(1), &items[0]);
    // The removals leave 1 2 3 5 6 7 8; 9 goes in front, and index 1 is then the item 1, so 0
    // follows it.
    EXPECT_EQ(Values(list), (std::vector<int>{9, 1, 0, 2, 3, 5, 6, 7, 8}));
    EXPECT_EQ(list.Find(&items[4]), nullptr);
    while (!list.IsEmpty()) {
        list.RemoveHead();
    }
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    list.AddTail(&items[1]);
    EXPECT_EQ(Values(list), std::vector<int>{1});
}

TEST(CObList, WalksBackwards) {
    CObList list;
    Item a(1), b(2);
    list.AddTail(&a);
    list.AddTail(&b);
    POSITION p = list.GetTailPosition();
    EXPECT_EQ(list.GetPrev(p), &b);
    EXPECT_EQ(list.GetPrev(p), &a);
    EXPECT_EQ(p, nullptr);
}
