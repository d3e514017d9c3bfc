// The texts of the input (the title, the names of the arbitrary tide level and of the other
// forces), the names as the result files can carry them.
#include "cp932.h"
#include "inp_parts.h"
#include "readers.h"

#include <algorithm>

void inp_text(const std::string& raw, const char* item, const std::string& file, int line_no) {
    if (const TextFault f = text_fault(raw)) cal_refuse(file, line_no, sj(item) + sj("に") + sj(f.words()));
}

std::string inp_name(const std::string& raw, size_t room, const char* item, const std::string& file, int line_no) {
    inp_text(raw, item, file, line_no);
    const std::string word = cal_name_word(raw);
    if (const std::string fault = cal_name_fault(word, item); !fault.empty()) cal_refuse(file, line_no, fault);
    return cut_bytes(word, room);
}
