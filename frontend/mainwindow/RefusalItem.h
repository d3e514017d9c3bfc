// Where a field of the model is shown: the box, the option, the list or the grid cell that a
// refusal of the calculation hands the cursor to.
#pragma once

#include "ProjectData.h"
#include "UiPort.h"

#include <optional>

namespace qpx {

// The control of the pages that shows field (an address inside d); nullopt for a field that no
// page shows (kept in the file only).
std::optional<InputItem> InputItemOfField(ProjectData& d, const void* field);

}  // namespace qpx
