// A screen's keys as one table: rows of keys, the action each key has on the screen and the
// row's help text. The screen's dispatch, its F1 window and the program's --help all read
// the same rows, so they cannot tell different stories.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/KeyHelp.h"

namespace vc {

// A key and what it does on the screen.
template <typename Action>
struct KeyBinding {
    int code = 0;
    Action action{};
};

// One line of the help: the keys as it names them ("PgUp, PgDn"), what they do ("the
// previous, the next page") and the codes the screen acts on. A row without bindings names
// keys that are read before the table (typed letters) or by the screen kit (Ctrl-L).
template <typename Action>
struct KeyRow {
    std::string keys;
    std::string help;
    std::vector<KeyBinding<Action>> bindings;
};

template <typename Action>
class KeyTable {
public:
    // place: the screen as the help names it ("name list").
    KeyTable(std::string place, std::vector<KeyRow<Action>> rows) : place_(std::move(place)), rows_(std::move(rows)) {}

    // The action of a key; the first row that binds it wins. None for a key the screen ignores.
    std::optional<Action> actionOf(int code) const {
        for (const KeyRow<Action>& row : rows_)
            for (const KeyBinding<Action>& binding : row.bindings)
                if (binding.code == code) return binding.action;
        return std::nullopt;
    }

    const std::vector<KeyRow<Action>>& rows() const { return rows_; }

    // The rows as the help windows and the documentation read them.
    ScreenKeys help() const {
        ScreenKeys keys{place_, {}};
        for (const KeyRow<Action>& row : rows_) {
            KeyHelpLine line{row.keys, row.help, {}};
            for (const KeyBinding<Action>& binding : row.bindings) line.codes.push_back(binding.code);
            keys.lines.push_back(std::move(line));
        }
        return keys;
    }

private:
    std::string place_;
    std::vector<KeyRow<Action>> rows_;
};

}  // namespace vc
