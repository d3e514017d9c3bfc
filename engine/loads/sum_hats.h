// sum_hats: forces, centroid heights and moments of a pressure profile about the superstructure
// bottom, each straight segment taken as two triangles.
#pragma once

#include <array>
#include <vector>

// For segments 0 to n - 1 of z/p fills f, y and m (upper-end triangle first); adds the stored
// values into total_m and total_f (cleared first). flag 1 rounds every stored value to
// 3 decimals and the moments use the rounded force and arm; flag 0 rounds nothing.
void sum_hats(int flag, int n, const std::vector<std::array<double, 2>>& z,
              const std::vector<std::array<double, 2>>& p, std::vector<std::array<double, 2>>& f,
              std::vector<std::array<double, 2>>& y, std::vector<std::array<double, 2>>& m,
              double& total_m, double& total_f);
