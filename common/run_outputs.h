// The files each batch program writes in its run folder, and the removal of an earlier run's.
//
// A run folder keeps the files of the last run only. Each program of the run owns its outputs:
// before it writes, it removes every file of the folder that is its own or belongs to a program
// after it in the run, so that a section list or a result file an earlier, larger case left
// behind is never read or printed with this run's, and a run that stops part way leaves no
// earlier report or drawing to be taken for its own. An earlier program's files stay: the check
// list written earlier in the same run is this run's. The front end removes all of them before a
// run starts, by the same lists. Inputs (TZN_WIN.CAL, CAL_DATA, TIMEDATE, MVQPLT.DAT,
// DXF_CONV.TMP) are nobody's output.
//
// Names match the patterns without regard to case; "*" stands for any run of characters and
// "?" for one. A name matched by the lists of several programs belongs to the first of them in
// the run's order: the report's "*.PDT" leaves the check list's CW_30CHK.PDT to the check-list
// program, so that no later program removes it.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace run_outputs {

// The programs that write in the run folder, in the order of a run. MVQPRN, which runs between
// the engine and the report, writes nothing there.
enum class Program { checklist, engine, report, drawing };  // MVQIOCHK, KOBU, MVQKEEKA, VEXDRAW

// The name patterns of the program's outputs.
std::span<const char* const> patterns(Program p);

// Whether name matches pattern, without regard to ASCII case.
bool matches(std::string_view pattern, std::string_view name);

// The program whose output name is, if any.
std::optional<Program> owner(std::string_view name);

// Removes every entry of dir that belongs to p or to a program after it in the run. Returns the
// name of the first entry that cannot be removed (a folder of that name is never removed),
// nullopt when all went.
std::optional<std::string> remove_old(const std::filesystem::path& dir, Program p);

// remove_old for a batch program: an entry that stays is a fatal error naming it.
void remove_old_or_exit(const std::filesystem::path& dir, Program p);

}  // namespace run_outputs
