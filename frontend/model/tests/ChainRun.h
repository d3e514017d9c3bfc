// The calculation input of a project run through the real check list and calculation in a
// temporary folder, as the front end's run does: the first program ending otherwise than with 0
// stops the chain, and its result is returned.
#pragma once

#include "ProjectData.h"

#include "testing.h"

namespace qpx_test_models {

qpx_test::RunResult RunChain(const qpx::ProjectData& d);

}  // namespace qpx_test_models
