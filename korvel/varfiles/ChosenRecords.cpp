/*
 * Gathers the record pointers stored as item data in a list box. ChosenIndexes settles which items
 * count, and ChosenRecords fetches their pointers without taking ownership.
 */
#include "ChosenRecords.h"

#include <numeric>

namespace {

std::vector<int> ChosenIndexes(const CListBox& list) {
    const int selected = list.GetSelCount();
    if (selected == 1) {
        // GetCount gives -1 on an error; unclamped, that would become a huge size.
        std::vector<int> all(static_cast<std::size_t>(std::max(list.GetCount(), 0)));
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
    // Covers LB_ERR (-1) as well as 0.
    if (selected < 1) {
        return {};
    }
    std::vector<int> indexes(static_cast<std::size_t>(selected));
    // The list gives the selected indexes in ascending order.
    const int given = list.GetSelItems(selected, indexes.data());
    indexes.resize(static_cast<std::size_t>(std::max(given, 0)));
    return indexes;
}

} // namespace

std::vector<CSysRcd*> ChosenRecords(const CListBox& list) {
    std::vector<CSysRcd*> records;
    for (const int index : ChosenIndexes(list)) {
        // Items without a record are skipped.
        if (auto* record = static_cast<CSysRcd*>(list.GetItemDataPtr(index))) {
            records.push_back(record);
        }
    }
    return records;
}
