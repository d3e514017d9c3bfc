// The texts of the input (the title, the names of the arbitrary tide level and of the other
// forces), the names as the result files can carry them.
#include "cp932.h"
#include "inp_parts.h"

#include <algorithm>

void inp_text(const std::string& raw, const char* item, const std::string& file, int line_no) {
    if (const TextFault f = text_fault(raw)) cal_refuse(file, line_no, sj(item) + sj("に") + sj(f.words()));
}

std::string inp_name(const std::string& raw, size_t room, const char* item, const std::string& file, int line_no) {
    inp_text(raw, item, file, line_no);
    size_t b = raw.find_first_not_of(' ');
    if (b == std::string::npos) b = raw.size();
    const size_t e = std::min(raw.find(' ', b), raw.size());
    const std::string word = raw.substr(b, e - b);
    // A name at the start of a result line beginning with "$" would be taken for a label, and a
    // quote would open a quoted word for every reader of those files.
    if ((!word.empty() && word[0] == '$') || word.find('\'') != std::string::npos)
        cal_refuse(file, line_no, sj(item) + "[" + word + "]" + sj("は使えません（先頭の$、'を含む名称）"));
    return cut_bytes(word, room);
}
