// Asking /proc about a process the tests did not start themselves.
#include "process_probe.h"

#include <fstream>
#include <string>

namespace vbui::probe {

bool processAlive(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    // The state follows the command name in parentheses, which may itself hold blanks.
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

}  // namespace vbui::probe
