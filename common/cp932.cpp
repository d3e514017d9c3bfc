// cp932 conversion through iconv, with the report viewer's pinned code points.
#include "cp932.h"

#include "winmain.h"

#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <functional>
#include <map>
#include <unordered_map>

namespace {

// One conversion descriptor per direction, opened on first use and kept: opening one costs more
// than converting a line of text, and the programs convert thousands of texts.
class Descriptors {
public:
    ~Descriptors() {
        for (auto& [key, cd] : open_) iconv_close(cd);
    }
    iconv_t get(const char* to, const char* from) {
        const std::string key = std::string(to) + '\0' + from;
        auto it = open_.find(key);
        if (it != open_.end()) {
            iconv(it->second, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
            return it->second;
        }
        iconv_t cd = iconv_open(to, from);
        if (cd != reinterpret_cast<iconv_t>(-1)) open_.emplace(key, cd);
        return cd;
    }

private:
    std::map<std::string, iconv_t> open_;
};

// Converts with iconv; returns false when a byte sequence does not convert.
bool convert(const char* to, const char* from, std::string_view in, std::string& out) {
    thread_local Descriptors descriptors;
    iconv_t cd = descriptors.get(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    out.clear();
    std::string buf(in.size() * 4 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    char* dst = buf.data();
    size_t dst_left = buf.size();
    const size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
    const bool ok = r != static_cast<size_t>(-1) && src_left == 0;
    if (ok) {
        // Flush any shift state (none for these encodings, but iconv asks for it).
        iconv(cd, nullptr, nullptr, &dst, &dst_left);
        out.assign(buf.data(), buf.size() - dst_left);
    }
    return ok;
}

// Code points that the report viewer expects at fixed cp932 places.
struct Pin { const char* utf8; const char* cp932; };
constexpr Pin kPins[] = {
    {"\u2170", "\xFA\x40"},  // ⅰ
    {"\u2171", "\xFA\x41"},  // ⅱ
    {"\u2172", "\xFA\x42"},  // ⅲ
    {"\u221A", "\x87\x95"},  // √
};

std::string convert_pinned(std::string_view utf8) {
    std::string out;
    std::string run;
    auto flush_run = [&] {
        if (run.empty()) return;
        std::string part;
        if (!convert("CP932", "UTF-8", run, part)) {
            // A text of the program's own source, never one read: the source holds a character
            // that cp932 lacks.
            err_exit(sj("プログラムの文字列を cp932 にできません"));
        }
        out += part;
        run.clear();
    };
    size_t i = 0;
    while (i < utf8.size()) {
        bool pinned = false;
        for (const Pin& p : kPins) {
            const std::string_view u(p.utf8);
            if (utf8.substr(i, u.size()) == u) {
                flush_run();
                out += p.cp932;
                i += u.size();
                pinned = true;
                break;
            }
        }
        if (!pinned) run += utf8[i++];
    }
    flush_run();
    return out;
}

}  // namespace

namespace {

// Hashing looks a text up in one pass; an ordered map compared many long texts sharing their
// beginnings on every call.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

const std::string& sj(std::string_view utf8) {
    // Node-based: a reference handed out stays valid as the table grows.
    static std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> cache;
    auto it = cache.find(utf8);
    if (it == cache.end()) it = cache.emplace(std::string(utf8), convert_pinned(utf8)).first;
    return it->second;
}

std::string to_utf8(std::string_view cp932) {
    std::string out;
    if (!convert("UTF-8", "CP932", cp932, out)) err_exit(sj("文字列が cp932 の文字になっていません：" + to_utf8_lossy(cp932)));
    return out;
}

std::optional<std::string> utf8_to_cp932(std::string_view utf8) {
    std::string out;
    if (!convert("CP932", "UTF-8", utf8, out)) return std::nullopt;
    return out;
}

std::optional<std::string> cp932_to_utf8(std::string_view cp932) {
    std::string out;
    if (!convert("UTF-8", "CP932", cp932, out)) return std::nullopt;
    return out;
}

std::string to_utf8_lossy(std::string_view cp932) {
    std::string out;
    size_t i = 0;
    while (i < cp932.size()) {
        const unsigned char c = static_cast<unsigned char>(cp932[i]);
        const size_t len = (is_lead_byte(c) && i + 1 < cp932.size()) ? 2 : 1;
        std::string part;
        if (convert("UTF-8", "CP932", cp932.substr(i, len), part)) {
            out += part;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
            i += 1;
            continue;
        }
        i += len;
    }
    return out;
}

std::string to_shown(std::string_view cp932) {
    std::string out;
    for (size_t i = 0; i < cp932.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(cp932[i]);
        if (is_lead_byte(c) && i + 1 < cp932.size() && is_trail_byte(static_cast<unsigned char>(cp932[i + 1]))) {
            out += cp932.substr(i, 2);
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string cut_bytes(std::string_view s, std::size_t room) {
    if (s.size() <= room) return std::string(s);
    size_t i = 0;
    while (i < room) {
        const size_t len = is_lead_byte(static_cast<unsigned char>(s[i])) ? 2 : 1;
        if (i + len > room) break;
        i += len;
    }
    return std::string(s.substr(0, i));
}

TextFault text_fault(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (is_lead_byte(c)) {
            if (i + 1 < s.size() && is_trail_byte(static_cast<unsigned char>(s[i + 1]))) {
                i += 2;
                continue;
            }
            return {TextFault::Kind::lone_lead_byte, i};
        }
        if (c < 0x20 || c == 0x7F) return {TextFault::Kind::control_byte, i};
        ++i;
    }
    std::string utf8;
    if (convert("UTF-8", "CP932", s, utf8)) return {};
    // Only now, character by character, to find the one that does not convert.
    for (size_t i = 0; i < s.size();) {
        const size_t len = is_lead_byte(static_cast<unsigned char>(s[i])) ? 2 : 1;
        if (!convert("UTF-8", "CP932", s.substr(i, len), utf8)) return {TextFault::Kind::not_cp932, i};
        i += len;
    }
    return {TextFault::Kind::not_cp932, 0};
}

const char* TextFault::words() const {
    switch (kind) {
    case Kind::control_byte: return "制御文字があります";
    case Kind::lone_lead_byte: return "２バイト目の欠けた文字があります";
    case Kind::not_cp932: return "文字にならないバイトがあります";
    case Kind::none: break;
    }
    return "";
}
