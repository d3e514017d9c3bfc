// The files each batch program writes in its run folder, and the removal of an earlier run's.
//
// A run folder keeps the files of the last run only. Each batch program owns its outputs: before
// it writes, it removes every file of the folder that is its own, so that a section list or a
// result file an earlier, larger case left behind is never read or printed with this run's.
// The front end removes the outputs of all three before a run starts, by the same lists.
//
// Names match the patterns without regard to case; "*" stands for any run of characters and
// "?" for one. A name matched by the lists of several programs belongs to the first of them in
// the order check list, engine, report: the report's "*.PDT" leaves the check list's
// CW_30CHK.PDT, written earlier in the same run, to the check-list program.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace run_outputs {

enum class Program { checklist, engine, report };  // MVQIOCHK, KOBU, MVQKEEKA

// The name patterns of the program's outputs.
std::span<const char* const> patterns(Program p);

// Whether name matches pattern, without regard to ASCII case.
bool matches(std::string_view pattern, std::string_view name);

// The program whose output name is, if any.
std::optional<Program> owner(std::string_view name);

// Removes every entry of dir that belongs to p. Returns the name of the first entry that cannot
// be removed (a folder of that name is never removed), nullopt when all went.
std::optional<std::string> remove_old(const std::filesystem::path& dir, Program p);

// remove_old for a batch program: an entry that stays is a fatal error naming it.
void remove_old_or_exit(const std::filesystem::path& dir, Program p);

}  // namespace run_outputs
