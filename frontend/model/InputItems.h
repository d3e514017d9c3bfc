// Where a field of the model is shown: the box, the option, the list or the grid cell of the
// pages. One look-up for every refusal, the check before a run and the calculation's alike, so
// that a refusal hands the cursor to the box the user types the value in.
#pragma once

#include "ProjectData.h"
#include "UiPort.h"

#include <optional>
#include <string>

namespace qpx {

// The control of the pages that shows field (an address inside d) under the wave formula of d:
// the wave grids' columns follow the formula. nullopt for a field that no page shows under it.
std::optional<InputItem> InputItemOfField(const ProjectData& d, const void* field);
// The same under the wave formula code `formula` (1 Goda, any other Kuroda/Hiroi).
std::optional<InputItem> InputItemOfField(const ProjectData& d, const void* field, int formula);

// The button of the option group that shows field (an address inside d) for code: the button a
// user presses to choose it. nullopt when no option group shows field or none stands for code.
std::optional<InputItem> InputItemOfCode(const ProjectData& d, const void* field, int code);

// The choice under which the box of field (an address inside d) takes input, where the design's
// own choices leave it without one: a wave column of the other formula, a limit-state input of an
// allowable-stress design, a plate dimension the plate type derives or does without. Its name as
// the pages name it ("合田式", "限界状態設計法", "形状 type-2") and the button that chooses it.
// nullopt when the box takes input as the design stands, or when no page shows field.
struct ChoiceRec {
    std::string name;
    InputItem button;
};
std::optional<ChoiceRec> ChoiceShowing(const ProjectData& d, const void* field);

// Whether field (an address inside d) is a text that its box holds as a name the calculation
// input carries (see pages::Binding::word).
bool NameField(const ProjectData& d, const void* field);

}  // namespace qpx
