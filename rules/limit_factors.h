// Which partial factors of the limit-state method a design may leave at 0, and which it must
// keep positive. The front end's input checks and the engine's reader both hold the factors to
// this one table, so that a case the front end lets through is never refused by the engine.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace limit_factors {

// The states a factor row has a value for: 0 ultimate at wave time, 1 ultimate at seismic time,
// 2 serviceability, 3 fatigue. A material factor has no seismic value.
constexpr int kStates = 4;

struct Row {
    const char* name;        // UTF-8, as the refusals name it
    bool material;           // a material factor (no value at seismic time)
    bool read[kStates];      // the states in which the calculation reads the row's factor
};

// The ten rows in the order of the file and of the page: the concrete and the steel material
// factors, the five load-factor rows (dead weight, wave pressure, seismic force, other forces at
// wave time and at seismic time), the two member-factor rows and the structure factors.
// seismic: some tide level is studied at seismic time; other_wave / other_seismic: other
// forces are given for wave time / seismic time; fatigue: fatigue wave ranks are given.
std::array<Row, 10> rows(bool seismic, bool other_wave, bool other_seismic, bool fatigue);

// The largest partial factor the calculation takes. The standards' factors lie between 1.0 and
// 1.3 (a load that does not act has 0); three times a load, or a third of a strength, is no
// design any standard gives, and a factor far beyond it divides a strength down to 0 at the
// decimal the design strengths are rounded to.
constexpr double kMaxFactor = 3.0;

// The refusal of v as the value of row r in state s, as the text after the row's name
// ("が 0 以下です", "が 3 を超えています"); nullptr when v is sound. A factor the calculation
// reads is positive and at most kMaxFactor; one it never reads is not judged (the template holds
// 0 for loads that do not act).
const char* fault(const Row& r, int s, double v);

// The value a material row holds for state s (ultimate, serviceability, fatigue, in that
// order), or -1 for the seismic state, which has none.
constexpr int kMaterialValue[kStates] = {0, -1, 1, 2};

// The first refusal of the ten rows, row by row and state by state: the row it stands at and the
// text after the row's name. value(k, s) gives row k's value in state s; it is not asked for a
// material row's seismic state.
struct RowFault {
    int row;
    const char* text;
};
template <class ValueOf>
std::optional<RowFault> first_fault(const std::array<Row, 10>& rows, ValueOf value) {
    for (int k = 0; k < 10; ++k) {
        const Row& r = rows[static_cast<std::size_t>(k)];
        for (int s = 0; s < kStates; ++s) {
            if (r.material && kMaterialValue[s] < 0) continue;
            if (const char* f = fault(r, s, value(k, s))) return RowFault{k, f};
        }
    }
    return std::nullopt;
}

}  // namespace limit_factors
