// A remembered listing of the folders a batch program writes, for the case-insensitive name
// look-ups of files.h.
//
// Creating a file under a name that may exist in another case means reading the whole folder
// first; the report generator creates some 300 files in a folder that ends with 350, and listing
// the folder for each cost more than everything else it does. While a batch program runs, it
// alone writes its run folder (the front end waits for it, and the programs of a run follow one
// another), so the listing read once stays true if the program's own creations and removals are
// entered in it. WinMain turns the memory on for the program's run; everywhere else (the front
// end, the tests that call a program's routines themselves) every look-up reads the folder.
//
// Only the answer "no such name in any case" before a creation is taken from memory alone; a name
// found in memory is checked on the disk, and a look-up for reading that finds nothing reads the
// folder again, so a file that came in some other way is still found.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dir_listing {

// Turns the memory on or off (off forgets every listing).
void remember(bool on);
bool remembering();

enum class Found { none, one, unsure };
// Looks name up, without regard to case, in the remembered listing of dir (read now when there
// is none). one: entry holds the entry's name; unsure: more than one entry matches, or the
// folder cannot be read (the caller reads the folder itself).
Found lookup(const std::filesystem::path& dir, std::string_view name, std::string& entry);

// The program created, or removed, the entry of dir.
void added(const std::filesystem::path& dir, std::string_view entry);
void removed(const std::filesystem::path& dir, std::string_view entry);
// The listing of dir is no longer to be trusted.
void forget(const std::filesystem::path& dir);

}  // namespace dir_listing
