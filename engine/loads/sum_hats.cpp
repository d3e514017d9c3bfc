// sum_hats: a straight segment of a pressure profile is two triangles, one with the full upper
// pressure and its centroid a third of the way down, one with the full lower pressure and its
// centroid a third of the way up; a constant pressure gives two equal triangles.
#include "sum_hats.h"

#include "numeric.h"

void sum_hats(int flag, int n, const std::vector<std::array<double, 2>>& z,
              const std::vector<std::array<double, 2>>& p, std::vector<std::array<double, 2>>& f,
              std::vector<std::array<double, 2>>& y, std::vector<std::array<double, 2>>& m,
              double& total_m, double& total_f) {
    auto keep = [flag](double v) { return flag == 1 ? rnd_dec(v, 3) : v; };
    total_m = 0.0;
    total_f = 0.0;
    for (int i = 0; i < n; ++i) {
        const double za = z[i][0];
        const double zb = z[i][1];
        const double l = za - zb;
        f[i][0] = keep(l * p[i][0] * 0.5);
        y[i][0] = keep(za - l / 3.0);
        m[i][0] = keep(f[i][0] * y[i][0]);
        f[i][1] = keep(l * p[i][1] * 0.5);
        y[i][1] = keep(zb + l / 3.0);
        m[i][1] = keep(f[i][1] * y[i][1]);
        total_m += m[i][0] + m[i][1];
        total_f += f[i][0] + f[i][1];
    }
}
