// Fixed-width fields and cp932 text widths.
#include "Strtool.h"

#include "VbNumber.h"
#include "cp932.h"

#include <cmath>

namespace qpx::Strtool {

// Pads formatted numbers with leading blanks and measures texts in cp932 bytes. Both padding forms
// start from FormatPattern and part ways only on a text that is too long: at width 4, "12.50" is
// nullopt here but comes back whole from the lenient form. TextWidth scales the count that
// AnsiLenB returns.
std::optional<std::string> FormatRight(double value, std::string_view pattern, int width) {
    std::string t = FormatPattern(value, pattern);
    if (static_cast<int>(t.size()) > width) return std::nullopt;
    return std::string(static_cast<size_t>(width) - t.size(), ' ') + t;
}

std::string FormatRightLenient(double value, std::string_view pattern, int width) {
    std::string t = FormatPattern(value, pattern);
    // Returning here also keeps the unsigned subtraction below from wrapping.
    if (static_cast<int>(t.size()) >= width) return t;
    return std::string(static_cast<size_t>(width) - t.size(), ' ') + t;
}

int AnsiLenB(std::string_view utf8) {
    if (auto bytes = utf8_to_cp932(utf8)) return static_cast<int>(bytes->size());
    // Count per character: what converts takes its cp932 length, the rest 2.
    int n = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // A sequence cut off at the end of the text is clipped to the bytes left.
        if (i + len > utf8.size()) len = utf8.size() - i;
        auto one = utf8_to_cp932(utf8.substr(i, len));
        n += one ? static_cast<int>(one->size()) : 2;
        i += len;
    }
    return n;
}

int TextWidth(std::string_view utf8, int unit) {
    // Multiplied as long long so that a large unit cannot overflow int.
    const long long product = static_cast<long long>(AnsiLenB(utf8)) * unit;
    return static_cast<int>(std::nearbyint(static_cast<double>(product) / 2.0));
}

}  // namespace qpx::Strtool
