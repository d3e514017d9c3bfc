// Whole-number fields of the calculation input file: which tokens are whole numbers, and the
// refusal of a value outside its field.
#include "cal_fields.h"
#include "cp932.h"

#include <gtest/gtest.h>

#include <optional>

TEST(CalWhole, TokensThatAreWholeNumbers) {
    struct Case { const char* tok; std::optional<int> want; };
    const Case cases[] = {
        {"2", 2}, {"-1", -1}, {"+3", 3}, {"007", 7},
        {"1.000", 1}, {"-2.0", -2}, {"0.000", 0},   // the front end's form of two switches
        {"-", 0},                                   // the file's way of writing 0
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"00000000000000000012", 12},
        // an exponent is no whole number, however it would convert
        {"5e1", std::nullopt}, {"1e9", std::nullopt}, {"2E0", std::nullopt}, {"1.000e2", std::nullopt},
        // fractions, and points without the digits or zeros of the front end's form
        {"1.5", std::nullopt}, {"1.0001", std::nullopt}, {"1.", std::nullopt}, {".000", std::nullopt},
        {"-.0", std::nullopt}, {"1.0.0", std::nullopt},
        {"", std::nullopt}, {"+", std::nullopt}, {"--1", std::nullopt}, {"1x", std::nullopt},
        {"0x10", std::nullopt}, {" 1", std::nullopt}, {"1,000", std::nullopt},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(cal_whole(c.tok), c.want) << "[" << c.tok << "]";
}

TEST(CalWhole, RefusalsNameTheItemByKind) {
    struct Case { const CalWhole& f; const char* tok; const char* fault; int value; };
    const Case cases[] = {
        {cal_field::kPileType, "2", "", 2},
        {cal_field::kPileType, "1.000", "", 1},
        {cal_field::kPileType, "1e9", "杭タイプの値[1e9]が整数ではありません", 0},
        {cal_field::kPileType, "3", "杭タイプの値 3 は使えません", 0},
        {cal_field::kPileType, "-", "杭タイプの値 0 は使えません", 0},
        {cal_field::kTroughCheck, "-1", "引き波SWの値 -1 は使えません", 0},
        {cal_field::kCurtainCorrosion, "0", "", 0},
        {cal_field::kOutlinePoints, "50", "", 50},
        {cal_field::kOutlinePoints, "51", "上部工の点の数 51 が上限 50 を超えています", 0},
        {cal_field::kOutlinePoints, "-1", "上部工の点の数 -1 が不正です", 0},
        {cal_field::kSoilLayers[1], "16", "土質常数（後杭側）の層の数 16 が上限 15 を超えています", 0},
        {cal_field::kNValue, "1000", "", 1000},
        {cal_field::kNValue, "1001", "Ｎ値の値 1001 が範囲 0 ～ 1000 の外です", 0},
        {cal_field::kNValue, "12.5", "Ｎ値の値[12.5]が整数ではありません", 0},
        {cal_field::kServiceLife, "5e1", "耐用年数の値[5e1]が整数ではありません", 0},
        {cal_field::kFatigueBreakingUnread, "0", "", 0},
        {cal_field::kFatigueBreaking, "0", "砕波影響の値 0 は使えません", 0},
        {cal_field::kOccurrences, "0", "", 0},
        {cal_field::kOccurrences, "-20", "疲労検討の波の回数の値 -20 が範囲 0 ～ 9999999 の外です", 0},
    };
    for (const Case& c : cases) {
        int v = -99;
        EXPECT_EQ(cal_whole_fault(c.f, c.tok, v), sj(c.fault)) << c.tok;
        if (*c.fault == '\0') {
            EXPECT_EQ(v, c.value) << c.tok;
        }
    }
}
