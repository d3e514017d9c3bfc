// Small numeric routines the whole engine shares (decimal rounding and the integer power come
// from common): truncation, zero-filling of work areas with a size limit, interpolation that
// refuses a vertical segment, length and direction of a segment, and levels to depths.
#pragma once

#include "rnd_unit.h"   // rnd_dec and ipow, which the front end shares

// Every conversion of a real to a whole number in the engine: x truncated toward zero
// (2.9 -> 2, -2.9 -> -2). A value that is not finite or whose magnitude reaches 2^30 is refused:
// fatal "（item）実数 x を整数にできません", item naming the quantity (UTF-8), at line, the line
// of TZN_WIN.CAL that holds the input the quantity comes from (refuse_item). The margin below
// the range of int keeps a step or a doubling of the result (i + 1, 2 n) inside it.
constexpr double kWholeLimit = 1073741824.0;  // 2^30
int dbl_int(double x, const char* item, int line);

// Largest work area (bytes) the engine clears: 65000 bytes, for instance 8125 doubles.
constexpr int kZeroClrLimit = 65000;

// The size test of zero_clr alone, for work areas that are cleared by value-initialisation:
// fatal "配列の０クリヤールーチンで n が大きすぎる  n=%d" (with a line break) above the limit.
void zero_clr_check(int n);

// Sets n bytes at p to 0 (nothing for n <= 0); fatal as zero_clr_check above the limit.
void zero_clr(void* p, int n);

// y on the straight line through (x1, y1) and (x2, y2) at x; x may lie outside [x1, x2].
// Fatal "一次補間の計算エラー" when |x2 - x1| < 1e-15.
void lin_intp(double x1, double y1, double x2, double y2, double x, double& y);

// Length (m) and direction (radians, in [0, 2 pi)) of the segment from (x1, y1) to (x2, y2);
// both 0 when |dx| + |dy| < 0.00004.
void seg_ang(double x1, double y1, double x2, double y2, double& len, double& ang);

// The depth (m below the reference level gaibu.kijun_lv, downward +) of elevation z; applied to
// a depth it gives the elevation back.
double to_depth(double z);
