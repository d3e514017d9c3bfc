// Reading the run's title from CAL_DATA, cut to its room without splitting a character.
#include "run_title.h"

#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "winmain.h"

namespace {

constexpr std::size_t kTitleRoom = 64;   // 63 bytes and the terminating NUL of the old buffer

}  // namespace

std::string read_run_title(const std::filesystem::path& dir) {
    LineReader f;
    f.open(dir, "CAL_DATA", sj("報告書作成用ファイル(CAL_DATA)が見つかりません。"));
    // The front end ends the title's line: without its line end the title was cut off.
    f.refuse_unended([](int line_no) {
        err_exit(sj(cfmt("報告書作成用ファイル(CAL_DATA)の%d行目：行末の改行がありません", line_no)));
    });
    std::string title;
    // The byte after the room tells the cut where a character ends.
    if (!f.next_cut(title, kTitleRoom)) return "";
    title = cut_bytes(title, kTitleRoom - 1);
    // The writer puts the title on the one line of the file. A CR left in the line (one not
    // before the LF) is a control byte of the title, and so is an LF, which makes a second line:
    // either would cut the title in every page head, so both are refused at the title's line.
    TextFault fault = text_fault(title);
    std::string after;
    if (!fault && f.next(after)) fault = TextFault{TextFault::Kind::control_byte, title.size()};
    if (fault) err_exit(sj(cfmt("報告書作成用ファイル(CAL_DATA)の%d行目：表題に%s", 1, fault.words())));
    return title;
}
