// cp932 text: round trips, pinned code points, cuts that keep characters whole, and bad bytes.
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

// Each fault of the text rule is found where it stands: a control byte, and a lead byte whose
// character has no second byte. A byte of a double-byte character is never taken for a control
// byte (the trail bytes of cp932 lie at 0x40 and above), nor does a broken character hide one.
TEST(Cp932, ControlBytesOfATextField) {
    using K = TextFault::Kind;
    const struct {
        const char* what;
        std::string text;
        K kind;
        std::size_t at;
    } cases[] = {
        {"a Ctrl-Z at the end", "H.W.L\x1A", K::control_byte, 5},
        {"an escape inside", sj("杭") + "\x1B" + sj("頭"), K::control_byte, 2},
        {"a tab", "A\tB", K::control_byte, 1},
        {"a carriage return", "AB\r", K::control_byte, 2},
        {"DEL", "\x7F", K::control_byte, 0},
        {"a NUL", std::string("A\0", 2), K::control_byte, 1},
        // A lead byte before a byte that cannot end its character is the first fault.
        {"a lead byte before a control byte", std::string("\x81\x1A", 2), K::lone_lead_byte, 0},
        {"a lead byte before DEL", "\x81\x7F", K::lone_lead_byte, 0},
        {"a lead byte at the end", sj("業務") + "\x88", K::lone_lead_byte, 4},
        {"a lead byte before a blank", "AB\xE0 C", K::lone_lead_byte, 2},
        {"a lead byte before a digit", "\x9F" "1", K::lone_lead_byte, 0},
        {"a lead byte before 0xFD", "\xFC\xFD", K::lone_lead_byte, 0},
        {"a lead byte alone", "\x81", K::lone_lead_byte, 0},
        {"trail bytes at both ends of their range", "\x81\x40\x81\x7E\x81\x80\x81\xFC", K::none, std::string_view::npos},
        {"a trail byte 0x5C", sj("表ソ十"), K::none, std::string_view::npos},
        {"a lead byte as a second byte", "\x81\x81\x81", K::lone_lead_byte, 2},
        {"a pair cp932 gives no character", sj("杭") + "\x85\x40", K::not_cp932, 2},
        {"half-width kana are single bytes", sj("ｶｰﾃﾝ"), K::none, std::string_view::npos},
        {"text alone", sj("表ソ十 ｶｰﾃﾝ ~ ～"), K::none, std::string_view::npos},
        {"nothing", "", K::none, std::string_view::npos},
    };
    for (const auto& c : cases) {
        const TextFault f = text_fault(c.text);
        EXPECT_EQ(f.kind, c.kind) << c.what;
        EXPECT_EQ(f.at, c.at) << c.what;
        EXPECT_EQ(static_cast<bool>(f), c.kind != K::none) << c.what;
    }
    EXPECT_STREQ(text_fault("A\t").words(), "制御文字があります");
    EXPECT_STREQ(text_fault("A\x81").words(), "２バイト目の欠けた文字があります");
    EXPECT_STREQ(text_fault("\x85\x40").words(), "文字にならないバイトがあります");
    EXPECT_STREQ(text_fault("A").words(), "");
}
