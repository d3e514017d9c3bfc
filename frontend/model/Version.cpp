// Program version from SYSVER.DAT.
#include "Version.h"

#include "ProjectData.h"
#include "cp932.h"

#include "files.h"
#include "winmain.h"

#include <filesystem>
#include <sstream>

namespace qpx {

namespace GetSysVer {

std::string ReadItem(const std::string& path) {
    const std::filesystem::path p(path);
    LineReader in;
    if (!in.try_open(p.has_parent_path() ? p.parent_path() : std::filesystem::path("."), p.filename().string())) return "";
    // The first line, read bounded: no version is longer than its room.
    std::string line;
    try {
        if (!in.next_cut(line, 1024)) return "";
    } catch (const FatalError&) {
        return "";   // a NUL byte: no version to show
    }
    line = to_utf8_lossy(line);
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return "";
    line.erase(0, start);
    if (line.front() == '"') {
        const size_t close = line.find('"', 1);
        return line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    line = line.substr(0, line.find(','));
    const size_t last = line.find_last_not_of(" \t");
    return last == std::string::npos ? "" : line.substr(0, last + 1);
}

void ReadSysVer(FrontEndState& st) {
    st.VersionString = ReadItem(st.AppPath + "/SYSVER.DAT");
    if (st.VersionString.empty()) st.VersionString = std::string(kBuiltInVersion);
}

}  // namespace GetSysVer

namespace GetVerNum {

int VerNum(std::string_view version) {
    // Characters, not bytes: step over whole UTF-8 sequences.
    int digit[6] = {};
    size_t i = 0;
    for (int k = 1; k <= 5 && i < version.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(version[i]);
        if (c >= '0' && c <= '9') digit[k] = c - '0';
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    return 2000 + 100 * digit[1] + 10 * digit[3] + digit[5];
}

void CalcVerNum(FrontEndState& st) { st.VersionNumber = static_cast<float>(VerNum(st.VersionString)); }

}  // namespace GetVerNum

}  // namespace qpx
