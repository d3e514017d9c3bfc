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
#include <vector>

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

// Whether name (any case) is an input of a run: the calculation input, the files the front end
// writes or copies for it, the engine's optional inputs, the converter's order, the data files of
// the program folder and the programs themselves (in a build the run folder is the program
// folder). No program of the run writes over one.
bool is_input(std::string_view name);

// What an removal of old outputs left: the entries that stayed, in name order, or a folder that
// could not be listed (nothing of it removed).
struct Leftovers {
    std::vector<std::string> stayed;
    bool unreadable = false;
    bool none() const { return stayed.empty() && !unreadable; }
};

// Removes every entry of dir that belongs to p or to a program after it in the run, and goes on
// past an entry that cannot be removed (a folder of that name is never removed), so that no
// earlier output that could go stays.
// The folder is listed once; a remembered listing of it (dir_listing.h) is kept true.
Leftovers remove_old(const std::filesystem::path& dir, Program p);

// The entries that stayed, for a message (UTF-8): each in brackets up to three, otherwise the
// first and how many more.
std::string stayed_text(const std::vector<std::string>& stayed);

// remove_old for a batch program: entries that stay are a fatal error naming them, a folder that
// cannot be listed one naming the folder.
void remove_old_or_exit(const std::filesystem::path& dir, Program p);

}  // namespace run_outputs
