// The items of a list box with their selection, caret, anchor and scroll position, and the
// platform's rules for what a user's click or key does to them.
//
// Modes: Single (one selected item), Multiple (LBS_MULTIPLESEL: a click toggles) and
// Extended (LBS_EXTENDEDSEL: a click selects one, Shift extends from the anchor, Ctrl
// toggles). Program calls (SetSel, SetCaret ...) never report a change for notification;
// the user operations give true when the parent is to be told.
//
// The items' texts live in one arena: a list that is emptied and refilled with many short
// names allocates nothing per item, and emptying it keeps the block for the refill.
#pragma once

#include "controls/text_arena.h"
#include "win/types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

class ListModel {
public:
    enum class Mode { Single, Multiple, Extended, None };

    void Configure(Mode mode, bool sorted) {
        mode_ = mode;
        sorted_ = sorted;
    }
    Mode mode() const { return mode_; }
    bool IsMultiple() const { return mode_ == Mode::Multiple || mode_ == Mode::Extended; }

    int Count() const { return static_cast<int>(items_.size()); }
    // Gives the new item's index; sorted lists place it by its text without regard to case.
    int Add(std::wstring_view text);
    // `index` -1 appends; gives the index, -1 for a place beyond the end, or -2 when the texts
    // have no room left.
    int Insert(int index, std::wstring_view text);
    // Gives the number of items left, or -1.
    int Delete(int index);
    void Reset();
    // An item's text, terminated just past its end (valid until the list changes); null for
    // an index without an item.
    const wchar_t* Text(int index) const;
    // The text's length, or -1 for an index without an item.
    int TextLength(int index) const;
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    LPARAM Data(int index) const {
        return Valid(index) ? items_[static_cast<std::size_t>(index)].data : -1;
    }
    bool SetData(int index, LPARAM data) {
        if (!Valid(index)) {
            return false;
        }
        items_[static_cast<std::size_t>(index)].data = data;
        return true;
    }
    // The first item after `start` (wrapping; -1 searches from the top) whose text begins
    // with `text` (or equals it), without regard to case; -1 when none does.
    int Find(int start, std::wstring_view text, bool exact) const;

    bool IsSelected(int index) const;
    int SelectedCount() const { return selectedCount_; }
    std::vector<int> SelectedItems(int max) const;
    // Multiple-selection lists: `index` -1 applies to every item.
    bool SetSel(bool select, int index);
    bool SelectRange(bool select, int first, int last);
    // Single-selection lists: -1 selects nothing.
    void SetCurSel(int index);
    int CurSel() const;

    int Caret() const { return caret_; }
    int Anchor() const { return anchor_; }
    int Top() const { return top_; }
    bool SetCaret(int index);
    bool SetAnchor(int index);
    bool SetTop(int index);
    void SetPageSize(int rows);
    int PageSize() const { return pageSize_; }
    void EnsureVisible(int index);
    void ScrollBy(int rows);

    bool UserClick(int index, bool shift, bool ctrl);
    bool UserMoveTo(int index, bool shift, bool ctrl);
    bool UserSpace(bool shift, bool ctrl);
    // Whether UserSelectExactly can select exactly these items.
    bool CanSelectExactly(const std::vector<int>& indexes) const;
    // Exactly the given items become selected, as clicks and Ctrl-clicks would make them.
    bool UserSelectExactly(const std::vector<int>& indexes);

private:
    void Select(int index, bool select);
    void SelectOnly(int index);
    void ClearSelection();
    void SelectAnchorRange(int to, bool keepOthers);
    int MaxTop() const;

    struct Item {
        std::uint32_t offset = 0; // in texts_
        std::uint32_t length : 31 = 0;
        bool selected : 1 = false;
        LPARAM data = 0;
    };
    static_assert(sizeof(Item) == 16, "the items of a long list stay small");
    static constexpr std::size_t kMaxLength = (std::size_t{1} << 31) - 1;
    std::wstring_view View(const Item& item) const;
    // Copies the text into the arena, for an item not yet placed; false when there is no room.
    // Inline: on the way of every item added; defined and used in the model's source alone.
    inline bool Store(std::wstring_view text, Item& item);
    inline int Place(int index, const Item& item);
    // Moves the live texts together once deleted ones take more room than they do.
    void CompactTexts();
    std::vector<Item> items_;
    TextArena texts_;
    std::size_t deadText_ = 0; // elements of texts_ that deleted items left behind
    int selectedCount_ = 0;
    int caret_ = 0;
    int anchor_ = -1; // none until a click, a key or a selection sets it
    int top_ = 0;
    int pageSize_ = 1;
    Mode mode_ = Mode::Single;
    bool sorted_ = false;
};

} // namespace platform::ui
