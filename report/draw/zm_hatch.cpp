#include "zm_hatch.h"

#include <cmath>

std::vector<Stroke> zm_hatch_strokes(double x, double y) {
    const double t = std::atan(0.4), st = std::sin(t), ct = std::cos(t), e = 60 * st;
    std::vector<Stroke> s;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) s.push_back({{x + 100 * r + 20 * k, y}, {x + 100 * r + 20 * k - 20, y + 50}});
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k)
            s.push_back({{x + 100 * r + 40 - 10 * k * st, y + 10 * k * ct},
                         {x + 100 * r + 100 - (10 * k + e) * st, y + (10 * k + e) * ct}});
    return s;
}
