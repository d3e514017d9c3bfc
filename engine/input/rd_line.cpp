// rd_line and top_cmd: the shared readers with the engine's own wording.
#include "rd_line.h"

#include "readers.h"

int rd_line(std::string& buf, LineReader& f) {
    // Reading into a local keeps skipped "$" lines, and the end of the file, from touching buf.
    std::string next;
    while (f.next(next)) {
        if (next.empty()) {
            buf.clear();
            return '\n';
        }
        if (next[0] != '$') {
            buf = std::move(next);
            // The cast keeps bytes above 0x7F positive: where char is signed, 0x83 would otherwise
            // return -125, not 131.
            return static_cast<unsigned char>(buf[0]);
        }
    }
    return 0;
}

void top_cmd(std::string& line, std::string& word, const std::string& file, int line_no) {
    if (!get_tok(line, word)) cal_refuse(file, line_no, unpaired_quote_words());
}
