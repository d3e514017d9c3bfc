// The rules that the pages hold a typed value to, kept here so that the check before a run holds
// a value that came from a file to the very same rule, in the same words, and lands on the same
// box: a project file may carry what no page lets a user type.
#include "File_io.h"
#include "File_io_items.h"

#include "VbNumber.h"
#include "cp932.h"

#include <algorithm>
#include <cmath>

namespace qpx::File_io {

std::pair<double, double> FieldSpan(const FieldUse& u) {
    const std::string& pattern = u.pattern;
    const size_t point = pattern.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    const int tail = decimals ? decimals + 1 : 0;
    const double step = std::pow(10.0, -decimals);
    const double high = std::pow(10.0, u.room - tail) - step;
    const double low = u.room - tail - 1 > 0 ? -(std::pow(10.0, u.room - tail - 1) - step) : 0.0;
    return {std::max(low, u.chainLow), std::min(high, u.chainHigh)};
}

std::optional<std::string> FieldFault(const FieldUse& u, double value, std::string_view item) {
    // A field no program reads under the design's choices is judged only by whether its line
    // holds it and the calculation's reader takes it; one that it cannot hold is told the range
    // of the field as it is read.
    if (!u.read && u.fits && Val(u.shown) >= u.takenLow && Val(u.shown) <= u.takenHigh) return std::nullopt;
    const std::string name(item);
    const bool whole = u.pattern.find('.') == std::string::npos;
    if (whole && value != std::trunc(value)) return "「" + name + "」には整数を入力して下さい。";
    // The range holds the value as the field writes it, which is what the calculation reads.
    const auto [low, high] = FieldSpan(u);
    const double written = u.fits ? Val(u.shown) : value;
    if (u.fits && written >= low && written <= high) return std::nullopt;
    return "「" + name + "」には " + FormatPattern(low, u.pattern) + " から " + FormatPattern(high, u.pattern) + " までの" +
           (whole ? "整数" : "数値") + "を入力して下さい。";
}

std::optional<std::string> TextFault(std::string_view text, std::string_view item) {
    // Judged on the bytes the calculation input gets; a text with no cp932 form is the writer's
    // to refuse.
    // The bytes iconv makes are whole characters: of the text rule only a control byte is left.
    const std::optional<std::string> bytes = utf8_to_cp932(text);
    if (bytes && text_fault(*bytes))
        return "「" + std::string(item) + "」には制御文字（タブなど）を使えません（計算データに書けない文字です）。";
    return std::nullopt;
}

std::string ShownText(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : utf8) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) shown += std::string("\\x") + kHex[b >> 4] + kHex[b & 0xF];
        else shown += c;
    }
    return shown;
}

std::string TitleNameProblem(const std::string& name, std::string_view verb) {
    const std::optional<std::string> title = utf8_to_cp932(FileStem(name));
    const std::string head = "ﾌｧｲﾙ名「" + ShownText(name) + "」は";
    if (!title) return head + "帳票の表題に書けない文字を含むため" + std::string(verb) + "。";
    if (text_fault(*title)) return head + "制御文字（タブなど）を含むため" + std::string(verb) + "。";
    return "";
}

std::optional<std::string> WordFault(std::string_view text, std::string_view item) {
    if (std::optional<std::string> fault = TextFault(text, item)) return fault;
    const std::string name(item);
    if (text.find('\'') != std::string_view::npos)
        return "「" + name + "」には「'」を使えません（計算データに書けない文字です）。";
    // Blanks before the sign, half or full width, as a page trims a typed text.
    size_t first = 0;
    for (;;) {
        if (first < text.size() && std::string_view(" \t\r\n\f\v").find(text[first]) != std::string_view::npos) ++first;
        else if (text.substr(first).starts_with("\u3000")) first += 3;
        else break;
    }
    if (first < text.size() && text[first] == '$')
        return "「" + name + "」の先頭には「$」を使えません（計算データに書けない文字です）。";
    return std::nullopt;
}

}  // namespace qpx::File_io
