// Files of the program folder: names matched without regard to case, text lines in and out.
//
// The programs exchange files whose names each side spells its own way (the engine creates
// "cwall.sik", the report generator opens "CWALL.SIK"), so every open, test and removal goes
// through find_ci. Text lines end with CR LF on disk; readers accept LF alone as well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The entry of dir whose name equals name without regard to ASCII case (an exact match wins).
std::optional<std::filesystem::path> find_ci(const std::filesystem::path& dir, std::string_view name);

// The path to create name under in dir: an existing entry whose name differs only in case is
// reused, otherwise the name is used as given.
std::filesystem::path create_path_ci(const std::filesystem::path& dir, std::string_view name);

bool exists_ci(const std::filesystem::path& dir, std::string_view name);

// Removes the file; false when there was none.
bool remove_ci(const std::filesystem::path& dir, std::string_view name);

// A text file being written. Every line ends with CR LF: put() and printf() turn each "\n"
// of the text into "\r\n" (a "\r\n" already in the text stays as it is).
// open() fails with err_exit naming the file when it cannot be created; a write that fails
// (disk full) is fatal at close(), or when a writer still open ends its life, so a short result
// file never passes as a finished one. (While another error unwinds the stack, the destructor
// only closes the file: that error is the one to report.)
class TextWriter {
public:
    TextWriter() = default;
    TextWriter(const std::filesystem::path& dir, std::string_view name) { open(dir, name); }
    ~TextWriter() noexcept(false);
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // Creates (or empties) the file. Fatal "cannot create" message naming the file.
    void open(const std::filesystem::path& dir, std::string_view name);
    // Same, but the caller's own cp932 message when it cannot be created.
    void open(const std::filesystem::path& dir, std::string_view name, std::string_view cp932_fail_message);
    // Same, but returns false instead of failing.
    bool try_open(const std::filesystem::path& dir, std::string_view name);
    // Opens the file for appending (created when missing); false when it cannot be opened.
    bool try_append(const std::filesystem::path& dir, std::string_view name);
    bool is_open() const { return f_ != nullptr; }

    void put(std::string_view text);            // text as it stands, "\n" written as CR LF
    void line(std::string_view text);           // text and a line end
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void flush();
    // Closes the file; fatal when anything written did not reach the disk.
    void close();
    const std::string& name() const { return name_; }

private:
    bool open_mode(const std::filesystem::path& dir, std::string_view name, const char* mode);
    void write_raw(const char* p, size_t n);
    std::FILE* f_ = nullptr;
    std::string name_;
    bool failed_ = false;
    bool last_cr_ = false;
};

// The longest line a reader takes, in bytes without its line end. No file of the system comes
// near it (the widest record is some hundred bytes); a longer line is damage, or no text file at
// all, and is refused as soon as the limit is passed, so that a file without line ends never
// fills the memory before it is judged.
constexpr std::size_t kLineLimit = 64 * 1024;

// A text file being read line by line, each line without its line end (LF, and a CR before it).
// A line with no line end at the end of the file counts. A line longer than kLineLimit is fatal,
// naming the file and the line; a line the format cuts to a room is read with next_cut.
class LineReader {
public:
    LineReader() = default;
    LineReader(const std::filesystem::path& dir, std::string_view name) { open(dir, name); }
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Opens the file; fatal message naming the file when it is missing or unreadable. Only a
    // regular file opens: a FIFO, a device or a directory of that name counts as missing (the
    // open never waits for a writer).
    void open(const std::filesystem::path& dir, std::string_view name);
    // Same, with the caller's own cp932 message.
    void open(const std::filesystem::path& dir, std::string_view name, std::string_view cp932_fail_message);
    bool try_open(const std::filesystem::path& dir, std::string_view name);
    // An optional input: false when dir has no entry of that name; true when it opened. An entry
    // that is there but is no regular file it can read (a FIFO, a directory, a device, a file
    // without read permission) is fatal with the caller's cp932 message: taking it for absent
    // would run on defaults the user did not choose. The open never waits for a writer.
    bool open_optional(const std::filesystem::path& dir, std::string_view name, std::string_view cp932_fail_message);
    bool is_open() const { return f_ != nullptr; }
    void close();

    // The next physical line; false at the end of the file (line is then left unchanged). A line
    // holding a NUL byte is fatal, naming the file and the line.
    bool next(std::string& line);
    // The next physical line cut to its first room bytes (and the cut never in the middle of a
    // double-byte character is the caller's, as cut_nl makes it): the rest of the line is read
    // and dropped, so a line of any length takes no more memory than its room. rest_blank, when
    // given, tells whether what was dropped held nothing but blanks and tabs. A NUL byte
    // anywhere in the line is fatal as for next().
    bool next_cut(std::string& line, std::size_t room, bool* rest_blank = nullptr);
    // The next line, or a fatal message naming the file and the line number at the end of file.
    std::string require();
    // Number of the line last read (1-based), for messages.
    int line_no() const { return line_no_; }
    // The lines after the one read last that begin with no "$" and hold a byte other than a
    // blank, a tab or a CR: the most data lines the file still has, against which a count just
    // read is judged at its own line before any line it announces is read. The reading goes on
    // where it stood.
    long long data_lines_ahead();
    // The lines after the one read last that begin with no "$", at most max of them, as they
    // stand without their line ends: what a count just read announces, judged at the count's
    // line against the layout of what follows. The reading goes on where it stood.
    std::vector<std::string> data_lines_peek(std::size_t max);
    // Whether the line last read ended with its line feed: a program that writes the file ends
    // every line, so a last line without one was cut off part way.
    bool line_ended() const { return ended_; }
    // For a file another program writes: a last line without its line end is no line the writer
    // finished, so refuse (the reader's own fatal message, given the line's number) is called for
    // it before it is taken. Without one, such a line is taken as it stands.
    void refuse_unended(std::function<void(int line_no)> refuse) { refuse_unended_ = std::move(refuse); }
    const std::string& name() const { return name_; }

private:
    // Reads a line keeping at most keep bytes; the rest is dropped (drop) or fatal (limit).
    bool read(std::string& line, std::size_t keep, bool drop, bool* rest_blank);
    std::FILE* f_ = nullptr;
    std::string name_;
    int line_no_ = 0;
    bool ended_ = true;
    std::function<void(int)> refuse_unended_;
};

// A settings file edited by hand may begin with a UTF-8 byte-order mark (an editor saving its
// ASCII text as UTF-8 writes one) and end with DOS's end-of-file mark, Ctrl-Z (0x1A): neither is
// part of the settings. Removes them from line, the line that from has just read: the mark at the
// start of the first line, a Ctrl-Z at the end of the last one (a line no line feed ends). A
// Ctrl-Z anywhere else stays, for the reader to refuse.
void strip_edit_marks(std::string& line, const LineReader& from);

// A file opened for reading only when it is a regular file (the path as given, without the
// case-insensitive match). The open never waits: a FIFO, a device or a directory is told apart
// without blocking.
struct RegularFile {
    enum Status {
        cannot_open,  // missing, or not to be opened (no permission)
        not_regular,  // there, but a FIFO, a device, a directory...
        opened,       // fd is open for reading (the caller closes it); size is the size at the open
    };
    Status status = cannot_open;
    int fd = -1;
    long long size = 0;
};
RegularFile open_regular_file(const std::filesystem::path& p);

// The whole file as bytes; nullopt when it is missing or not a regular file.
std::optional<std::string> read_file_ci(const std::filesystem::path& dir, std::string_view name);
