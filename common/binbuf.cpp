// Little-endian int32 and double fields.
#include "binbuf.h"

#include "cp932.h"
#include "winmain.h"

#include <cstring>

void BinWriter::i32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    // Shifting the unsigned value puts the lowest byte first on any machine: 258 is written as 02
    // 01 00 00.
    for (int k = 0; k < 4; ++k) buf_ += static_cast<char>((u >> (8 * k)) & 0xFF);
}

void BinWriter::f64(double v) {
    std::uint64_t u;
    // Copies the bit pattern without conversion, so the sign of -0.0 survives.
    std::memcpy(&u, &v, sizeof u);
    for (int k = 0; k < 8; ++k) buf_ += static_cast<char>((u >> (8 * k)) & 0xFF);
}

void BinReader::need(std::size_t offset, std::size_t n) const {
    // Subtracting only after the offset check keeps the unsigned arithmetic from wrapping: with 10
    // bytes, offset 8 and n 4, 2 < 4 ends the run.
    if (offset > data_.size() || data_.size() - offset < n)
        err_exit(sj("ファイル(") + name_ + sj(")が短すぎます。"));
}

std::int32_t BinReader::i32(std::size_t offset) const {
    need(offset, 4);
    std::uint32_t u = 0;
    // Without the unsigned char cast, a byte such as 0x80 could sign-extend and set every higher
    // bit.
    for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(data_[offset + k])) << (8 * k);
    return static_cast<std::int32_t>(u);
}

double BinReader::f64(std::size_t offset) const {
    need(offset, 8);
    std::uint64_t u = 0;
    for (int k = 0; k < 8; ++k) u |= static_cast<std::uint64_t>(static_cast<unsigned char>(data_[offset + k])) << (8 * k);
    double v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}
