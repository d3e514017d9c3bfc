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

// True for the first byte of a double-byte character (0x81-0x9F, 0xE0-0xFC).
inline bool is_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Where the first control byte of the cp932 text s stands (a byte below 0x20, the tab among
// them, or DEL 0x7F); npos when it has none. s is read character by character, as every reader
// of a text field reads it, so the second byte of a double-byte character is never taken for
// one. A text field of the system's files (a name, a title, a plot's text) holds characters a
// reader shows: a control byte, such as the end-of-file mark Ctrl-Z an editor leaves at a line's
// end, would reach a report or a drawing as a byte no reader shows. A reader that refuses it at
// its line does so by this one rule.
std::size_t control_byte_at(std::string_view s);

// The longest prefix of s of at most room bytes that does not split a double-byte character.
std::string cut_bytes(std::string_view s, std::size_t room);
