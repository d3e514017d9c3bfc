#include "timedate.h"

bool timedate_fields(const std::string& line, int k, int* out) {
    const char sep = k == 0 ? '/' : ':';
    if (line.size() != 8 || line[2] != sep || line[5] != sep) return false;
    for (size_t g = 0; g < 3; ++g) {
        const char hi = line[3 * g], lo = line[3 * g + 1];
        if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return false;
        out[g] = (hi - '0') * 10 + (lo - '0');
    }
    if (k == 1) return out[0] <= 23 && out[1] <= 59 && out[2] <= 59;
    // The year has two digits only, so 29 February stands in every year.
    static const int days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return out[1] >= 1 && out[1] <= 12 && out[2] >= 1 && out[2] <= days[out[1] - 1];
}
