#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

TEST(Cp932, RoundTripOfKanjiKanaAndTheCharactersThatDifferFromShiftJis) {
    const std::string utf8 = "杭の表ソ十 ｶｰﾃﾝ ～－①∥ abc";
    const std::string bytes = sj(utf8);
    // ～ and － are the cp932 code points, not the ones SHIFT_JIS tables give.
    EXPECT_NE(bytes.find("\x81\x60"), std::string::npos);
    EXPECT_NE(bytes.find("\x81\x7C"), std::string::npos);
    EXPECT_NE(bytes.find("\x87\x40"), std::string::npos);  // ①
    EXPECT_NE(bytes.find("\x95\x5C"), std::string::npos);  // 表: its trail byte is "\"
    EXPECT_EQ(std::string("\xB6\xB0\xC3\xDD"), sj("ｶｰﾃﾝ"));  // half-width kana: one byte each
    EXPECT_EQ(to_utf8(bytes), utf8);
}

TEST(Cp932, ReportCodePointsArePinned) {
    EXPECT_EQ(sj("ⅰⅱⅲ"), "\xFA\x40\xFA\x41\xFA\x42");
    EXPECT_EQ(sj("# √"), "# \x87\x95");
    EXPECT_EQ(to_utf8("\x87\x95"), "√");
}

TEST(Cp932, CutNeverSplitsADoubleByteCharacter) {
    const std::string s = sj("地盤の層厚さ");  // 12 bytes
    EXPECT_EQ(cut_bytes(s, 12), s);
    EXPECT_EQ(cut_bytes(s, 9), sj("地盤の層"));   // a 9th byte would split 厚
    EXPECT_EQ(cut_bytes(s, 8), sj("地盤の層"));
    EXPECT_EQ(cut_bytes(sj("aｶ杭"), 3), sj("aｶ"));
    EXPECT_EQ(cut_bytes("", 5), "");
}

TEST(Cp932, LeadBytes) {
    for (int c : {0x81, 0x9F, 0xE0, 0xFC}) EXPECT_TRUE(is_lead_byte(static_cast<unsigned char>(c))) << c;
    for (int c : {0x20, 0x5C, 0x80, 0xA0, 0xB6, 0xDF, 0xFD}) EXPECT_FALSE(is_lead_byte(static_cast<unsigned char>(c))) << c;
}

TEST(Cp932, LossyConversionShowsBadBytes) {
    EXPECT_EQ(to_utf8_lossy("a\xFF" "b"), "a\\xFFb");
    EXPECT_EQ(qpx_test::fatal_message([] { to_utf8("a\xFF"); }).empty(), false);
}

TEST(Cp932, FrontEndConversionsReportFailureInsteadOfEndingTheRun) {
    EXPECT_EQ(utf8_to_cp932("H.W.L～L.W.L －"), std::optional<std::string>("H.W.L\x81\x60L.W.L \x81\x7C"));
    EXPECT_EQ(utf8_to_cp932("ｶ杭"), std::optional<std::string>("\xB6\x8D\x59"));
    EXPECT_EQ(utf8_to_cp932("杭😀"), std::nullopt);      // no cp932 code
    EXPECT_EQ(utf8_to_cp932("a\xFF"), std::nullopt);     // not UTF-8
    EXPECT_EQ(cp932_to_utf8("\xB6\x8D\x59"), std::optional<std::string>("ｶ杭"));
    EXPECT_EQ(cp932_to_utf8("a\x81"), std::nullopt);     // a lead byte with no trail byte
    EXPECT_EQ(utf8_to_cp932(""), std::optional<std::string>(""));
}

// Each control byte is found where it stands; a byte of a double-byte character is never taken
// for one (the trail bytes of cp932 lie at 0x40 and above), nor does a broken character hide one.
TEST(Cp932, ControlBytesOfATextField) {
    const struct {
        const char* what;
        std::string text;
        std::size_t at;
    } cases[] = {
        {"a Ctrl-Z at the end", "H.W.L\x1A", 5},
        {"an escape inside", sj("杭") + "\x1B" + sj("頭"), 2},
        {"a tab", "A\tB", 1},
        {"a carriage return", "AB\r", 2},
        {"DEL", "\x7F", 0},
        {"a lead byte before a control byte", std::string("\x81\x1A", 2), 1},
        {"a lead byte before DEL", "\x81\x7F", 1},
        {"text alone", sj("表ソ十 ｶｰﾃﾝ ~ ～"), std::string_view::npos},
        {"nothing", "", std::string_view::npos},
    };
    for (const auto& c : cases) EXPECT_EQ(control_byte_at(c.text), c.at) << c.what;
}
