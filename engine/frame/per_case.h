// per_case: one record per load case, absent (null) where the case has none of that kind.
#pragma once

#include "gaibu.h"

#include <array>
#include <memory>

template <class T>
using per_case = std::array<std::unique_ptr<T>, kCaseRoom>;
