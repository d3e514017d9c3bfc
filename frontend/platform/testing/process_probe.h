// What the process tests ask of the system about a process they did not start themselves (a
// helper that a stand-in program forked).
#pragma once

#include <sys/types.h>

namespace vbui::probe {

// Whether the process runs; a zombie waiting for its parent to collect it has ended.
bool processAlive(pid_t pid);

}  // namespace vbui::probe
