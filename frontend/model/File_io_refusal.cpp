// A calculation refusal of a value of the calculation input, in the pages' words: the user meets
// the box or the grid cell, never a line of a file the front end wrote on the user's behalf.
#include "File_io.h"
#include "File_io_items.h"

#include <cstddef>
#include <utility>

namespace qpx::File_io {

namespace {

constexpr std::string_view kOpenParen = "（";
constexpr std::string_view kCloseParen = "）";
constexpr std::string_view kPageClose = "〕";
constexpr std::string_view kComma = "、";

// The line number of a refusal of the calculation input, and where its text begins after the
// prefix; nullopt for any other message.
std::optional<std::pair<int, size_t>> calcInputLine(std::string_view m) {
    constexpr std::string_view kHead = "入力データファイル[TZN_WIN.CAL]の";
    constexpr std::string_view kTail = "行目：";
    if (m.substr(0, kHead.size()) != kHead) return std::nullopt;
    size_t i = kHead.size();
    long n = 0;
    const size_t digits = i;
    while (i < m.size() && m[i] >= '0' && m[i] <= '9' && n < 1000000) n = n * 10 + (m[i++] - '0');
    if (i == digits || m.substr(i, kTail.size()) != kTail) return std::nullopt;
    return std::make_pair(static_cast<int>(n), i + kTail.size());
}

// An item's wording in its parts: "〔page〕heading（qualifier）". A framed qualifier
// ("打ち込み鋼管、前杭") counts by its last part, the one that tells the items of a line apart.
struct Parts {
    std::string page, heading, qualifier;
    std::string group;  // the whole text in the parentheses
};
Parts partsOf(const std::string& wording) {
    Parts p;
    size_t at = wording.find(kPageClose);
    at = at == std::string::npos ? 0 : at + kPageClose.size();
    p.page = wording.substr(0, at);
    const size_t open = wording.rfind(kOpenParen);
    const bool closed = open != std::string::npos && open >= at && wording.size() >= kCloseParen.size() &&
                        wording.compare(wording.size() - kCloseParen.size(), kCloseParen.size(), kCloseParen) == 0;
    if (!closed) {
        p.heading = wording.substr(at);
        return p;
    }
    p.heading = wording.substr(at, open - at);
    std::string q = wording.substr(open + kOpenParen.size(), wording.size() - kCloseParen.size() - open - kOpenParen.size());
    p.group = q;
    if (const size_t comma = q.rfind(kComma); comma != std::string::npos) q = q.substr(comma + kComma.size());
    p.qualifier = q;
    return p;
}

// Whether every part got by get is the same, and whether they are all different.
template <class Get>
std::pair<bool, bool> sameAndDistinct(const std::vector<Parts>& parts, Get get) {
    bool same = true, distinct = true;
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j) {
            if (get(parts[i]) == get(parts[j])) distinct = false;
            else same = false;
        }
    return {same, distinct};
}

// The item whose key the text names first; nullopt when it names none.
template <class Get>
std::optional<size_t> namedFirst(const std::vector<Parts>& parts, std::string_view text, Get get) {
    std::optional<size_t> best;
    size_t bestAt = std::string_view::npos;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& key = get(parts[i]);
        if (key.empty()) continue;
        const size_t at = text.find(key);
        if (at < bestAt) best = i, bestAt = at;
    }
    return best;
}

}  // namespace

PageWordsRec CalcMessageInPageWords(std::string_view message, const std::vector<std::vector<LineItem>>& lines) {
    PageWordsRec r{std::string(message), std::nullopt};
    const auto head = calcInputLine(message);
    if (!head || head->first < 1 || head->first > static_cast<int>(lines.size())) return r;
    const std::vector<LineItem>& items = lines[static_cast<size_t>(head->first - 1)];
    if (items.empty()) return r;
    const std::string_view text = message.substr(head->second);

    std::vector<Parts> parts;
    std::vector<std::string> wordings;
    for (const LineItem& it : items) {
        wordings.push_back(ItemWording(it.name));
        parts.push_back(partsOf(wordings.back()));
    }
    // The items of a line share their heading (a pile pair, the tide levels of one quantity, a
    // row of factors) or their qualifier (a soil layer, a wave row): the message names the one it
    // is about by the part in which they differ.
    const auto heading = [](const Parts& p) -> const std::string& { return p.heading; };
    const auto qualifier = [](const Parts& p) -> const std::string& { return p.qualifier; };
    const auto [sameHeading, distinctHeading] = sameAndDistinct(parts, heading);
    const auto [sameQualifier, distinctQualifier] = sameAndDistinct(parts, qualifier);
    std::optional<size_t> chosen;
    if (items.size() == 1) chosen = 0;
    else if (sameHeading && distinctQualifier) chosen = namedFirst(parts, text, qualifier);
    else if (sameQualifier && distinctHeading) chosen = namedFirst(parts, text, heading);

    std::string name;
    if (chosen) {
        name = wordings[*chosen];
    } else {
        // The row: the part its items share, and its first item is where the user lands.
        chosen = 0;
        const Parts& p = parts[0];
        if (sameHeading && !p.heading.empty()) name = p.page + p.heading;
        else if (sameQualifier && !p.qualifier.empty())
            name = p.page + std::string(kOpenParen) + p.group + std::string(kCloseParen);
        else name = wordings[0];
    }
    r.text = name + "：" + std::string(text);
    r.item = items[*chosen];
    return r;
}

}  // namespace qpx::File_io
