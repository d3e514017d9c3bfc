// File access: names without regard to case, CR LF lines, bounded reads, failures named.
#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "testing.h"
#include "winmain.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

using namespace qpx_test;

TEST(Files, NamesMatchWithoutRegardToCase) {
    TempDir dir;
    dir.write("cwall.sik", "x");
    EXPECT_TRUE(exists_ci(dir.path(), "CWALL.SIK"));
    EXPECT_EQ(find_ci(dir.path(), "Cwall.Sik")->filename(), "cwall.sik");
    EXPECT_FALSE(exists_ci(dir.path(), "cwall2.sik"));
    // Creating under another spelling reuses the existing entry.
    TextWriter w(dir.path(), "CWALL.SIK");
    w.line("new");
    w.close();
    EXPECT_EQ(dir.read("cwall.sik"), "new\r\n");
    EXPECT_FALSE(dir.exists("CWALL.SIK"));
    EXPECT_TRUE(remove_ci(dir.path(), "CWALL.sik"));
    EXPECT_FALSE(remove_ci(dir.path(), "CWALL.sik"));
}

TEST(Files, WriterEndsEveryLineWithCrLf) {
    TempDir dir;
    TextWriter w(dir.path(), "out.txt");
    w.printf("%d %s\n", 3, sj("杭").c_str());
    w.put("a\r\nb\n");    // an existing CR LF is not doubled
    w.put("c\r");
    w.put("\n");           // CR and LF in two calls
    w.line("");
    w.close();
    EXPECT_EQ(dir.read("out.txt"), "3 " + sj("杭") + "\r\na\r\nb\r\nc\r\n\r\n");
}

TEST(Files, AppendingWriterKeepsWhatIsThereAndCreatesAMissingFile) {
    TempDir dir;
    TextWriter w;
    ASSERT_TRUE(w.try_append(dir.path(), "log.csv"));
    w.line("one");
    w.close();
    ASSERT_TRUE(w.try_append(dir.path(), "LOG.CSV"));  // the same file, whatever the case
    w.line("two");
    w.close();
    EXPECT_EQ(dir.read("log.csv"), "one\r\ntwo\r\n");
    EXPECT_FALSE(w.try_append(dir.path() / "missing", "log.csv"));
}

TEST(Files, WriterThatCannotCreateNamesTheFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / "sub");
    const std::string msg = fatal_message([&] { TextWriter w(dir.path() / "missing", "cwall.sik"); });
    EXPECT_NE(msg.find("cwall.sik"), std::string::npos) << to_utf8_lossy(msg);
}

TEST(Files, AWriteThatDoesNotReachTheDiskIsFatalAndNamesTheFile) {
    // /dev/full takes the open and refuses every write, as a full disk does.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::string want = sj("ファイル(full)に書き込めません。");
    EXPECT_EQ(fatal_message([] {
                  TextWriter w("/dev", "full");
                  w.line(std::string(100000, 'x'));
                  w.close();
              }),
              want);
    // A writer that ends its life still open reports it the same way.
    EXPECT_EQ(fatal_message([] {
                  TextWriter w("/dev", "full");
                  w.line("x");
              }),
              want);
    // While another fatal error unwinds, that error is the one that comes out.
    EXPECT_EQ(fatal_message([] {
                  TextWriter w("/dev", "full");
                  w.line("x");
                  err_exit("first");
              }),
              "first");
}

TEST(Files, ReaderTakesWholeLinesWithEitherLineEnd) {
    TempDir dir;
    const std::string longline(300, 'x');
    dir.write("in.txt", "a\r\nb\n\r\n" + longline + "\nlast");
    LineReader r(dir.path(), "IN.TXT");
    std::string line;
    ASSERT_TRUE(r.next(line)); EXPECT_EQ(line, "a");
    ASSERT_TRUE(r.next(line)); EXPECT_EQ(line, "b");
    ASSERT_TRUE(r.next(line)); EXPECT_EQ(line, "");
    ASSERT_TRUE(r.next(line)); EXPECT_EQ(line, longline);
    ASSERT_TRUE(r.next(line)); EXPECT_EQ(line, "last");   // no line end at the end
    EXPECT_FALSE(r.next(line));
    EXPECT_EQ(line, "last");
    EXPECT_EQ(r.line_no(), 5);
}

// A reader of a file another program wrote refuses a last line without its line end (a file
// cut part way) before it is taken, naming its line: ended by LF or CR LF it is whole, a CR alone
// at the end is a cut between the two, and a whole file is never refused.
TEST(Files, ReaderRefusesALastLineWithoutItsLineEndWhenAsked) {
    const struct {
        const char* what;
        std::string bytes;
        int refused;   // the line refused, 0 for none
    } cases[] = {
        {"whole, CR LF", "3.0\r\n2.5\r\n", 0},
        {"whole, LF", "3.0\n2.5\n", 0},
        {"whole, a blank last line", "3.0\r\n2.5\r\n\r\n", 0},
        {"cut in a value", "3.0\r\n2", 2},
        {"cut between CR and LF", "3.0\r\n2.5\r", 2},
        {"one line, cut", "3", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("PROGSW.DAT", c.bytes);
        LineReader r(dir.path(), "PROGSW.DAT");
        // The readers' refusals end the run: thrown here, so no line is taken after it.
        struct Refused {
            int line_no;
        };
        r.refuse_unended([](int line_no) { throw Refused{line_no}; });
        int taken = 0, refused = 0;
        try {
            for (std::string line; r.next(line);) ++taken;
        } catch (const Refused& e) {
            refused = e.line_no;
        }
        EXPECT_EQ(taken, c.refused ? c.refused - 1 : r.line_no());
        EXPECT_EQ(refused, c.refused);
    }
}

// A line takes bounded memory: past kLineLimit bytes (its line end not counted) it is refused at
// once, naming the file and the line, however much of it follows (a file without line ends).
// A line the format cuts to a room reads its room and drops the rest, telling whether the rest
// was blank; a NUL byte in the dropped part is damage as anywhere else.
TEST(Files, ALineIsReadInBoundedMemory) {
    TempDir dir;
    const std::string full(kLineLimit, 'x');
    dir.write("EDGE.DAT", full + "\r\n" + full + "\n" + full + "\r");
    LineReader edge(dir.path(), "EDGE.DAT");
    std::string line;
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(edge.next(line));
        EXPECT_EQ(line, full);
    }
    const std::string msg = sj(")の%d行目が長すぎます（1行65536バイトまで）。ファイルが壊れています。");
    const struct {
        const char* what;
        std::string bytes;
        int line;
    } cases[] = {
        {"one byte more", full + "y\r\n", 1},
        {"a CR that ends no line", full + "\rz\n", 1},
        {"a second line without a line end", "first\r\n" + std::string(3 * kLineLimit, '1'), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("LONG.DAT", c.bytes);
        LineReader r(dir.path(), "LONG.DAT");
        std::string got;
        if (c.line == 2) {
            ASSERT_TRUE(r.next(got));
        }
        EXPECT_EQ(fatal_message([&] { r.next(got); }), sj("ファイル(LONG.DAT") + cfmt(msg.c_str(), c.line));
    }
    dir.write("CAL_DATA", std::string(70, 'T') + std::string(2 * kLineLimit, ' ') + "\r\nnext\r\n" + "ab   \t \r\n" +
                              "ab" + std::string(kLineLimit, ' ') + "c\r\n" + "ab  " + std::string(1, '\0') + "\r\n");
    LineReader cut(dir.path(), "CAL_DATA");
    bool blank = false;
    ASSERT_TRUE(cut.next_cut(line, 63, &blank));
    EXPECT_EQ(line, std::string(63, 'T'));
    EXPECT_FALSE(blank);
    ASSERT_TRUE(cut.next(line));
    EXPECT_EQ(line, "next");
    ASSERT_TRUE(cut.next_cut(line, 2, &blank));
    EXPECT_EQ(line, "ab");
    EXPECT_TRUE(blank);
    ASSERT_TRUE(cut.next_cut(line, 2, &blank));
    EXPECT_EQ(line, "ab");
    EXPECT_FALSE(blank);
    EXPECT_EQ(fatal_message([&] { cut.next_cut(line, 2, &blank); }),
              sj("ファイル(CAL_DATA") +
                  cfmt(sj(")の%d行目に文字でないバイト（NUL）があります。ファイルが壊れています。").c_str(), 5));
}

TEST(Files, RequiredLinesAndMissingFilesAreFatalAndNameTheFile) {
    TempDir dir;
    dir.write("short.dat", "one\n");
    LineReader r(dir.path(), "short.dat");
    EXPECT_EQ(r.require(), "one");
    EXPECT_EQ(fatal_message([&] { r.require(); }), sj("ファイル(short.dat)が途中で終わっています（2行目）。"));
    EXPECT_EQ(fatal_message([&] { LineReader m(dir.path(), "CAL_DATA"); }), sj("ファイル(CAL_DATA)が見つかりません。"));
    const std::string own = sj("報告書作成用ファイル(CAL_DATA)が見つかりません。");
    EXPECT_EQ(fatal_message([&] { LineReader m; m.open(dir.path(), "CAL_DATA", own); }), own);
}

// A NUL byte is damage wherever it stands: before it a value would look whole ("1455.04" followed
// by three NULs and "31325") and the rest of the line would go unread.
TEST(Files, ALineWithANulByteIsFatalAndNamesTheFileAndLine) {
    TempDir dir;
    dir.write("KUIHAN.SIK", "13.500000 -1455.04" + std::string(3, '\0') + "31325\r\nok\r\n");
    dir.write("TAIL.DAT", "1\r\n2 " + std::string(1, '\0') + "\r\n");
    const std::string msg = sj(")の%d行目に文字でないバイト（NUL）があります。ファイルが壊れています。");
    std::string line;
    LineReader a(dir.path(), "KUIHAN.SIK");
    EXPECT_EQ(fatal_message([&] { a.next(line); }), sj("ファイル(KUIHAN.SIK") + cfmt(msg.c_str(), 1));
    LineReader b(dir.path(), "TAIL.DAT");
    EXPECT_EQ(b.require(), "1");
    EXPECT_EQ(fatal_message([&] { b.require(); }), sj("ファイル(TAIL.DAT") + cfmt(msg.c_str(), 2));
}

// Only a regular file is an input: a FIFO (which would block the open until a writer came), a
// directory and a device count as missing, at once.
TEST(Files, InputThatIsNoRegularFileCountsAsMissing) {
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "FIFO.DAT").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "DIR.DAT");
    std::filesystem::create_symlink("/dev/null", dir / "DEV.DAT");
    dir.write("PLAIN.DAT", "x\n");
    std::filesystem::create_symlink(dir / "PLAIN.DAT", dir / "LINK.DAT");
    for (const char* name : {"FIFO.DAT", "DIR.DAT", "DEV.DAT"}) {
        LineReader r;
        EXPECT_FALSE(r.try_open(dir.path(), name)) << name;
        EXPECT_FALSE(read_file_ci(dir.path(), name).has_value()) << name;
        EXPECT_EQ(fatal_message([&] { LineReader m(dir.path(), name); }), sj("ファイル(") + name + sj(")が見つかりません。"));
    }
    LineReader link(dir.path(), "link.dat");   // a link to a regular file is one
    EXPECT_EQ(link.require(), "x");
    EXPECT_EQ(read_file_ci(dir.path(), "LINK.DAT"), "x\n");
}
