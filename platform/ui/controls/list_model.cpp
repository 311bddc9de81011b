/*
 * Keeps a list's items, their texts and the selection, caret, anchor and top item consistent while
 * programs and users change them. An added text goes through Store into the arena and then through
 * Place into the item vector; deleting leaves its text behind until CompactTexts rebuilds the
 * arena. Selection changes go through Select, which keeps the selected count in step with the
 * flags, and other loops use that count to stop early. The user operations combine these steps
 * according to the mode.
 */
#include "controls/list_model.h"

#include "win/runtime.h"

#include <algorithm>
#include <string>

namespace platform::ui {
namespace {

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
    if (prefix.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (PlatformToUpper(text[i]) != PlatformToUpper(prefix[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

bool ListModel::Store(std::wstring_view text, Item& item) {
    if (text.size() > kMaxLength) {
        return false;
    }
    // Once the room is known to suffice, the inner Store goes straight to appending, so it nests
    // one level deep at most. The new item is not in items_ yet, so compacting cannot touch it.
    if (!texts_.HasRoom(text.size())) {
        // The text may lie in the block that compacting replaces.
        const std::wstring copy(text);
        CompactTexts();
        return texts_.HasRoom(copy.size()) && Store(copy, item);
    }
    item.offset = texts_.Append(text);
    item.length = static_cast<std::uint32_t>(text.size());
    return true;
}

int ListModel::Place(int index, const Item& item) {
    if (index == Count()) {
        items_.push_back(item);
    } else {
        items_.insert(items_.begin() + index, item);
    }
    // Caret and anchor stay with their items: with the caret on 2, an insertion at 2 moves it to
    // 3. The first item of an empty list shifts nothing, so the caret stays on 0, and an unset
    // anchor of -1 is below every index.
    if (Count() > 1) {
        if (index <= caret_) {
            ++caret_;
        }
        if (index <= anchor_) {
            ++anchor_;
        }
    }
    return index;
}

int ListModel::Add(std::wstring_view text) {
    if (!sorted_) {
        return Insert(-1, text);
    }
    Item item;
    if (!Store(text, item)) {
        return -2;
    }
    // Compared where it is stored, terminated like the others.
    const wchar_t* stored = texts_.At(item.offset);
    // The search needs the items to be in this order already; Insert puts an item where it is told
    // and does not see to that. An equal text lands after those already there.
    const auto at = std::upper_bound(items_.begin(), items_.end(), stored,
                                     [this](const wchar_t* t, const Item& other) {
                                         return _wcsicmp(t, texts_.At(other.offset)) < 0;
                                     });
    return Place(static_cast<int>(at - items_.begin()), item);
}

int ListModel::Insert(int index, std::wstring_view text) {
    if (index < -1 || index > Count()) {
        return -1;
    }
    Item item;
    if (!Store(text, item)) {
        return -2;
    }
    return Place(index == -1 ? Count() : index, item);
}

int ListModel::Delete(int index) {
    if (!Valid(index)) {
        return -1;
    }
    const Item& item = items_[static_cast<std::size_t>(index)];
    if (item.selected) {
        --selectedCount_;
    }
    // Read before the erase, which ends the life of what `item` refers to. The extra element is
    // the text's terminator.
    deadText_ += item.length + 1;
    items_.erase(items_.begin() + index);
    // Waiting until over half the arena is dead spreads the cost of copying: at 100 elements, 50
    // dead ones stay and 51 start it. It runs after the erase, so only remaining items are copied.
    if (deadText_ > texts_.size() / 2) {
        CompactTexts();
    }
    // An index on the deleted item keeps its number and so passes to the item that follows.
    // Deleting item 4 of 5 with the caret on it leaves the caret on 3, the new last item; in an
    // emptied list it rests on 0.
    auto adjust = [&](int& value) {
        if (index < value) {
            --value;
        }
        if (value >= 0) { // an anchor of -1 stays unset
            value = std::clamp(value, 0, std::max(0, Count() - 1));
        }
    };
    adjust(caret_);
    adjust(anchor_);
    top_ = std::clamp(top_, 0, MaxTop());
    return Count();
}

void ListModel::CompactTexts() {
    // The old arena must live until the loop ends, as View reads each text through the item's old
    // offset. Pointers given out by Text no longer hold afterwards.
    TextArena live;
    for (Item& item : items_) {
        item.offset = live.Append(View(item));
    }
    texts_ = std::move(live);
    deadText_ = 0;
}

void ListModel::Reset() {
    // The blocks are kept: a list emptied is mostly refilled at once.
    items_.clear();
    texts_.Clear();
    deadText_ = 0;
    selectedCount_ = 0;
    caret_ = top_ = 0;
    anchor_ = -1;
}

std::wstring_view ListModel::View(const Item& item) const {
    return std::wstring_view(texts_.At(item.offset), item.length);
}

const wchar_t* ListModel::Text(int index) const {
    return Valid(index) ? texts_.At(items_[static_cast<std::size_t>(index)].offset) : nullptr;
}

int ListModel::TextLength(int index) const {
    return Valid(index) ? static_cast<int>(items_[static_cast<std::size_t>(index)].length) : -1;
}

int ListModel::Find(int start, std::wstring_view text, bool exact) const {
    const int count = Count();
    if (start < -1 || start >= count) {
        start = -1;
    }
    // The start itself is tried last: with 5 items and start 3 the order is 4, 0, 1, 2, 3. In an
    // empty list the loop does not run, so there is no division by zero.
    for (int n = 1; n <= count; ++n) {
        const int i = (start + n) % count;
        const std::wstring_view item = View(items_[static_cast<std::size_t>(i)]);
        if (exact ? (item.size() == text.size() && StartsWithNoCase(item, text))
                  : StartsWithNoCase(item, text)) {
            return i;
        }
    }
    return -1;
}

bool ListModel::IsSelected(int index) const {
    return Valid(index) && items_[static_cast<std::size_t>(index)].selected;
}

std::vector<int> ListModel::SelectedItems(int max) const {
    std::vector<int> result;
    // Indexes come out in ascending order, and the scan ends as soon as the last selected item is
    // found.
    for (int i = 0; i < Count() && static_cast<int>(result.size()) < max &&
                    static_cast<int>(result.size()) < selectedCount_;
         ++i) {
        if (items_[static_cast<std::size_t>(i)].selected) {
            result.push_back(i);
        }
    }
    return result;
}

// The index must be valid; callers check it. The count moves only when the flag does, so selecting
// an item twice counts once.
void ListModel::Select(int index, bool select) {
    Item& item = items_[static_cast<std::size_t>(index)];
    if (item.selected != select) {
        item.selected = select;
        selectedCount_ += select ? 1 : -1;
    }
}

void ListModel::ClearSelection() {
    for (int i = 0; i < Count() && selectedCount_ > 0; ++i) {
        Select(i, false);
    }
}

void ListModel::SelectOnly(int index) {
    ClearSelection();
    if (Valid(index)) {
        Select(index, true);
    }
}

bool ListModel::SetSel(bool select, int index) {
    if (!IsMultiple() || (index != -1 && !Valid(index))) {
        return false;
    }
    if (index == -1) {
        for (int i = 0; i < Count(); ++i) {
            Select(i, select);
        }
        // With no anchor, a Shift-click that follows changes no selection.
        if (select) {
            anchor_ = -1;
        }
        return true;
    }
    Select(index, select);
    if (select) {
        // The next Shift-click extends from the item selected last, as from a click.
        caret_ = anchor_ = index;
    }
    EnsureVisible(index);
    return true;
}

bool ListModel::SelectRange(bool select, int first, int last) {
    if (!IsMultiple()) {
        return false;
    }
    // Both ends are included and may come in either order: with 10 items, 12 and 7 select 7 to 9.
    // A range wholly outside the list changes nothing but still gives true.
    if (first > last) {
        std::swap(first, last);
    }
    first = std::max(first, 0);
    last = std::min(last, Count() - 1);
    for (int i = first; i <= last; ++i) {
        Select(i, select);
    }
    return true;
}

void ListModel::SetCurSel(int index) {
    SelectOnly(index);
    if (Valid(index)) {
        caret_ = index; // the anchor stays where the user's last click or key left it
        EnsureVisible(index);
    }
}

int ListModel::CurSel() const {
    // Here the answer is the caret's item, whether or not it is selected.
    if (IsMultiple()) {
        return Count() > 0 ? caret_ : -1;
    }
    for (int i = 0; i < Count() && selectedCount_ > 0; ++i) {
        if (items_[static_cast<std::size_t>(i)].selected) {
            return i;
        }
    }
    return -1;
}

bool ListModel::SetCaret(int index) {
    if (!Valid(index)) {
        return false;
    }
    caret_ = index;
    EnsureVisible(index);
    return true;
}

bool ListModel::SetAnchor(int index) {
    if (!Valid(index)) {
        return false;
    }
    anchor_ = index;
    return true;
}

int ListModel::MaxTop() const {
    return std::max(0, Count() - pageSize_);
}

bool ListModel::SetTop(int index) {
    if (!Valid(index)) {
        return false;
    }
    // The last page stays full: with 20 items and 8 rows, asking for 15 gives 12.
    top_ = std::min(index, MaxTop());
    return true;
}

void ListModel::SetPageSize(int rows) {
    // A page of 0 rows would make EnsureVisible scroll one past the item it is to show.
    pageSize_ = std::max(rows, 1);
    top_ = std::clamp(top_, 0, MaxTop());
}

void ListModel::EnsureVisible(int index) {
    if (!Valid(index)) {
        return;
    }
    // Scrolls no further than needed: with 8 rows and top 0, item 12 gives top 5, its row the last
    // one.
    if (index < top_) {
        top_ = index;
    } else if (index >= top_ + pageSize_) {
        top_ = index - pageSize_ + 1;
    }
}

void ListModel::ScrollBy(int rows) {
    top_ = std::clamp(top_ + rows, 0, MaxTop());
}

void ListModel::SelectAnchorRange(int to, bool keepOthers) {
    if (!Valid(anchor_)) {
        return; // no anchor (a new list, or all selected by the program): the caret alone moves
    }
    if (!keepOthers) {
        ClearSelection();
    }
    // The anchor itself does not move, so later Shift moves turn about it: from anchor 3, Shift to
    // 6 selects 3 to 6, then Shift to 1 selects 1 to 3.
    for (int i = std::min(anchor_, to); i <= std::max(anchor_, to); ++i) {
        Select(i, true);
    }
}

bool ListModel::UserClick(int index, bool shift, bool ctrl) {
    if (!Valid(index) || mode_ == Mode::None) {
        return false;
    }
    switch (mode_) {
    case Mode::Single:
        SelectOnly(index);
        anchor_ = index;
        break;
    case Mode::Multiple:
        Select(index, !IsSelected(index));
        anchor_ = index;
        break;
    case Mode::Extended:
        if (shift) {
            SelectAnchorRange(index, ctrl);
        } else if (ctrl) {
            Select(index, !IsSelected(index));
            anchor_ = index;
        } else {
            SelectOnly(index);
            anchor_ = index;
        }
        break;
    case Mode::None:
        break;
    }
    caret_ = index;
    EnsureVisible(index);
    return true;
}

bool ListModel::UserMoveTo(int index, bool shift, bool ctrl) {
    if (Count() == 0 || mode_ == Mode::None) {
        return false;
    }
    // Callers may aim past either end, as a page move near the end does; the caret then stops at
    // the first or last item.
    index = std::clamp(index, 0, Count() - 1);
    caret_ = index;
    EnsureVisible(index);
    if (mode_ == Mode::Multiple) {
        return true; // the caret alone moves, and the parent is told all the same
    }
    if (mode_ == Mode::Extended && ctrl && !shift) {
        return false; // the caret alone moves: the selection stays
    }
    if (mode_ == Mode::Extended && shift) {
        SelectAnchorRange(index, ctrl);
        return true;
    }
    // The parent hears of every key that sets the selection, also of one that leaves it as
    // it was (Up on the first item).
    SelectOnly(index);
    anchor_ = index;
    return true;
}

bool ListModel::UserSpace(bool shift, bool ctrl) {
    if (!Valid(caret_) || mode_ == Mode::Single || mode_ == Mode::None) {
        return false;
    }
    // Ctrl is tested before Shift, so with both held the item is toggled and no range is made. A
    // Multiple list toggles whatever keys are held.
    if (mode_ == Mode::Multiple || ctrl) {
        Select(caret_, !IsSelected(caret_));
        anchor_ = caret_;
    } else if (shift) {
        SelectAnchorRange(caret_, false);
    } else {
        SelectOnly(caret_);
        anchor_ = caret_;
    }
    return true;
}

bool ListModel::CanSelectExactly(const std::vector<int>& indexes) const {
    for (int index : indexes) {
        if (!Valid(index)) {
            return false;
        }
    }
    return IsMultiple() || indexes.size() <= 1;
}

bool ListModel::UserSelectExactly(const std::vector<int>& indexes) {
    // Checked before anything is cleared, so a refused request leaves the old selection whole.
    if (!CanSelectExactly(indexes)) {
        return false;
    }
    ClearSelection();
    for (int index : indexes) {
        Select(index, true);
    }
    if (!indexes.empty()) {
        // The last index as given, not the highest, gets caret and anchor. An empty request clears
        // the selection and leaves both where they were.
        caret_ = anchor_ = indexes.back();
        EnsureVisible(caret_);
    }
    return true;
}

} // namespace platform::ui
