// The case-insensitive look-ups while a batch program owns its run folder: the folder's listing is
// read once, the program's own creations and removals are entered in it, and a file that came in
// some other way is still found for reading.
#include "dir_listing.h"
#include "files.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qpx_test;

namespace {

// The memory on for one test, as WinMain turns it on for a program's run.
struct Remembering {
    Remembering() { dir_listing::remember(true); }
    ~Remembering() { dir_listing::remember(false); }
};

}  // namespace

TEST(DirListing, OwnCreationsAndRemovalsAreMatchedWithoutRegardToCase) {
    TempDir dir;
    dir.write("cwall.sik", "old");
    const Remembering on;
    // Created under another spelling: the existing entry is reused.
    {
        TextWriter w(dir.path(), "CWALL.SIK");
        w.line("new");
    }
    EXPECT_EQ(dir.read("cwall.sik"), "new\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "CWALL.SIK"));
    // A file the program created after the listing was read is found under any spelling, and
    // written again under its first spelling.
    {
        TextWriter w(dir.path(), "Kuihan.sik");
        w.line("1");
    }
    EXPECT_EQ(find_ci(dir.path(), "KUIHAN.SIK")->filename(), "Kuihan.sik");
    {
        TextWriter w(dir.path(), "kuihan.SIK");
        w.line("2");
    }
    EXPECT_EQ(dir.read("Kuihan.sik"), "2\r\n");
    // Removed, it is gone for every look-up; created again, under the new spelling.
    EXPECT_TRUE(remove_ci(dir.path(), "KUIHAN.SIK"));
    EXPECT_FALSE(exists_ci(dir.path(), "kuihan.sik"));
    EXPECT_FALSE(remove_ci(dir.path(), "kuihan.sik"));
    {
        TextWriter w(dir.path(), "KUIHAN.SIK");
        w.line("3");
    }
    EXPECT_EQ(find_ci(dir.path(), "kuihan.sik")->filename(), "KUIHAN.SIK");
    // The same folder under another path ("." style spellings) shares the listing.
    EXPECT_EQ(find_ci(dir.path() / ".", "Cwall.Sik")->filename(), "cwall.sik");
}

TEST(DirListing, AFileThatCameInAnotherWayIsStillFoundForReading) {
    TempDir dir;
    const Remembering on;
    EXPECT_FALSE(exists_ci(dir.path(), "a.dat"));   // the listing is read now
    dir.write("CAL_DATA", "x\r\n");
    dir.write("Tzn_Win.Cal", "y\r\n");
    EXPECT_TRUE(exists_ci(dir.path(), "CAL_DATA"));
    EXPECT_EQ(find_ci(dir.path(), "TZN_WIN.CAL")->filename(), "Tzn_Win.Cal");
    // One removed behind the program's back: not found, and not created twice over.
    std::filesystem::remove(dir / "Tzn_Win.Cal");
    EXPECT_FALSE(exists_ci(dir.path(), "tzn_win.cal"));
    {
        TextWriter w(dir.path(), "TZN_WIN.CAL");
        w.line("z");
    }
    EXPECT_EQ(dir.read("TZN_WIN.CAL"), "z\r\n");
}

TEST(DirListing, TwoEntriesDifferingOnlyInCaseAreLeftToTheFolder) {
    TempDir dir;
    dir.write("a.txt", "lower");
    dir.write("A.TXT", "upper");
    const Remembering on;
    // An exact spelling wins; another one finds one of the two, as without the memory.
    EXPECT_EQ(find_ci(dir.path(), "A.TXT")->filename(), "A.TXT");
    const std::string other = find_ci(dir.path(), "a.Txt")->filename().string();
    EXPECT_TRUE(other == "a.txt" || other == "A.TXT") << other;
}
