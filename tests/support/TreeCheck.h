// Checks a rebuilt name tree: rooted at number 1, every name reached exactly once, and the
// in-order walk in the tree's name order (16-character names, a-z taken as A-Z).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vc::test {

struct TreeNode {
    std::string name;  // without trailing blanks
    int left = 0;
    int right = 0;
};

// nodes[k - 1] is name number k. Returns "" for a sound tree, else what is wrong.
std::string checkTree(const std::vector<TreeNode>& nodes);

// The nodes of a NAME2 file image (records 2 to the end; the header count is not checked).
std::vector<TreeNode> treeOfNameFile(const std::vector<std::uint8_t>& nameFile);

// The tree order of two names: negative, 0 or positive.
int compareTreeOrder(const std::string& a, const std::string& b);

}  // namespace vc::test
