// cp932 (Windows-31J) text for the batch programs.
//
// The batch programs hold every text as cp932 bytes, because the widths of their files
// ("%-64s", fixed rooms of names) count bytes. Literal texts are written in the source as UTF-8
// and converted once through sj(); no cp932 byte ever stands in a source file, since 0x5C
// ("\") is the trail byte of 表, ソ, 十 and others.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// UTF-8 to cp932 with the C library's iconv "CP932" (never "SHIFT_JIS": its tables differ for
// ～, －, ① and ∥). The report viewer expects four characters at fixed code points: ⅰ ⅱ ⅲ at
// FA 40..FA 42 and the radical sign √ at 87 95 (iconv gives 81 E3 for √); sj() writes those.
// Results are cached, so a literal is converted once per run. A text that cannot be converted
// is a fault of the program, not of the input: it ends the run through err_exit.
const std::string& sj(std::string_view utf8);

// cp932 to UTF-8. Fails (err_exit) on bytes that are not cp932.
std::string to_utf8(std::string_view cp932);

// The front end's conversions at the file boundary: they never end the run. nullopt when a
// character has no cp932 code (UTF-8 to cp932) or a byte sequence is not cp932 (the other way),
// so that the caller can refuse the text with a message instead of losing characters.
// No code points are pinned here: the project files take iconv's plain cp932.
std::optional<std::string> utf8_to_cp932(std::string_view utf8);
std::optional<std::string> cp932_to_utf8(std::string_view cp932);

// cp932 to UTF-8 for messages: bytes that do not convert are shown as \xNN instead of failing.
std::string to_utf8_lossy(std::string_view cp932);

// A cp932 text for a message that quotes it: each control byte (below 0x20, or DEL 0x7F) shown
// as \xNN, every other byte kept, so that a CR, a tab or a NUL never reaches the message as such.
std::string to_shown(std::string_view cp932);

// True for the first byte of a double-byte character (0x81-0x9F, 0xE0-0xFC).
inline bool is_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// True for a byte that can follow a lead byte as the second byte of its character (0x40-0x7E,
// 0x80-0xFC).
inline bool is_trail_byte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// The one rule for every text field of the system's files (a name, a title, a plot's text, a
// file name of an order): it holds characters a reader shows. Three faults break it:
//  - a control byte: a byte below 0x20, the tab among them, or DEL 0x7F (the end-of-file mark
//    Ctrl-Z an editor leaves at a line's end would reach a report or a drawing as a byte no
//    reader shows);
//  - a lone lead byte: the first byte of a double-byte character with no second byte after it,
//    at the end of the text or before a byte that cannot be one (a text cut in the middle of a
//    character, which every later reader would take together with the byte after it);
//  - bytes that are no cp932 character (a pair of bytes cp932 gives no character), which no
//    reader can show and no message can name.
// The text is read character by character, as every reader of a text field reads it, so the
// second byte of a double-byte character is never taken for a control byte. Every reader of
// such a field refuses it at its file and line by this one rule, in its own words around
// words().
struct TextFault {
    enum class Kind { none, control_byte, lone_lead_byte, not_cp932 };
    Kind kind = Kind::none;
    std::size_t at = std::string_view::npos;   // the offending byte's offset in the text
    explicit operator bool() const { return kind != Kind::none; }
    // The fault as the readers word it, UTF-8: "制御文字があります" or
    // "２バイト目の欠けた文字があります" or "文字にならないバイトがあります"; empty for none.
    const char* words() const;
};
// The first fault of the cp932 text s.
TextFault text_fault(std::string_view s);

// The longest prefix of s of at most room bytes that does not split a double-byte character.
std::string cut_bytes(std::string_view s, std::size_t room);
