// get_line, cut_nl and get_tok.
#include "readers.h"

#include "cp932.h"
#include "fuzz_oracle.h"

bool get_line(std::string& line, LineReader& file) {
    std::string next;
    while (file.next(next)) {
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
    if (tok == "-") {   // sticky: stays the first token of the line
        fuzz_oracle::field(tok, line);
        return true;
    }
    line.erase(0, i);
    fuzz_oracle::field(tok, line);
    return true;
}
