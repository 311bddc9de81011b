// The items of a list box with their selection, caret, anchor and scroll position, and the
// platform's rules for what a user's click or key does to them.
//
// Modes: Single (one selected item), Multiple (LBS_MULTIPLESEL: a click toggles) and
// Extended (LBS_EXTENDEDSEL: a click selects one, Shift extends from the anchor, Ctrl
// toggles). Program calls (SetSel, SetCaret ...) never report a change for notification;
// the user operations give true when the parent is to be told.
#pragma once

#include "win/types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

class ListModel {
public:
    enum class Mode { Single, Multiple, Extended, None };

    void Configure(Mode mode, bool sorted);
    Mode mode() const { return mode_; }
    bool IsMultiple() const { return mode_ == Mode::Multiple || mode_ == Mode::Extended; }

    int Count() const { return static_cast<int>(items_.size()); }
    // Gives the new item's index; sorted lists place it by its text without regard to case.
    int Add(std::wstring text);
    // `index` -1 appends; gives the index or -1 for a place beyond the end.
    int Insert(int index, std::wstring text);
    // Gives the number of items left, or -1.
    int Delete(int index);
    void Reset();
    const std::wstring* Text(int index) const;
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    LPARAM Data(int index) const;
    bool SetData(int index, LPARAM data);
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
    // Exactly the given items become selected, as clicks and Ctrl-clicks would make them.
    bool UserSelectExactly(const std::vector<int>& indexes);

private:
    void Select(int index, bool select);
    void SelectOnly(int index);
    void ClearSelection();
    void SelectAnchorRange(int to, bool keepOthers);
    int MaxTop() const;

    struct Item {
        std::wstring text;
        LPARAM data = 0;
    };
    std::vector<Item> items_;
    std::vector<std::uint8_t> selected_;
    int selectedCount_ = 0;
    int caret_ = 0;
    int anchor_ = 0;
    int top_ = 0;
    int pageSize_ = 1;
    Mode mode_ = Mode::Single;
    bool sorted_ = false;
};

} // namespace platform::ui
