// Walking the data lines of the engine's result files by the counts they carry.
#include "result_reader.h"

#include "result_fixture.h"

#include <cstdlib>
#include <sstream>

namespace result_reader {

namespace {

// A forward-only cursor over the data lines. Running past the end is remembered in ok_ and never
// undone, so the walks need no checks of their own: they go on with empty lines and the result
// reports the shortfall.
class Lines {
public:
    explicit Lines(const std::string& text) : d_(result_fixture::data_lines(text)) {}
    // The next data line ("" and incomplete past the end).
    std::string next() {
        if (at_ >= d_.size()) {
            ok_ = false;
            return "";
        }
        return d_[at_++];
    }
    void skip(long n) {
        for (long i = 0; i < n; ++i) next();
    }
    // Field k (from 0) of the next line as a whole number.
    long count(int k = 0) { return field(next(), k); }
    // Fields are split at white space. An empty line gives 0, so a count read past the end skips
    // nothing and ends its loop.
    static long field(const std::string& line, int k) {
        std::istringstream in(line);
        std::string w;
        for (int i = 0; i <= k; ++i) in >> w;
        return std::atol(w.c_str());
    }
    // next() stops at_ at the size, so the range of leftover lines is valid even after an early
    // end.
    Walk done() const { return {ok_, std::vector<std::string>(d_.begin() + static_cast<long>(at_), d_.end())}; }

private:
    std::vector<std::string> d_;
    size_t at_ = 0;
    bool ok_ = true;
};

// A self-weight block: count, two lines per piece, totals, division lines.
void weight_block(Lines& l) {
    // With 3 pieces this passes 2 * 3 + 1 = 7 lines before the second count is read.
    const long n = l.count();
    l.skip(2 * n + 1);
    l.skip(l.count());
}

}  // namespace

Walk walk_cwall(const std::string& text) {
    Lines l(text);
    l.skip(11);
    l.skip(1);                      // curtain-wall kind
    l.skip(l.count());              // outline
    l.skip(2);                      // piles
    for (int s = 0; s < 2; ++s) l.skip(l.count());
    // Kept because the two per-wave loops further down repeat by this count, as the water-pressure
    // lines do by jisin.
    const long nami = l.count();
    l.skip(nami);
    const long jisin = l.count();
    l.skip(jisin + 2);
    for (long i = 0; i < nami; ++i) {
        l.skip(l.count());
        const long formula = l.count();
        // One line follows for every formula, plus its own extra: 5 lines in all for formula 1, 3
        // for 2, 2 for 3 and 1 for any other value.
        l.skip(1 + (formula == 1 ? 4 : formula == 2 ? 2 : formula == 3 ? 1 : 0));
    }
    for (long i = 0; i < nami; ++i) {
        l.skip(1);
        const long n = l.count();
        l.skip(n + 1);
    }
    l.skip(3 * l.count());          // uplift
    l.skip(4 * jisin);              // dynamic water pressure
    weight_block(l);
    const long frk = l.count();
    for (long i = 0; i < frk; ++i) {
        l.skip(1);
        weight_block(l);
    }
    l.skip(1);                      // curtain-wall dimensions
    l.skip(4 * l.count());
    const long gai = l.count();
    // The count line is consumed before the skip, which then passes that many lines and two more.
    for (long i = 0; i < gai; ++i) l.skip(l.count() + 2);
    l.skip(1);
    for (int s = 0; s < 2; ++s) {
        l.skip(1);
        l.skip(l.count());
    }
    l.skip(3);
    return l.done();
}

Walk walk_kuihan(const std::string& text) {
    Lines l(text);
    l.skip(11);
    std::string head = l.next();
    // Both counts stand on one line, so it is kept and split here; count() would consume a line
    // for each.
    const long cases = Lines::field(head, 0), piles = Lines::field(head, 1);
    l.skip(1 + piles);
    for (long p = 0; p < piles; ++p) l.skip(l.count());
    for (long c = 0; c < cases; ++c) {
        l.skip(4);
        for (long p = 0; p < piles; ++p) l.skip(l.count());
        // For 2 piles this is 2 + 1 + 4 + 1 = 8 lines.
        l.skip(piles + 1 + 2 * piles + 1);
        for (long p = 0; p < piles; ++p) l.skip(l.count(1) + 2);
    }
    // Fixed by the pile number alone: 23 lines per case for 2 piles.
    for (long c = 0; c < cases; ++c) l.skip(2 + 5 * piles + 1 + 5 * piles);
    for (long c = 0; c < cases; ++c) {
        l.skip(2);
        for (long p = 0; p < piles; ++p) l.skip(l.count(2) + 7);
    }
    // A zero here means that no closing pile blocks follow; otherwise there is one per pile, sized
    // by the third field of its first line.
    if (l.count() != 0)
        for (long p = 0; p < piles; ++p) l.skip(l.count(2) + 7);
    return l.done();
}

Walk walk_kuihan2(const std::string& text) {
    Lines l(text);
    const std::string head = l.next();
    const long cases = Lines::field(head, 1), s0 = Lines::field(head, 3), s1 = Lines::field(head, 4);
    // The head line sizes the whole file: 3 cases with 4 and 5 in the last two fields make 3 * 9 *
    // 5 = 135 lines.
    l.skip(cases * (s0 + s1) * 5);
    return l.done();
}

Walk walk_cwall2(const std::string& text, int sekkei_sw, int enso_sw) {
    Lines l(text);
    l.skip(11 + 2);
    // The layout depends on switches that the walk takes from the caller, so they must match the
    // run that wrote the file. Method 0 has 11 lines per counted item; the other has a fixed
    // length, one line longer when enso_sw is 2.
    if (sekkei_sw == 0) {
        const long n = l.count();
        l.skip(n * (1 + 2 * 5));
        l.skip(4);
    } else {
        l.skip(2 * 2 * 12);
        l.skip(19 + (enso_sw == 2 ? 1 : 0));
    }
    return l.done();
}

}  // namespace result_reader
