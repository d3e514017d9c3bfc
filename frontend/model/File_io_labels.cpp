// Comparing the project file's line labels by their item words, full and half width alike.
#include "File_io_labels.h"

#include <algorithm>
#include <map>
#include <set>

namespace qpx::File_io {

namespace {

// The code points of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::u32string decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The full-width forms of U+FF61..U+FF9F, in order.
constexpr char32_t kKana[] =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";

bool voiceable(char32_t k) { return (k >= U'カ' && k <= U'ト') || (k >= U'ハ' && k <= U'ホ'); }
bool halfVoiceable(char32_t k) { return k >= U'ハ' && k <= U'ホ'; }

}  // namespace

std::string NormaliseWidth(std::string_view utf8) {
    const std::u32string in = decode(utf8);
    std::string out;
    for (size_t i = 0; i < in.size(); ++i) {
        char32_t cp = in[i];
        if (cp >= 0xFF01 && cp <= 0xFF5E) {
            cp -= 0xFEE0;
        } else if (cp == 0x3000) {
            cp = U' ';
        } else if (cp >= 0xFF61 && cp <= 0xFF9F) {
            cp = kKana[cp - 0xFF61];
            const char32_t next = i + 1 < in.size() ? in[i + 1] : 0;
            // The voicing marks of half-width kana are characters of their own; the full-width
            // voiced kana are one character each (ガ after カ, パ two after ハ).
            if (next == 0xFF9E && cp == U'ウ') cp = U'ヴ', ++i;
            else if (next == 0xFF9E && voiceable(cp)) cp += 1, ++i;
            else if (next == 0xFF9F && halfVoiceable(cp)) cp += 2, ++i;
        }
        encode(cp, out);
    }
    return out;
}

namespace {

// A line's label, normalised, with the place of its item word (from == npos: no word; to ==
// npos: the word runs to the end).
struct ItemWordAt {
    std::string label;
    size_t from = std::string::npos;
    size_t to = std::string::npos;
};
ItemWordAt itemWordAt(std::string_view line) {
    const size_t dollar = line.find('$');
    if (dollar == std::string_view::npos) return {};
    ItemWordAt w{NormaliseWidth(line.substr(dollar + 1))};
    w.from = w.label.find_first_not_of(" \t");
    if (w.from != std::string::npos) w.to = w.label.find_first_of(" \t(", w.from);
    return w;
}

}  // namespace

std::string LabelWord(std::string_view line) {
    const ItemWordAt w = itemWordAt(line);
    if (w.from == std::string::npos) return {};
    return w.label.substr(w.from, w.to == std::string::npos ? std::string::npos : w.to - w.from);
}

std::string LabelNextWord(std::string_view line) {
    const ItemWordAt w = itemWordAt(line);
    if (w.from == std::string::npos || w.to == std::string::npos) return {};
    const size_t next = w.label.find_first_not_of(" \t", w.to);
    if (next == std::string::npos) return {};
    const size_t to = w.label.find_first_of(" \t", next);
    return w.label.substr(next, to == std::string::npos ? std::string::npos : to - next);
}

bool IsSharedNextWord(const std::string& word, const std::string& next) {
    static const std::set<std::pair<std::string, std::string>> words = [] {
        std::set<std::pair<std::string, std::string>> s;
        for (const SharedWordRec& w : kSharedWords) s.emplace(NormaliseWidth(w.word), NormaliseWidth(w.next));
        return s;
    }();
    return words.contains({word, next});
}

bool IsLayoutLabel(const std::string& word, const std::function<bool(LabelBranch)>& holds) {
    static const std::multimap<std::string, LabelBranch> words = [] {
        std::multimap<std::string, LabelBranch> m;
        for (const LabelWordRec& w : kLabelWords) m.emplace(NormaliseWidth(w.word), w.branch);
        return m;
    }();
    const auto [from, to] = words.equal_range(word);
    return std::any_of(from, to, [&](const auto& w) { return holds(w.second); });
}

}  // namespace qpx::File_io
