// Main routine of MVQIOCHK: turns the calculation input file into the paged input check list.
//
// The whole list goes first into the scratch file CHKLIST.TMP, each page behind a line that
// begins with "@"; a second pass counts the lines of every page into CHKCNT.TMP and a third
// splits the list into the page files, whose second line must hold their line count.
#include "chk_main.h"
#include "chk_pages.h"
#include "chk_read_cal.h"
#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "readers.h"
#include "run_title.h"
#include "text_page.h"
#include "timedate.h"
#include "winmain.h"
#include <string>
#include <vector>

std::string rep_title;
int rep_date[6];

namespace {

constexpr const char* kList = "CHKLIST.TMP";
constexpr const char* kCount = "CHKCNT.TMP";
}  // namespace

// The reader the report uses too: a title the report would refuse is refused here.
void chk_read_title(const std::filesystem::path& dir) { rep_title = read_run_title(dir); }

// The reader the report uses too: a line the report would refuse is refused here, so the check
// list never prints a stamp the report does not.
void chk_read_date(const std::filesystem::path& dir) { read_timedate(dir, rep_date); }

void chk_write(const std::filesystem::path& dir) {
    TextWriter fp(dir, kList);
    for (auto page : kChkPages) page(fp);
    fp.close();
}

void chk_count(const std::filesystem::path& dir) {
    LineReader in(dir, kList);
    TextWriter out(dir, kCount);
    int count = 0;
    bool seen = false;
    std::string line;
    while (in.next(line)) {
        if (!line.empty() && line[0] == '@') {
            if (seen) out.printf("%d\n", count);
            seen = true;
            count = 0;
        } else {
            ++count;
        }
    }
    out.printf("%d\n", count);
    out.close();
}

void chk_split(const std::filesystem::path& dir) {
    LineReader counts(dir, kCount);
    LineReader list(dir, kList);
    int k = 0;
    std::string line;
    while (counts.next(line)) {
        const int n = c_atoi(line);
        list.require();   // the page marker
        std::vector<std::string> lines;
        for (int i = 0; i < n; ++i) lines.push_back(list.require());
        write_text_page(dir, cfmt("CHKLST%d.PFM", k), lines);
        ++k;
    }
    TextWriter pdt(dir, "CW_30CHK.PDT");
    pdt.line(sj("入力データチェックリスト"));
    pdt.printf("%4d%4d%4d%4d%4d%4d%15s\n", rep_date[0], rep_date[1], rep_date[2], rep_date[3], rep_date[4],
               rep_date[5], rep_title.c_str());
    pdt.line(sj("$N0 入力データチェックリスト"));
    for (int i = 0; i < k; ++i) pdt.printf("$0  CHKLST%d.PFM\n", i);
    pdt.close();
}

void chk_run(const std::filesystem::path& dir) {
    chk_read_title(dir);
    chk_read_cal(dir);
    chk_read_date(dir);
    chk_write(dir);
    chk_count(dir);
    chk_split(dir);
}

void chk_main() { chk_run("."); }
