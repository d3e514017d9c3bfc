#include "pdf_update.h"

#include "cfmt.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>

namespace viewer {

namespace {

// The number after key in the text (as in "/Size 12" or "/Root 1 0 R").
std::optional<long> number_after(const std::string& text, const std::string& key, size_t from = 0) {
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
    const std::string head = cfmt("\n%ld 0 obj", n);
    const size_t at = pdf.rfind(head);
    if (at == std::string::npos) return std::nullopt;
    const size_t end = pdf.find("endobj", at);
    const size_t open = pdf.find("<<", at);
    if (end == std::string::npos || open == std::string::npos || open > end) return std::nullopt;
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
    std::istringstream in(dict.substr(open + 1, close - open - 1));
    std::string a, b, r;
    while (in >> a >> b >> r) {
        if (r != "R") break;
        out.push_back(std::stol(a));
    }
    return out;
}

std::string utf16_hex(const std::string& utf8) {
    std::string out = "<FEFF";
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        unsigned cp = c;
        int n = 1;
        if (c >= 0xF0) cp = c & 0x07, n = 4;
        else if (c >= 0xE0) cp = c & 0x0F, n = 3;
        else if (c >= 0xC0) cp = c & 0x1F, n = 2;
        for (int k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += n;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += cfmt("%04X%04X", 0xD800 + (cp >> 10), 0xDC00 + (cp & 0x3FF));
        } else {
            out += cfmt("%04X", cp);
        }
    }
    return out + ">";
}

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
    return text.compare(a, b - a, text, c, d - c) == 0;
}

// Rewrites the destination code points of one map section ("beginbfrange" or "beginbfchar" up
// to its end mark): on each line the tokens after the source codes (two in a range, one in a
// char line).
void fix_section(std::string& pdf, size_t from, size_t to, size_t sources, const std::map<unsigned, unsigned>& replace) {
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

}  // namespace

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
    return pdf == before || write_bytes(file, pdf, std::ios::trunc, error);
}

bool add_pdf_outline(const std::string& file, const std::vector<OutlineEntry>& entries, std::string& error) {
    if (entries.empty()) return true;
    std::string pdf;
    if (!read_all(file, pdf)) {
        error = "ファイル[" + file + "]を読めません";
        return false;
    }
    const size_t trailer = pdf.rfind("trailer");
    const size_t sx = pdf.rfind("startxref");
    const bool has_trailer = trailer != std::string::npos;
    const long size = has_trailer ? number_after(pdf, "/Size", trailer).value_or(-1) : -1;
    const long root_id = has_trailer ? number_after(pdf, "/Root", trailer).value_or(-1) : -1;
    const long info = trailer == std::string::npos ? -1 : number_after(pdf, "/Info", trailer).value_or(-1);
    const long prev_xref = sx == std::string::npos ? -1 : number_after(pdf, "startxref", sx).value_or(-1);
    const std::optional<std::string> catalog = root_id >= 0 ? object_dict(pdf, root_id) : std::nullopt;
    const std::optional<long> pages_obj = catalog ? number_after(*catalog, "/Pages") : std::nullopt;
    const std::optional<std::string> pages = pages_obj ? object_dict(pdf, *pages_obj) : std::nullopt;
    const std::vector<long> kids = pages ? refs_after(*pages, "/Kids") : std::vector<long>{};
    if (size < 0 || root_id < 0 || prev_xref < 0 || !catalog || kids.empty()) {
        error = "ファイル[" + file + "]のPDFの構造が想定と異なるため、しおりを付けていません";
        return false;
    }

    // Tree: each entry hangs under the nearest entry before it of a lower level.
    const long n = static_cast<long>(entries.size());
    const long first_id = size;   // outline root; entries follow
    std::vector<long> parent(entries.size(), -1), first(entries.size(), -1), last(entries.size(), -1),
        prev_sib(entries.size(), -1), next_sib(entries.size(), -1), count(entries.size(), 0);
    long root_first = -1, root_last = -1;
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
        for (long a = p; a >= 0; a = parent[static_cast<size_t>(a)]) ++count[static_cast<size_t>(a)];
        stack.push_back(i);
    }
    auto id = [&](long i) { return first_id + 1 + i; };

    std::string out = "\n";
    std::vector<std::pair<long, size_t>> offsets;
    auto object = [&](long num, const std::string& body) {
        offsets.emplace_back(num, pdf.size() + out.size());
        out += cfmt("%ld 0 obj\n", num) + body + "\nendobj\n";
    };
    const std::string cat = catalog->substr(0, catalog->size() - 2) +
                            cfmt("/Outlines %ld 0 R\n/PageMode /UseOutlines\n>>", first_id);
    object(root_id, cat);
    object(first_id, cfmt("<<\n/Type /Outlines\n/First %ld 0 R\n/Last %ld 0 R\n/Count %ld\n>>", id(root_first),
                          id(root_last), n));
    for (long i = 0; i < n; ++i) {
        const OutlineEntry& e = entries[static_cast<size_t>(i)];
        const size_t k = static_cast<size_t>(i);
        const long page = kids[static_cast<size_t>(std::clamp<long>(e.page, 0, static_cast<long>(kids.size()) - 1))];
        std::string d = "<<\n/Title " + utf16_hex(e.title) + "\n";
        d += cfmt("/Parent %ld 0 R\n", parent[k] < 0 ? first_id : id(parent[k]));
        if (prev_sib[k] >= 0) d += cfmt("/Prev %ld 0 R\n", id(prev_sib[k]));
        if (next_sib[k] >= 0) d += cfmt("/Next %ld 0 R\n", id(next_sib[k]));
        if (first[k] >= 0) d += cfmt("/First %ld 0 R\n/Last %ld 0 R\n/Count -%ld\n", id(first[k]), id(last[k]), count[k]);
        d += cfmt("/Dest [%ld 0 R /XYZ 0 %.1f null]\n>>", page, e.top);
        object(id(i), d);
    }
    const size_t xref_at = pdf.size() + out.size();
    out += "xref\n0 1\n0000000000 65535 f\r\n";
    out += cfmt("%ld 1\n%010zu 00000 n\r\n", root_id, offsets[0].second);
    out += cfmt("%ld %ld\n", first_id, n + 1);
    for (size_t k = 1; k < offsets.size(); ++k) out += cfmt("%010zu 00000 n\r\n", offsets[k].second);
    out += cfmt("trailer\n<<\n/Size %ld\n/Root %ld 0 R\n", first_id + n + 1, root_id);
    if (info >= 0) out += cfmt("/Info %ld 0 R\n", info);
    out += cfmt("/Prev %ld\n>>\nstartxref\n%zu\n%%%%EOF\n", prev_xref, xref_at);

    return write_bytes(file, out, std::ios::app, error);
}

}  // namespace viewer
