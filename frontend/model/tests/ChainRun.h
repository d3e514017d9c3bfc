// The calculation input of a project run through the real check list and calculation in a
// temporary folder, as the front end's run does: the first program ending otherwise than with 0
// stops the chain, and its result is returned.
#pragma once

#include "ProjectData.h"
#include "UiPort.h"

#include "testing.h"

#include <filesystem>
#include <string>

namespace qpx_test_models {

qpx_test::RunResult RunChain(const qpx::ProjectData& d);

// Writes the calculation input of d and the run's title and time files into dir, as the front
// end's run does before it starts the programs.
void WriteRunFolder(const qpx::ProjectData& d, const std::filesystem::path& dir);

// The front end's check before a run refuses d with the one message text and shows item.
void ExpectCheckRefuses(const qpx::ProjectData& d, const std::string& text, const qpx::InputItem& item);

}  // namespace qpx_test_models
