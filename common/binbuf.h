// Little-endian binary records at fixed offsets (int32 and double), for the engine's binary
// check files and their readers. The layout is the file's, whatever the machine's byte order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class BinWriter {
public:
    void i32(std::int32_t v);
    void f64(double v);
    void bytes(std::string_view b) { buf_ += b; }
    void zeros(std::size_t n) { buf_.append(n, '\0'); }
    const std::string& data() const { return buf_; }
    std::size_t size() const { return buf_.size(); }

private:
    std::string buf_;
};

// Reads fields at offsets of a buffer; a read past the end is fatal (err_exit) with the name
// given at construction, so a short file is reported instead of read as garbage.
class BinReader {
public:
    BinReader(std::string_view data, std::string name) : data_(data), name_(std::move(name)) {}
    std::int32_t i32(std::size_t offset) const;
    double f64(std::size_t offset) const;
    std::size_t size() const { return data_.size(); }

private:
    void need(std::size_t offset, std::size_t n) const;
    std::string_view data_;
    std::string name_;
};
