// The rows every list screen shares, put around a screen's own.
#include "editing/ListKeys.h"

#include "platform/KeyCodes.h"

namespace vc {

// Puts a list screen's key table together in the order its help shows: the moves, the page keys,
// the screen's own rows, then the common ones. The vectors come by value, so their rows are moved
// on without touching the caller's.
ListKeys listKeys(std::string place, std::vector<ListKeyRow> moves, std::vector<ListKeyRow> own) {
    using enum ListAction;
    std::vector<ListKeyRow> rows = std::move(moves);
    rows.push_back({"PgUp, PgDn", "the previous, the next page", {{keys::PageUp, PreviousPage}, {keys::PageDown, NextPage}}});
    rows.push_back({"Home, End", "the first, the last page", {{keys::Home, FirstPage}, {keys::End, LastPage}}});
    for (ListKeyRow& row : own) rows.push_back(std::move(row));
    rows.push_back({"Alt+F5", "quit; the database is left untouched", {{keys::AltF5, Abandon}}});
    // An empty key list binds nothing: the row is there for its text.
    rows.push_back({"Ctrl-L", "redraw the screen", {}});
    rows.push_back({"Mouse", "click: highlight; double click: Enter",
                    {{keys::MouseClick, Click}, {keys::MouseDoubleClick, DoubleClick}}});
    rows.push_back({"Mouse wheel", "the previous, the next page", {}});
    rows.push_back({"F1", "these keys; any key returns", {{keys::F1, ShowKeys}}});
    return ListKeys(std::move(place), std::move(rows));
}

}  // namespace vc
