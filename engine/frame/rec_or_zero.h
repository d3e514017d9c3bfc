// rec_or_zero: a record that may be absent, read as a zero record where it is (a case, tide
// level or pile without that record prints zeros in the result files).
#pragma once

#include <memory>

template <class T>
const T& rec_or_zero(const std::unique_ptr<T>& p) {
    static const T none{};
    return p ? *p : none;
}
