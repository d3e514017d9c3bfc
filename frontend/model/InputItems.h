// Where a field of the model is shown: the box, the option, the list or the grid cell of the
// pages. One look-up for every refusal, the check before a run and the calculation's alike, so
// that a refusal hands the cursor to the box the user types the value in.
#pragma once

#include "ProjectData.h"
#include "UiPort.h"

#include <optional>

namespace qpx {

// The control of the pages that shows field (an address inside d) under the wave formula of d:
// the wave grids' columns follow the formula. nullopt for a field that no page shows under it.
std::optional<InputItem> InputItemOfField(const ProjectData& d, const void* field);
// The same under the wave formula code `formula` (1 Goda, any other Kuroda/Hiroi).
std::optional<InputItem> InputItemOfField(const ProjectData& d, const void* field, int formula);

// Whether field (an address inside d) is a text that its box holds as a name the calculation
// input carries (see pages::Binding::word).
bool NameField(const ProjectData& d, const void* field);

}  // namespace qpx
