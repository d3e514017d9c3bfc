// A mutator that keeps the layout of the programs' text files: it replaces one number of the
// input by a value that tests a range (zero, a sign, a huge or tiny magnitude, a value that fills
// its field, a text that reads as infinity) or by a scaled neighbour of the number, or it copies a
// whole line of the input to the start of another line (more rows than a count says, a file that
// goes on past its layout, and files longer than the longest seed). Byte mutations alone seldom
// get past the first line of a labelled file; half of the mutations are still libFuzzer's own, so
// the layout itself is mutated too.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace {

struct Span {
    size_t at, len;
};

bool number_char(uint8_t c) { return std::isdigit(c) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'; }

// Runs of number characters that begin with a digit, a sign or a point and hold a digit, set off
// by blanks, line ends or the start and end of the input.
std::vector<Span> numbers(const uint8_t* d, size_t n) {
    std::vector<Span> out;
    size_t i = 0;
    while (i < n) {
        if (number_char(d[i]) && (i == 0 || d[i - 1] == ' ' || d[i - 1] == '\n' || d[i - 1] == '\t')) {
            size_t j = i;
            bool digit = false;
            while (j < n && number_char(d[j])) digit |= std::isdigit(d[j++]) != 0;
            if (digit && d[i] != 'e' && d[i] != 'E' && (j == n || d[j] == ' ' || d[j] == '\r' || d[j] == '\n'))
                out.push_back({i, j - i});
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

const char* const kValues[] = {"0",       "0.000",     "-0.000",     "-1",      "1",         "0.0001",  "-",
                               "1e308",   "-1e308",    "1e999",      "1e-308",  "1e9",       "-1e9",    "2147483648",
                               "99999999", "9999999.999", "1000",   "1000.001", "-1000.001", "100.001", "20000.001",
                               "10000001", "1073741824", "3",         "2",       "17",        "50",      "0.5"};

// The starts of the input's lines: 0 and every byte after a line feed.
std::vector<size_t> line_starts(const uint8_t* d, size_t n) {
    std::vector<size_t> out{0};
    for (size_t i = 0; i + 1 < n; ++i)
        if (d[i] == '\n') out.push_back(i + 1);
    return out;
}

// Copies one line (with its line end) to the start of a line of the input, the same or another.
size_t copy_line(uint8_t* data, size_t size, size_t max_size, std::minstd_rand& rng) {
    const std::vector<size_t> starts = line_starts(data, size);
    const size_t k = rng() % starts.size();
    const size_t from = starts[k];
    const size_t len = (k + 1 < starts.size() ? starts[k + 1] : size) - from;
    if (len == 0 || size + len > max_size) return 0;
    const std::string line(reinterpret_cast<const char*>(data) + from, len);
    // Mostly right after itself (a repeated row); else anywhere.
    const size_t to = rng() % 2 == 0 ? from + len : starts[rng() % starts.size()];
    std::memmove(data + to + len, data + to, size - to);
    std::memcpy(data + to, line.data(), len);
    return size + len;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned int seed) {
    std::minstd_rand rng(seed);
    if (rng() % 2 == 0) return LLVMFuzzerMutate(data, size, max_size);
    if (size > 0 && rng() % 4 == 0) {
        if (const size_t n = copy_line(data, size, max_size, rng)) return n;
        return LLVMFuzzerMutate(data, size, max_size);
    }
    const std::vector<Span> nums = numbers(data, size);
    if (nums.empty()) return LLVMFuzzerMutate(data, size, max_size);
    const Span s = nums[rng() % nums.size()];
    std::string v;
    if (rng() % 3 == 0) {
        const double x = std::strtod(std::string(reinterpret_cast<const char*>(data) + s.at, s.len).c_str(), nullptr);
        const double factors[] = {10.0, 0.1, -1.0, 1000.0, 1e-3, 2.0};
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.3f", x * factors[rng() % std::size(factors)]);
        v = buf;
    } else {
        v = kValues[rng() % std::size(kValues)];
    }
    if (size - s.len + v.size() > max_size) return LLVMFuzzerMutate(data, size, max_size);
    std::memmove(data + s.at + v.size(), data + s.at + s.len, size - s.at - s.len);
    std::memcpy(data + s.at, v.data(), v.size());
    return size - s.len + v.size();
}
