#include "run_title.h"

#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "readers.h"
#include "winmain.h"

namespace {

constexpr std::size_t kTitleRoom = 64;   // 63 bytes and the terminating NUL of the old buffer

}  // namespace

std::string read_run_title(const std::filesystem::path& dir) {
    LineReader f;
    f.open(dir, "CAL_DATA", sj("報告書作成用ファイル(CAL_DATA)が見つかりません。"));
    std::string title;
    // The byte after the room tells cut_nl where a character ends.
    if (!f.next_cut(title, kTitleRoom)) return "";
    cut_nl(title, kTitleRoom);
    if (const TextFault fault = text_fault(title))
        err_exit(sj(cfmt("報告書作成用ファイル(CAL_DATA)の%d行目：表題に%s", f.line_no(), fault.words())));
    return title;
}
