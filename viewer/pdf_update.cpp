// Mending a finished PDF: its text layer's characters, and an outline added as an update.
#include "pdf_update.h"

#include "cfmt.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <string_view>
#include <sstream>
#include <tuple>

namespace viewer {

namespace {

// The number after key in the text (as in "/Size 12" or "/Root 1 0 R").
std::optional<long> number_after(const std::string& text, const std::string& key, size_t from = 0) {
    // Only the first place where the key stands counts, and blanks and line ends after it are
    // skipped. From "/Root 1 0 R" with the key "/Root" the digits stop at the blank, so the result
    // is the object number 1. A key followed by anything but a digit, such as an array or a name,
    // gives nullopt.
    const size_t at = text.find(key, from);
    if (at == std::string::npos) return std::nullopt;
    size_t i = at + key.size();
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r')) ++i;
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
    long v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') v = v * 10 + (text[i++] - '0');
    return v;
}

// The dictionary of object n ("n 0 obj << ... >>"), from the last definition in the file.
std::optional<std::string> object_dict(const std::string& pdf, long n) {
    // The line feed in front keeps object 1 from matching inside "11 0 obj". Searching from the
    // end finds the newest definition, so an object replaced by an earlier update is read in its
    // present form.
    const std::string head = cfmt("\n%ld 0 obj", n);
    const size_t at = pdf.rfind(head);
    if (at == std::string::npos) return std::nullopt;
    const size_t end = pdf.find("endobj", at);
    const size_t open = pdf.find("<<", at);
    if (end == std::string::npos || open == std::string::npos || open > end) return std::nullopt;
    // The last ">>" before "endobj" closes the outer dictionary, so dictionaries nested in it are
    // kept whole. A search forward from the "<<" would stop at the end of the first nested one.
    const size_t close = pdf.rfind(">>", end);
    if (close == std::string::npos || close < open) return std::nullopt;
    return pdf.substr(open, close + 2 - open);
}

// The object numbers of "n 0 R" references in a "[ ... ]" array after key.
std::vector<long> refs_after(const std::string& dict, const std::string& key) {
    std::vector<long> out;
    const size_t at = dict.find(key);
    if (at == std::string::npos) return out;
    const size_t open = dict.find('[', at), close = dict.find(']', at);
    if (open == std::string::npos || close == std::string::npos) return out;
    // Each reference is read as three words, of which the first is kept: "[4 0 R 9 0 R]" gives 4
    // and 9. The first triple that does not end in "R" stops the reading, and what was gathered
    // until then is returned.
    std::istringstream in(dict.substr(open + 1, close - open - 1));
    std::string a, b, r;
    while (in >> a >> b >> r) {
        if (r != "R") break;
        out.push_back(std::stol(a));
    }
    return out;
}

// Writes a PDF text string as big-endian UTF-16 in hexadecimal, opened by the byte order mark FEFF
// that tells readers the encoding. The UTF-8 bytes are decoded by hand: E5 85 A5 gives 5, then
// 0x145, then 0x5165, and so "<FEFF5165>". Only hexadecimal digits stand between the brackets, so
// no character of a title needs escaping.
std::string utf16_hex(const std::string& utf8) {
    std::string out = "<FEFF";
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        unsigned cp = c;
        int n = 1;
        if (c >= 0xF0) cp = c & 0x07, n = 4;
        else if (c >= 0xE0) cp = c & 0x0F, n = 3;
        else if (c >= 0xC0) cp = c & 0x1F, n = 2;
        // The bound on i + k keeps a sequence cut off at the end of the text from being read past
        // that end.
        for (int k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += n;
        if (cp >= 0x10000) {
            // Code points beyond four digits become a surrogate pair. U+1F600 leaves 0xF600 here,
            // whose upper ten bits give D83D and whose lower ten give DE00.
            cp -= 0x10000;
            out += cfmt("%04X%04X", 0xD800 + (cp >> 10), 0xDC00 + (cp & 0x3FF));
        } else {
            out += cfmt("%04X", cp);
        }
    }
    return out + ">";
}

// Reads in binary so that positions in the string are byte offsets in the file. The
// cross-reference offsets computed later depend on that. When the file cannot be opened, out is
// left as it was.
bool read_all(const std::string& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Writes (mode trunc) or appends (mode app) the bytes.
bool write_bytes(const std::string& file, const std::string& bytes, std::ios::openmode mode, std::string& error) {
    std::ofstream o(file, std::ios::binary | mode);
    o << bytes;
    // Closing before the test flushes the buffer, so a disk that fills up at the last moment still
    // shows as a failed stream and gives the message.
    o.close();
    if (!o) error = "ファイル[" + file + "]に書き込めません";
    return static_cast<bool>(o);
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Whether a range line of a map ("<first> <last> dest") maps one code only, or lists the code
// point of each code ("[...]").
bool single_or_listed(const std::string& pdf, size_t line, size_t end) {
    const std::string text = pdf.substr(line, end - line);
    if (text.find('[') != std::string::npos) return true;
    const size_t a = text.find('<'), b = text.find('>', a == std::string::npos ? 0 : a);
    const size_t c = b == std::string::npos ? b : text.find('<', b), d = c == std::string::npos ? c : text.find('>', c);
    if (d == std::string::npos) return true;   // not a range line: nothing of it is changed below
    // The two source codes are compared as text, each from its "<" up to its ">". "<0041> <0041>"
    // is a run of one and may be changed, "<0041> <0043>" may not. Codes that differ only in the
    // case of their digits count as different, which leaves the line unchanged.
    return text.compare(a, b - a, text, c, d - c) == 0;
}

// Rewrites the destination code points of one map section ("beginbfrange" or "beginbfchar" up
// to its end mark): on each line the tokens after the source codes (two in a range, one in a
// char line).
void fix_section(std::string& pdf, size_t from, size_t to, size_t sources, const std::map<unsigned, unsigned>& replace) {
    // The string is edited in place while positions in it are held, here and in the caller. This
    // works only because four digits are always replaced by four. With U+2F0A mapped to U+5165,
    // the char line "<0012> <2F0A>" skips one source token and becomes "<0012> <5165>".
    for (size_t line = from; line < to;) {
        size_t end = pdf.find('\n', line);
        if (end == std::string::npos || end > to) end = to;
        size_t token = 0;
        // "<first> <last> <code>" maps a run of codes to a run of code points: only a run of one
        // may be changed ("<first> <last> [<code> ...]" names each code point on its own).
        if (sources == 2 && !single_or_listed(pdf, line, end)) {
            line = end + 1;
            continue;
        }
        for (size_t i = line; i < end; ++i) {
            if (pdf[i] != '<') continue;
            const size_t close = pdf.find('>', i);
            if (close == std::string::npos || close > end) break;
            // The token is counted whether or not it qualifies. A distance of 5 from "<" to ">"
            // means exactly four digits, so longer destinations, such as surrogate pairs or
            // several characters for one glyph, stay as they are.
            if (token++ >= sources && close - i == 5) {
                unsigned v = 0;
                bool ok = true;
                for (size_t k = i + 1; k < close; ++k) {
                    const int h = hex_value(pdf[k]);
                    ok = ok && h >= 0;
                    v = v * 16 + static_cast<unsigned>(h < 0 ? 0 : h);
                }
                const auto it = ok ? replace.find(v) : replace.end();
                if (it != replace.end() && it->second <= 0xFFFF) pdf.replace(i + 1, 4, cfmt("%04X", it->second));
            }
            i = close;
        }
        line = end + 1;
    }
}

// The last trailer's numbers that an incremental update builds on.
struct Trailer {
    // -1 stands for an entry that was not found. Only info may still be -1 in a trailer that
    // last_trailer returns, since the document information is optional.
    long size = -1, root = -1, info = -1, prev_xref = -1;
};

// Takes the last trailer and the last startxref, so a file that already carries an update is
// extended from its newest state, and several updates form a chain through /Prev. Without the
// trailer keyword, or without /Size, /Root or the startxref number, there is nothing to build on
// and the result is nullopt.
std::optional<Trailer> last_trailer(const std::string& pdf) {
    const size_t at = pdf.rfind("trailer");
    const size_t sx = pdf.rfind("startxref");
    if (at == std::string::npos || sx == std::string::npos) return std::nullopt;
    Trailer t;
    t.size = number_after(pdf, "/Size", at).value_or(-1);
    t.root = number_after(pdf, "/Root", at).value_or(-1);
    t.info = number_after(pdf, "/Info", at).value_or(-1);
    t.prev_xref = number_after(pdf, "startxref", sx).value_or(-1);
    if (t.size < 0 || t.root < 0 || t.prev_xref < 0) return std::nullopt;
    return t;
}

// The objects (number, body) as an incremental update of pdf, to be appended to it: the file
// keeps its bytes, and an object given again under its number replaces the earlier one.
std::string incremental_update(const std::string& pdf, const Trailer& t, std::vector<std::pair<long, std::string>> objects) {
    // Ascending order is what lets neighbouring numbers be gathered into subsections below. The
    // caller must not give the same number twice.
    std::sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out = "\n";
    std::vector<std::pair<long, size_t>> offsets;
    long size = t.size;
    for (const auto& [num, body] : objects) {
        // The offset counts from the start of the finished file, so it is valid only if the result
        // is appended to exactly these bytes. With a PDF of 1000 bytes the first object lies at
        // 1001, after the line feed that opens the update. That line feed also lets object_dict
        // and object_stream find the object later.
        offsets.emplace_back(num, pdf.size() + out.size());
        out += cfmt("%ld 0 obj\n", num) + body + "\nendobj\n";
        size = std::max(size, num + 1);
    }
    const size_t xref_at = pdf.size() + out.size();
    // Object 0 is the head of the list of free objects. Each entry must take exactly 20 bytes, as
    // readers compute its place instead of searching for it: ten digits, a blank, five digits, a
    // blank, a letter and the two-byte line end.
    out += "xref\n0 1\n0000000000 65535 f\r\n";
    // Consecutive numbers make one subsection.
    for (size_t k = 0; k < offsets.size();) {
        // Objects 1, 12, 13 and 14 give the subsections "1 1" and "12 3".
        size_t e = k + 1;
        while (e < offsets.size() && offsets[e].first == offsets[e - 1].first + 1) ++e;
        out += cfmt("%ld %zu\n", offsets[k].first, e - k);
        for (; k < e; ++k) out += cfmt("%010zu 00000 n\r\n", offsets[k].second);
    }
    out += cfmt("trailer\n<<\n/Size %ld\n/Root %ld 0 R\n", size, t.root);
    if (t.info >= 0) out += cfmt("/Info %ld 0 R\n", t.info);
    // /Prev points to the earlier cross-reference section, where readers find the objects that
    // this update does not give again.
    out += cfmt("/Prev %ld\n>>\nstartxref\n%zu\n%%%%EOF\n", t.prev_xref, xref_at);
    return out;
}

// The hexadecimal tokens ("<...>") of a text, in order, without their brackets.
std::vector<std::string> hex_tokens(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = text.find('<'); i != std::string::npos; i = text.find('<', i + 1)) {
        const size_t close = text.find('>', i);
        if (close == std::string::npos) break;
        out.push_back(text.substr(i + 1, close - i - 1));
        i = close;
    }
    return out;
}

// A character that is no hexadecimal digit counts as 0. The callers pass only tokens that all_hex
// has accepted.
unsigned hex_number(const std::string& hex) {
    unsigned v = 0;
    for (const char c : hex) v = v * 16 + static_cast<unsigned>(std::max(0, hex_value(c)));
    return v;
}

// An empty token is refused as well, so a map line that holds "<>" is passed over by cmap_entries.
bool all_hex(const std::string& hex) {
    return !hex.empty() && std::all_of(hex.begin(), hex.end(), [](char c) { return hex_value(c) >= 0; });
}

// Every code of a ToUnicode map with its destination (UTF-16 as hexadecimal text), in the
// order the map gives them.
std::vector<std::pair<unsigned, std::string>> cmap_entries(const std::string& cmap) {
    std::vector<std::pair<unsigned, std::string>> out;
    for (const auto& [begin, end, sources] : {std::tuple<std::string, std::string, size_t>{"beginbfrange", "endbfrange", 2},
                                              {"beginbfchar", "endbfchar", 1}}) {
        for (size_t at = cmap.find(begin); at != std::string::npos; at = cmap.find(begin, at + 1)) {
            const size_t stop = cmap.find(end, at);
            if (stop == std::string::npos) break;
            std::istringstream lines(cmap.substr(at + begin.size(), stop - at - begin.size()));
            for (std::string line; std::getline(lines, line);) {
                const std::vector<std::string> t = hex_tokens(line);
                if (t.size() <= sources || !std::all_of(t.begin(), t.end(), all_hex)) continue;
                const unsigned first = hex_number(t[0]), last = sources == 2 ? hex_number(t[1]) : first;
                const bool listed = line.find('[') != std::string::npos;
                // The last code belongs to the range. "<0003> <0005> <0041>" gives 3, 4 and 5 the
                // destinations 0041, 0042 and 0043, while "<0003> <0004> [<0041> <2F0A>]" takes
                // one listed token for each code. The limit of 0xFFFF keeps a damaged range from
                // running on and each code within the four digits it is written with.
                for (unsigned code = first; code <= last && code <= 0xFFFF; ++code) {
                    const size_t k = code - first;
                    if (listed) {
                        if (sources + k < t.size()) out.emplace_back(code, t[sources + k]);
                    } else if (k == 0) {
                        out.emplace_back(code, t[sources]);
                    } else if (t[sources].size() == 4) {   // a run of code points from the first
                        out.emplace_back(code, cfmt("%04X", hex_number(t[sources]) + static_cast<unsigned>(k)));
                    }
                }
            }
        }
    }
    return out;
}

// The stream's bytes of object n ("n 0 obj << ... >> stream ... endstream"), from its last
// definition; nullopt when it is not such an object.
std::optional<std::string> object_stream(const std::string& pdf, long n) {
    const std::string head = cfmt("\n%ld 0 obj", n);
    const size_t at = pdf.rfind(head);
    if (at == std::string::npos) return std::nullopt;
    const size_t end = pdf.find("endobj", at);
    size_t start = pdf.find("stream", at);
    if (end == std::string::npos || start == std::string::npos || start > end) return std::nullopt;
    // Six is the length of "stream". The line end after that keyword, LF or CR LF, belongs to the
    // syntax and not to the data. The bytes are returned as stored: /Length is not consulted and
    // no /Filter is undone, so cmap_entries finds its sections only in an uncompressed map.
    start += 6;
    if (start < pdf.size() && pdf[start] == '\r') ++start;
    if (start < pdf.size() && pdf[start] == '\n') ++start;
    const size_t stop = pdf.rfind("endstream", end);
    if (stop == std::string::npos || stop < start) return std::nullopt;
    return pdf.substr(start, stop - start);
}

// The font name of a font dictionary ("/BaseFont /ABCDEF+Name" gives "Name").
std::string base_font(const std::string& dict) {
    const size_t at = dict.find("/BaseFont");
    if (at == std::string::npos) return {};
    size_t i = dict.find('/', at + 9);
    if (i == std::string::npos) return {};
    size_t e = ++i;
    while (e < dict.size() && std::string_view("/ \r\n<>[]()").find(dict[e]) == std::string_view::npos) ++e;
    std::string name = dict.substr(i, e - i);
    // A subset tag is six characters and a plus sign. The length test makes sure that a name
    // remains after the tag is cut off.
    if (name.size() > 7 && name[6] == '+') name = name.substr(7);
    return name;
}

}  // namespace

// Patches the maps inside the file's own bytes and writes it back at the same length, which keeps
// its cross-reference offsets valid without an update. All map sections in the file are searched,
// whatever font they belong to, including maps that fix_pdf_font_unicode appended before.
bool fix_pdf_unicode(const std::string& file, const std::map<unsigned, unsigned>& replace, std::string& error) {
    std::string pdf;
    if (!read_all(file, pdf)) {
        error = "ファイル[" + file + "]を読めません";
        return false;
    }
    const std::string before = pdf;
    for (const auto& [begin, end, sources] : {std::tuple<const char*, const char*, size_t>{"beginbfrange", "endbfrange", 2},
                                              {"beginbfchar", "endbfchar", 1}}) {
        for (size_t at = pdf.find(begin); at != std::string::npos; at = pdf.find(begin, at + 1)) {
            const size_t stop = pdf.find(end, at);
            if (stop == std::string::npos) break;
            fix_section(pdf, at, stop, sources, replace);
        }
    }
    // When nothing was replaced the file is not opened for writing at all, and the result is true.
    return pdf == before || write_bytes(file, pdf, std::ios::trunc, error);
}

// Follows trailer, catalog and page tree to the page objects, links the entries into a tree by
// their levels, then appends that tree together with a new catalog. The file is changed only by
// the last step, so a structure that cannot be followed leaves it as it was. An empty list
// succeeds without reading the file.
bool add_pdf_outline(const std::string& file, const std::vector<OutlineEntry>& entries, std::string& error) {
    if (entries.empty()) return true;
    std::string pdf;
    if (!read_all(file, pdf)) {
        error = "ファイル[" + file + "]を読めません";
        return false;
    }
    const std::optional<Trailer> trailer = last_trailer(pdf);
    const long root_id = trailer ? trailer->root : -1;
    const std::optional<std::string> catalog = root_id >= 0 ? object_dict(pdf, root_id) : std::nullopt;
    const std::optional<long> pages_obj = catalog ? number_after(*catalog, "/Pages") : std::nullopt;
    const std::optional<std::string> pages = pages_obj ? object_dict(pdf, *pages_obj) : std::nullopt;
    // An entry's page number is used as an index into this list, so the top node of the page tree
    // must hold the pages themselves, in order, and no inner nodes.
    const std::vector<long> kids = pages ? refs_after(*pages, "/Kids") : std::vector<long>{};
    if (!trailer || !catalog || kids.empty()) {
        error = "ファイル[" + file + "]のPDFの構造が想定と異なるため、しおりを付けていません";
        return false;
    }
    const long size = trailer->size;

    // Tree: each entry hangs under the nearest entry before it of a lower level.
    const long n = static_cast<long>(entries.size());
    // /Size is one more than the highest object number in use, so numbering can start there. With
    // a size of 12 and three entries, the outline root is object 12, the entries are 13 to 15, and
    // the new trailer says 16.
    const long first_id = size;   // outline root; entries follow
    // These hold indexes into entries, with -1 for none. They become object numbers only through
    // id() when the dictionaries are written.
    std::vector<long> parent(entries.size(), -1), first(entries.size(), -1), last(entries.size(), -1),
        prev_sib(entries.size(), -1), next_sib(entries.size(), -1), count(entries.size(), 0);
    long root_first = -1, root_last = -1;
    // The stack holds the path from a top entry down to the latest one, with levels strictly
    // rising. For levels 0, 1, 1, 0 the second and third entries hang under the first as siblings,
    // and the fourth empties the stack and follows the first at the top. A jump from level 0 to 2
    // simply hangs the entry under the level 0 one.
    std::vector<long> stack;
    for (long i = 0; i < n; ++i) {
        while (!stack.empty() && entries[static_cast<size_t>(stack.back())].level >= entries[static_cast<size_t>(i)].level)
            stack.pop_back();
        const long p = stack.empty() ? -1 : stack.back();
        parent[static_cast<size_t>(i)] = p;
        long& f = p < 0 ? root_first : first[static_cast<size_t>(p)];
        long& l = p < 0 ? root_last : last[static_cast<size_t>(p)];
        if (f < 0) f = i;
        if (l >= 0) next_sib[static_cast<size_t>(l)] = i, prev_sib[static_cast<size_t>(i)] = l;
        l = i;
        // Each ancestor counts the new entry, so count ends up as the number of all descendants,
        // not just of direct children.
        for (long a = p; a >= 0; a = parent[static_cast<size_t>(a)]) ++count[static_cast<size_t>(a)];
        stack.push_back(i);
    }
    auto id = [&](long i) { return first_id + 1 + i; };

    std::vector<std::pair<long, std::string>> objects;
    // The catalog is given again under its own number, so /Root stays valid. Its closing ">>" is
    // cut off, the outline entries are added, and the rest of its content is carried over
    // unchanged.
    objects.emplace_back(root_id, catalog->substr(0, catalog->size() - 2) +
                                      cfmt("/Outlines %ld 0 R\n/PageMode /UseOutlines\n>>", first_id));
    // root_first and root_last are set by now, because the first entry always meets an empty stack
    // and so becomes a top one.
    objects.emplace_back(first_id, cfmt("<<\n/Type /Outlines\n/First %ld 0 R\n/Last %ld 0 R\n/Count %ld\n>>",
                                        id(root_first), id(root_last), n));
    for (long i = 0; i < n; ++i) {
        const OutlineEntry& e = entries[static_cast<size_t>(i)];
        const size_t k = static_cast<size_t>(i);
        // A page number outside the document goes to the nearest existing page. The clamp needs a
        // non-empty list, which the check of kids above ensures.
        const long page = kids[static_cast<size_t>(std::clamp<long>(e.page, 0, static_cast<long>(kids.size()) - 1))];
        std::string d = "<<\n/Title " + utf16_hex(e.title) + "\n";
        d += cfmt("/Parent %ld 0 R\n", parent[k] < 0 ? first_id : id(parent[k]));
        if (prev_sib[k] >= 0) d += cfmt("/Prev %ld 0 R\n", id(prev_sib[k]));
        if (next_sib[k] >= 0) d += cfmt("/Next %ld 0 R\n", id(next_sib[k]));
        // The minus sign makes readers show the entry closed at first.
        if (first[k] >= 0) d += cfmt("/First %ld 0 R\n/Last %ld 0 R\n/Count -%ld\n", id(first[k]), id(last[k]), count[k]);
        // The destination puts the given height at the top of the window, and null keeps the
        // reader's current zoom.
        d += cfmt("/Dest [%ld 0 R /XYZ 0 %.1f null]\n>>", page, e.top);
        objects.emplace_back(id(i), d);
    }
    const std::string out = incremental_update(pdf, *trailer, std::move(objects));
    return write_bytes(file, out, std::ios::app, error);
}

// Collects the map objects of the named fonts, rebuilds each map with one line per code, and
// appends the maps under their old numbers, so the font dictionaries need no change. Expanding the
// ranges lets a single code inside a run be replaced, which fix_pdf_unicode must leave alone.
bool fix_pdf_font_unicode(const std::string& file, const std::set<std::string>& fonts,
                          const std::map<unsigned, unsigned>& replace, std::string& error) {
    if (fonts.empty()) return true;
    std::string pdf;
    if (!read_all(file, pdf)) {
        error = "ファイル[" + file + "]を読めません";
        return false;
    }
    // Every font dictionary that names one of the fonts and its ToUnicode map: "/Type /Font",
    // "/BaseFont /Name", "/ToUnicode n 0 R".
    std::set<long> maps;
    for (size_t at = pdf.find("/ToUnicode"); at != std::string::npos; at = pdf.find("/ToUnicode", at + 1)) {
        const size_t open = pdf.rfind("<<", at), close = pdf.find(">>", at);
        const size_t obj = pdf.rfind(" obj", at);
        // The nearest " obj" must stand before the "<<". Otherwise another object begins between
        // the two, and the dictionary found is not the one that holds this /ToUnicode.
        if (open == std::string::npos || close == std::string::npos || obj == std::string::npos || obj > open) continue;
        const std::string dict = pdf.substr(open, close + 2 - open);
        if (!fonts.count(base_font(dict))) continue;
        // A set, so a map shared by several of the fonts is rewritten only once, as
        // incremental_update requires.
        if (const std::optional<long> n = number_after(dict, "/ToUnicode")) maps.insert(*n);
    }
    std::vector<std::pair<long, std::string>> objects;
    for (const long n : maps) {
        const std::optional<std::string> cmap = object_stream(pdf, n);
        if (!cmap) continue;
        std::string body;
        std::vector<std::pair<unsigned, std::string>> entries = cmap_entries(*cmap);
        for (auto& [code, dest] : entries) {
            if (dest.size() != 4) continue;
            const auto it = replace.find(hex_number(dest));
            if (it != replace.end() && it->second <= 0xFFFF) dest = cfmt("%04X", it->second);
        }
        // At most 100 entries a section, as the map's syntax allows.
        for (size_t k = 0; k < entries.size(); k += 100) {
            // 250 entries make sections of 100, 100 and 50.
            const size_t e = std::min(entries.size(), k + 100);
            body += cfmt("%zu beginbfchar\n", e - k);
            for (size_t i = k; i < e; ++i) body += cfmt("<%04X> <", entries[i].first) + entries[i].second + ">\n";
            body += "endbfchar\n";
        }
        const std::string stream = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                                   "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                                   "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                                   "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" +
                                   body + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        // /Length is taken from the finished text, so the text must be complete before this line.
        objects.emplace_back(n, cfmt("<< /Length %zu >>\nstream\n", stream.size()) + stream + "endstream");
    }
    // No font matched or no map could be read: the file stays untouched, and its trailer is not
    // even looked for.
    if (objects.empty()) return true;
    const std::optional<Trailer> trailer = last_trailer(pdf);
    if (!trailer) {
        error = "ファイル[" + file + "]のPDFの構造が想定と異なります";
        return false;
    }
    return write_bytes(file, incremental_update(pdf, *trailer, std::move(objects)), std::ios::app, error);
}

}  // namespace viewer
