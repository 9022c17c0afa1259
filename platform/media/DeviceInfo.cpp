/*
 * Picks the two root folders when the single instance is first used, and lists the bundles below a
 * given root. Later changes to the environment have no effect, though the fields can still be
 * assigned. The scan uses only the root it is given.
 */
#include "platform/media/DeviceInfo.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Platform {
namespace fs = std::filesystem;

DeviceInfo& DeviceInfo::Instance() {
    static DeviceInfo info;
    return info;
}

DeviceInfo::DeviceInfo() {
    const char* ro = std::getenv("GLIM_READONLY_DIR");
    const char* data = std::getenv("GLIM_DATA_DIR");
    // A variable set to an empty string counts as unset.
    readOnlyPath = ro && *ro ? ro : "readonly";
    dataPath = data && *data ? data : "data";
}

namespace {

void Scan(const fs::path& dir, std::vector<std::string>& out, int depth) {
    // The root is depth 0, so folders 32 levels below it are still read.
    if (depth > 32) return;
    std::error_code ec;
    std::vector<fs::path> files, dirs;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status st = it->symlink_status(ec);
        if (ec) break;
        if (fs::is_symlink(st)) continue;
        if (fs::is_directory(st))
            dirs.push_back(it->path());
        else if (fs::is_regular_file(st) && it->path().extension() == ".zrp")
            files.push_back(it->path());
    }
    // directory_iterator promises no order, so sorting keeps the result repeatable: a.zrp, z.zrp,
    // then b/c.zrp.
    std::sort(files.begin(), files.end());
    std::sort(dirs.begin(), dirs.end());
    for (const auto& f : files) out.push_back(f.string());
    for (const auto& d : dirs) Scan(d, out, depth + 1);
}

}  // namespace

std::vector<std::string> DeviceInfo::ScanBundles(const std::string& root) {
    std::vector<std::string> out;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(root, ec)) || !fs::is_directory(root, ec)) return out;
    Scan(root, out, 0);
    return out;
}

}  // namespace Platform
