// FileError: the exception of an unexpected file failure, and the one line that reports it.
#include "platform/FileSystem.h"

namespace vc {

namespace {

// The directory part of a path (without its final separator) and the name after it.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    std::size_t cut = path.find_last_of("/\\");
    if (cut == std::string::npos) return {".", path};
    return {cut == 0 ? path.substr(0, 1) : path.substr(0, cut), path.substr(cut + 1)};
}

}  // namespace

FileError::FileError(std::string op, std::string p, std::string why, std::string to)
    : std::runtime_error(describe(op, p, why, to)),
      operation(std::move(op)),
      path(std::move(p)),
      reason(std::move(why)),
      target(std::move(to)) {}

std::string FileError::describe(const std::string& operation, const std::string& path,
                                const std::string& reason, const std::string& target) {
    if (target.empty()) return operation + " failed on " + path + ": " + reason;
    auto [fromDir, fromName] = splitPath(path);
    auto [toDir, toName] = splitPath(target);
    if (fromDir == toDir) return operation + " of " + fromName + " to " + toName + " failed in " + fromDir + ": " + reason;
    return operation + " of " + path + " to " + target + " failed: " + reason;
}

}  // namespace vc
