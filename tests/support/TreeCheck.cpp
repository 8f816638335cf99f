// The tree checks of the rewrite tests, written apart from the program's own code.
#include "tests/support/TreeCheck.h"

#include <functional>

#include "tests/support/PafDatabase.h"

namespace vc::test {

// Shorter names are read as if padded with blanks to 16 places and later bytes are ignored, so
// "Ann" and "ANN  " compare equal. Only a-z is folded; accented letters keep their byte values.
int compareTreeOrder(const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < 16; ++i) {
        // Without the unsigned cast a byte such as 0x81 could be negative and sort before the
        // letters instead of after them.
        auto x = static_cast<unsigned char>(i < a.size() ? a[i] : ' ');
        auto y = static_cast<unsigned char>(i < b.size() ? b[i] : ' ');
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

std::string checkTree(const std::vector<TreeNode>& nodes) {
    const int s = static_cast<int>(nodes.size());
    if (s == 0) return "no names";
    // One slot more than there are names, so a name number is its own index; slot 0 stays unused.
    std::vector<int> seen(static_cast<std::size_t>(s) + 1, 0);
    std::vector<int> order;
    std::string problem;
    // Iterative in-order walk, so that a damaged tree cannot overflow the stack.
    std::vector<std::pair<int, bool>> stack{{1, false}};
    while (!stack.empty() && problem.empty()) {
        auto [k, expanded] = stack.back();
        stack.pop_back();
        if (expanded) {
            order.push_back(k);
            continue;
        }
        if (k < 1 || k > s) {
            problem = "link to " + std::to_string(k) + " outside 1.." + std::to_string(s);
            break;
        }
        // Catches loops as well as a name with two parents. It also bounds the walk, since no name
        // is expanded a second time.
        if (seen[static_cast<std::size_t>(k)]++) {
            problem = "name " + std::to_string(k) + " reached twice";
            break;
        }
        const TreeNode& node = nodes[static_cast<std::size_t>(k - 1)];
        // The stack pops in reverse, so right, self, left is pushed to visit left, self, right. A
        // link of 0 means no child.
        if (node.right) stack.push_back({node.right, false});
        stack.push_back({k, true});
        if (node.left) stack.push_back({node.left, false});
    }
    if (!problem.empty()) return problem;
    // Names that no link leads to show up only here, as a short count.
    if (static_cast<int>(order.size()) != s)
        return std::to_string(order.size()) + " of " + std::to_string(s) + " names reached";
    for (std::size_t i = 1; i < order.size(); ++i) {
        const std::string& a = nodes[static_cast<std::size_t>(order[i - 1] - 1)].name;
        const std::string& b = nodes[static_cast<std::size_t>(order[i] - 1)].name;
        // Equal neighbours pass, because names differing only in case are separate records.
        if (compareTreeOrder(a, b) > 0) return "in-order walk has " + a + " before " + b;
    }
    return "";
}

std::vector<TreeNode> treeOfNameFile(const std::vector<std::uint8_t>& file) {
    std::vector<TreeNode> nodes;
    const auto length = static_cast<std::size_t>(kNameRecordLength);
    // Starting one record in skips the header; an incomplete record at the end is ignored.
    for (std::size_t at = length; at + length <= file.size(); at += length) {
        TreeNode node;
        // Links are low byte first: 2C 01 gives 44 + 256 = 300.
        node.left = file[at] | (file[at + 1] << 8);
        node.name = nameTextOf(file.data() + at);
        node.right = file[at + length - 2] | (file[at + length - 1] << 8);
        nodes.push_back(node);
    }
    return nodes;
}

}  // namespace vc::test
