// Placeholder until the settings step is built: plain existence tests.
#include "platform/Existence.h"

namespace vc {

bool directoryExists(FileSystem& fs, const std::string& path) { return fs.isDirectory(path); }
bool fileExists(FileSystem& fs, const std::string& path) { return fs.anyFileMatches(path); }

}  // namespace vc
