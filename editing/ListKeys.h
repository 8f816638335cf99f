// The key tables of the list screens: what a key may do on a list, and the rows that every
// list shares (the page keys before a screen's own rows, Alt-F5, Ctrl-L, the mouse and F1
// after them).
#pragma once

#include <string>
#include <vector>

#include "screen/KeyTable.h"

namespace vc {

// A new key of a screen is a row of its table; a new action, an enumerator below and a case
// of the screen's act(). The README's and the manual page's tables of the screen get the row
// too (the documentation test compares them).
enum class ListAction {
    // Done by the list-screen core.
    Leave,
    FirstPage,
    LastPage,
    PreviousPage,
    NextPage,
    Abandon,
    ShowKeys,
    Click,
    DoubleClick,
    // Done by the screen at hand.
    Up,
    Down,
    Left,
    Right,
    Change,
    Delete,
    SimilarNames,
    Withdraw,
    Merge,
    MakeLeader,
    NotTheSame,
    MergeSameNames,
    WhoUses,
};

using ListKeyRow = KeyRow<ListAction>;
using ListKeys = KeyTable<ListAction>;

// A list screen's table: its moves, the page keys, its own rows, then the common ones.
ListKeys listKeys(std::string place, std::vector<ListKeyRow> moves, std::vector<ListKeyRow> own);

}  // namespace vc
