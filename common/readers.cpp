// get_line, cut_nl and get_tok; the refusals of the calculation input that both its readers give.
#include "readers.h"

#include "cfmt.h"
#include "cp932.h"
#include "fuzz_oracle.h"
#include "winmain.h"

#include <algorithm>

bool get_line(std::string& line, LineReader& file) {
    std::string next;
    while (file.next(next)) {
        // An empty line counts as data and is returned, not skipped.
        if (next.empty() || next[0] != '$') {
            line = std::move(next);
            return true;
        }
    }
    return false;
}

void cut_nl(std::string& buf, std::size_t n) {
    const size_t end = buf.find_first_of("\r\n");
    if (end != std::string::npos) buf.resize(end);
    // n is unsigned, so at 0 the n - 1 below would wrap to the largest size and cut nothing.
    if (n == 0) {
        buf.clear();
        return;
    }
    if (buf.size() > n - 1) buf = cut_bytes(buf, n - 1);
}

std::string unpaired_quote_words() { return sj("引用符[']の対がありません"); }

bool get_tok(std::string& line, std::string& tok) {
    size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    const size_t start = i;
    // A NUL or LF ends the scan even inside quotes; a CR does not and would become part of the
    // token.
    auto stops = [&](size_t k) { return k >= line.size() || line[k] == '\0' || line[k] == '\n'; };
    if (!stops(i) && line[i] == '\'') {
        ++i;
        while (!stops(i) && line[i] != '\'') ++i;
        if (stops(i)) {
            tok.clear();
            return false;
        }
        ++i;  // the closing quote belongs to the token
    } else {
        while (!stops(i) && line[i] != ' ') ++i;
    }
    tok = line.substr(start, i - start);
    // A quoted '-' keeps its quotes, so it does not match here and is removed like other tokens.
    if (tok == "-") {   // sticky: stays the first token of the line
        fuzz_oracle::field(tok, line);
        return true;
    }
    // The blank after the token stays for the next call to skip: "  'a b' c" gives "'a b'" and
    // leaves " c". An exhausted line gives true with an empty tok.
    line.erase(0, i);
    fuzz_oracle::field(tok, line);
    return true;
}

void cal_refuse(const std::string& file, int line_no, const std::string& cp932_text) {
    err_exit(sj("入力データファイル[") + file + cfmt(sj("]の%d行目：").c_str(), line_no) + cp932_text);
}

std::string cal_name_word(std::string_view raw) {
    size_t b = raw.find_first_not_of(' ');
    // For an empty or all-blank raw, b becomes its size, which substr accepts, giving an empty
    // word; npos would make it throw.
    if (b == std::string_view::npos) b = raw.size();
    const size_t e = std::min(raw.find(' ', b), raw.size());
    return std::string(raw.substr(b, e - b));
}

std::string cal_name_fault(std::string_view word, const char* item) {
    if ((!word.empty() && word[0] == '$') || word.find('\'') != std::string_view::npos)
        return sj(item) + "[" + std::string(word) + "]" + sj("は使えません（先頭の$、'を含む名称）");
    return {};
}
