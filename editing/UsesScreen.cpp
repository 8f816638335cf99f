// The uses screen on the one-row list: each row the record ("Individual 3", "Marriage 1"),
// the field the name stands in and, for an individual, its name as the browser shows the
// names, from the scan of the two record files made when the screen opens.
#include "editing/UsesScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/UsesOfName.h"
#include "editing/RowList.h"
#include "paf/FieldNames.h"
#include "platform/Cp437.h"
#include "screen/Window.h"

namespace vc {

namespace {

// Shows the references to one name as a list to move through. runUsesScreen scans the record files
// once; without a hit it shows a box and ends, otherwise it hands the hits to a UsesScreen and
// runs that. Rows are built on demand from those hits. The name numbers in a record are turned
// into names through an index made at construction, since a name's number need not be its place in
// the table.
constexpr std::size_t kRowWidth = 78;
constexpr std::size_t kRecordWidth = 18;
constexpr std::size_t kFieldWidth = 27;

// Adds at least one blank even when the text already fills the width, so columns do not run
// together: with width 18, "Marriage 1" grows from 10 to 18 characters, and a text of 20 becomes
// 21.
std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size() + 1, width), ' ');
    return text;
}

// The table index of each name number 1 to N.
std::vector<std::int32_t> indexesByNumber(const NameTable& names) {
    // Slot 0 stays unused so that a number is its own subscript. A slot left at 0 means that no
    // entry has that number, as table indices begin at 1.
    std::vector<std::int32_t> indexes(static_cast<std::size_t>(names.count()) + 1, 0);
    for (std::int32_t i = 1; i <= names.count(); ++i) {
        const std::int32_t number = names.entry(i).oldNumber;
        if (number >= 1 && number <= names.count()) indexes[static_cast<std::size_t>(number)] = i;
    }
    return indexes;
}

class UsesScreen : public RowList {
public:
    UsesScreen(RunContext& run, NameTable& names, ChangeList& changes, std::string name, std::vector<NameUse> uses)
        : RowList(run, names, changes), name_(std::move(name)), uses_(std::move(uses)),
          indexes_(indexesByNumber(names)) {}

private:
    std::int32_t itemCount() const override { return static_cast<std::int32_t>(uses_.size()); }

    const ListKeys& keyTable() const override { return usesScreenKeys(); }

    void act(ListAction action) override {
        if (action == ListAction::Up) arrowUp();
        if (action == ListAction::Down) arrowDown();
    }

    // The name as the browser shows it, trailing blanks left out.
    std::string nameText(std::int16_t number) const {
        // This check has to come before the lookup: indexes_ has count() + 1 slots, so a larger
        // number would read past its end.
        if (number < 1 || number > names_.count()) return {};
        const std::int32_t index = indexes_[static_cast<std::size_t>(number)];
        return index == 0 ? std::string() : trimTrailingBlanks(nameField(names_.entry(index)));
    }

    std::string individualName(const NameUse& use) const {
        std::string name;
        for (std::int16_t number : use.names) {
            const std::string text = nameText(number);
            // Skipped so that a number without a name leaves no double blank between the others.
            if (text.empty()) continue;
            if (!name.empty()) name += ' ';
            name += text;
        }
        return name;
    }

    std::string rowText(std::int32_t item, RowDraw) override {
        // Items count from 1, the vector from 0.
        const NameUse& use = uses_[static_cast<std::size_t>(item - 1)];
        const bool individual = use.kind == RecordKind::Individual;
        std::string text = padded((individual ? "Individual " : "Marriage ") + std::to_string(use.record), kRecordWidth);
        text += padded(std::string(fieldName(use.kind, use.field)), kFieldWidth);
        if (individual) text += individualName(use);
        // Cuts a long row as well as filling a short one: the first two columns normally take 18 +
        // 27 = 45 of the 78, which leaves 33 for the name.
        text.resize(kRowWidth, ' ');
        return text;
    }

    void drawHelpLines() override {
        const std::string arrows = {cp437::kUpArrow, ' ', cp437::kDownArrow};
        const std::size_t count = uses_.size();
        screen_.printAt(22, 1, "Who uses " + name_ + ": " + std::to_string(count) +
                                   (count == 1 ? " reference" : " references") + " in individuals, then marriages.");
        screen_.printAt(23, 1, "<Esc> to return, <F1> for the keys,");
        screen_.printAt(24, 1, "and <PageUp>, <PageDown>, <Home>, <End> and " + arrows + " to move.");
    }

    const std::string name_;
    const std::vector<NameUse> uses_;
    const std::vector<std::int32_t> indexes_;
};

}  // namespace

const ListKeys& usesScreenKeys() {
    using enum ListAction;
    // Built on the first call and kept, so the returned reference stays good.
    static const ListKeys table =
        listKeys("uses of a name", {{"Up, Down", "the reference above or below", {{keys::Up, Up}, {keys::Down, Down}}}},
                 {
                     {"Esc", "back to the list the name was chosen in", {{keys::Esc, Leave}}},
                 });
    return table;
}

ListEnd runUsesScreen(RunContext& run, NameTable& names, ChangeList& changes, std::int32_t index) {
    const NameEntry entry = names.entry(index);
    const std::string name = trimTrailingBlanks(nameField(entry));
    // The scan goes by the entry's record number, not by its table index.
    std::vector<NameUse> uses = findUsesOfName(run.database, entry.oldNumber);
    if (uses.empty()) {
        showWindow(run.screen, run.messageBox, {"No individual and no marriage", "uses the name " + name + "."},
                   "Who uses a name", "Hit any key to continue");
        return ListEnd::Leave;
    }
    return UsesScreen(run, names, changes, name, std::move(uses)).run();
}

}  // namespace vc
