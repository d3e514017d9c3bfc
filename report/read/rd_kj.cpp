#include "rd_kj.h"

#include "result_in.h"

#include <string>

std::vector<KjCombination> rd_kjmaxab(const std::filesystem::path& dir, const char* name) {
    ResultIn f(dir, name);
    std::vector<KjCombination> lines;
    while (f.try_next()) {
        // A blank line holds no combination (it would read as one of zeros at level 0).
        if (f.whole().find_first_not_of(" \t\r") == std::string::npos) continue;
        KjCombination k;
        k.a = f.sw({0, 1, 2, 3});
        k.b = f.sw({0, 1});
        k.c = f.sw({0, 1});
        k.d = f.sw({0, 1, 2});
        for (double& v : k.v) v = f.d();
        lines.push_back(k);
    }
    return lines;
}

KjDesign rd_kjmax(const std::filesystem::path& dir) {
    ResultIn f(dir, "KJ_MAX.DAT");
    KjDesign d{};
    for (auto& line : d) {
        f.next();
        for (double& v : line) v = f.d();
    }
    f.finish();
    return d;
}
