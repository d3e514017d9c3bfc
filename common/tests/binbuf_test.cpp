// Binary records: little-endian fields at their offsets; a read past the end names the file.
#include "binbuf.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

TEST(BinBuf, LittleEndianFieldsAtOffsets) {
    BinWriter w;
    w.i32(-2);
    w.f64(1.5);
    w.zeros(4);
    // 4 + 8 + 4 bytes: the double follows the int at offset 4 with no padding.
    ASSERT_EQ(w.size(), 16u);
    EXPECT_EQ(w.data().substr(0, 4), std::string("\xFE\xFF\xFF\xFF", 4));
    // 1.5 is 0x3FF8000000000000, low byte first. The explicit length keeps the leading NULs in the
    // string.
    EXPECT_EQ(w.data().substr(4, 8), std::string("\x00\x00\x00\x00\x00\x00\xF8\x3F", 8));
    BinReader r(w.data(), "CW_SIYOU.SIK");
    EXPECT_EQ(r.i32(0), -2);
    EXPECT_EQ(r.f64(4), 1.5);
    EXPECT_EQ(r.i32(12), 0);
}

TEST(BinBuf, ReadPastTheEndNamesTheFile) {
    BinWriter w;
    w.i32(1);
    BinReader r(w.data(), "CW_SIYOU.SIK");
    EXPECT_EQ(qpx_test::fatal_message([&] { r.f64(0); }), sj("ファイル(CW_SIYOU.SIK)が短すぎます。"));
    // Four bytes are there, but an int at offset 1 needs bytes 1 to 4, one too many.
    EXPECT_EQ(qpx_test::fatal_message([&] { r.i32(1); }), sj("ファイル(CW_SIYOU.SIK)が短すぎます。"));
}
