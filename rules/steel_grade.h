// The steels of the piles: each one's name and the constants of its allowable stresses, which the
// calculation judges by, the report prints (its pages and its template of the allowable-stress
// formulas), the input pages offer and the check list names: one table, so that no program
// restates a steel's name or values.
#pragma once

namespace steel_grade {

// The constants of one steel, N/mm2, as the report prints the allowable-stress formula:
// kst[1] the base allowable stress (tension and bending, and compression up to slenderness
// kst[0]); a straight line kst[4] - (l/r - kst[2]) * kcoef up to kst[3]; knum / (l/r^2 + kst[8])
// above it. kst[5], kst[6] repeat the line's limits and kst[7] is 0, as the results carry them.
struct Consts {
    const char* name;   // as the input pages offer it and every page prints it
    int kst[9];
    double kcoef;
    double knum;
};

constexpr Consts kSkk400{"SKK400", {18, 140, 18, 92, 140, 18, 92, 0, 6700}, 0.82, 1200000.0};
constexpr Consts kSkk490{"SKK490", {16, 185, 16, 79, 185, 16, 79, 0, 5000}, 1.2, 1200000.0};

// The constants of steel code grade (1 SKK400, else SKK490).
constexpr const Consts& consts_of(int grade) { return grade == 1 ? kSkk400 : kSkk490; }

// The name of steel code grade.
constexpr const char* name_of(int grade) { return consts_of(grade).name; }

// The base allowable stress of steel code grade, N/mm2.
constexpr int base_allowable(int grade) { return consts_of(grade).kst[1]; }

}  // namespace steel_grade
