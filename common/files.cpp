// Case-insensitive file access and CR LF text files.
#include "files.h"

#include "cfmt.h"
#include "cp932.h"
#include "dir_listing.h"
#include "fuzz_oracle.h"
#include "numfmt.h"
#include "winmain.h"

#include <cstdarg>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <exception>
#include <limits>
#include <system_error>

namespace fs = std::filesystem;

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_ci(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

std::string display(std::string_view name) { return std::string(name); }

// Opens p for reading only when it is a regular file; nullptr otherwise.
std::FILE* open_regular(const fs::path& p) {
    const RegularFile r = open_regular_file(p);
    if (r.status != RegularFile::opened) return nullptr;
    std::FILE* f = ::fdopen(r.fd, "rb");
    if (!f) ::close(r.fd);
    return f;
}

}  // namespace

// A FIFO opened for reading would wait for a writer for ever, so the open does not block and
// the test is made on the open descriptor (nothing can be put in the file's place between the
// test and the open); the descriptor blocks again once it is known to be a regular file.
RegularFile open_regular_file(const std::filesystem::path& p) {
    RegularFile r;
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return r;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.status = RegularFile::not_regular;
        return r;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    r.status = RegularFile::opened;
    r.fd = fd;
    r.size = static_cast<long long>(st.st_size);
    return r;
}

namespace {

// find_ci; when trust_absence, a name missing from a remembered listing is taken as missing
// without reading the folder (create_path_ci, whose caller creates the name next).
std::optional<fs::path> find_entry(const fs::path& dir, std::string_view name, bool trust_absence) {
    const fs::path d = dir.empty() ? fs::path(".") : dir;
    std::error_code ec;
    if (fs::exists(d / std::string(name), ec)) return d / std::string(name);
    if (dir_listing::remembering()) {
        std::string entry;
        switch (dir_listing::lookup(d, name, entry)) {
        case dir_listing::Found::one:
            if (fs::exists(d / entry, ec)) return d / entry;
            dir_listing::forget(d);
            break;
        case dir_listing::Found::none:
            if (trust_absence) return std::nullopt;
            break;
        case dir_listing::Found::unsure:
            break;
        }
    }
    // The names straight from readdir, without a path object per entry: a folder of a few
    // hundred files is scanned whenever a listing cannot answer.
    DIR* dp = ::opendir(d.c_str());
    if (!dp) return std::nullopt;
    std::optional<fs::path> found;
    while (const dirent* e = ::readdir(dp)) {
        const std::string_view entry_name = e->d_name;
        if (entry_name != "." && entry_name != ".." && same_ci(entry_name, name)) {
            found = d / std::string(entry_name);
            break;
        }
    }
    ::closedir(dp);
    return found;
}

}  // namespace

std::optional<fs::path> find_ci(const fs::path& dir, std::string_view name) { return find_entry(dir, name, false); }

fs::path create_path_ci(const fs::path& dir, std::string_view name) {
    if (auto p = find_entry(dir, name, true)) return *p;
    const fs::path d = dir.empty() ? fs::path(".") : dir;
    if (dir_listing::remembering()) dir_listing::added(d, name);
    return d / std::string(name);
}

bool exists_ci(const fs::path& dir, std::string_view name) { return find_ci(dir, name).has_value(); }

bool remove_ci(const fs::path& dir, std::string_view name) {
    auto p = find_ci(dir, name);
    if (!p) return false;
    std::error_code ec;
    const bool removed = fs::remove(*p, ec);
    if (removed && dir_listing::remembering()) dir_listing::removed(p->parent_path(), p->filename().string());
    return removed;
}

// ---- TextWriter ----

TextWriter::~TextWriter() noexcept(false) {
    if (!f_) return;
    if (std::uncaught_exceptions() > 0) {
        std::fclose(f_);
        f_ = nullptr;
        return;
    }
    close();
}

bool TextWriter::try_open(const fs::path& dir, std::string_view name) { return open_mode(dir, name, "wb"); }

bool TextWriter::try_append(const fs::path& dir, std::string_view name) { return open_mode(dir, name, "ab"); }

bool TextWriter::open_mode(const fs::path& dir, std::string_view name, const char* mode) {
    if (f_) close();
    name_ = std::string(name);
    failed_ = false;
    last_cr_ = false;
    f_ = std::fopen(create_path_ci(dir, name).c_str(), mode);
    return f_ != nullptr;
}

void TextWriter::open(const fs::path& dir, std::string_view name) {
    if (!try_open(dir, name)) err_exit(sj("ファイル(") + display(name) + sj(")を作成できません。"));
}

void TextWriter::open(const fs::path& dir, std::string_view name, std::string_view cp932_fail_message) {
    if (!try_open(dir, name)) err_exit(cp932_fail_message);
}

void TextWriter::write_raw(const char* p, size_t n) {
    if (!f_ || n == 0) return;
    if (std::fwrite(p, 1, n, f_) != n) failed_ = true;
}

void TextWriter::put(std::string_view text) {
    if (text.empty()) return;
    size_t i = text.find('\n');
    if (i == std::string_view::npos) {
        write_raw(text.data(), text.size());
    } else {
        // The text with its line ends made CR LF, written at once.
        thread_local std::string out;
        out.clear();
        size_t start = 0;
        for (; i != std::string_view::npos; i = text.find('\n', i + 1)) {
            const bool had_cr = i > 0 ? text[i - 1] == '\r' : last_cr_;
            out.append(text.data() + start, i - start);
            out.append(had_cr ? "\n" : "\r\n");
            start = i + 1;
        }
        out.append(text.data() + start, text.size() - start);
        write_raw(out.data(), out.size());
    }
    last_cr_ = text.back() == '\r';
}

void TextWriter::line(std::string_view text) {
    put(text);
    put("\n");
}

void TextWriter::printf(const char* format, ...) {
    // One buffer for every record of every file: the drawings write thousands of short lines.
    thread_local std::string text;
    text.clear();
    va_list ap;
    va_start(ap, format);
    numfmt_append(text, format, ap);
    va_end(ap);
    put(text);
}

void TextWriter::flush() {
    if (f_ && std::fflush(f_) != 0) failed_ = true;
}

void TextWriter::close() {
    if (!f_) return;
    if (std::fflush(f_) != 0) failed_ = true;
    if (std::fclose(f_) != 0) failed_ = true;
    f_ = nullptr;
    if (failed_) err_exit(sj("ファイル(") + name_ + sj(")に書き込めません。"));
}

// ---- LineReader ----

LineReader::~LineReader() {
    fuzz_oracle::file_left(&name_, line_no_, f_);
    if (f_) std::fclose(f_);
}

bool LineReader::try_open(const fs::path& dir, std::string_view name) {
    close();
    name_ = std::string(name);
    line_no_ = 0;
    auto p = find_ci(dir, name);
    if (!p) return false;
    f_ = open_regular(*p);
    return f_ != nullptr;
}

bool LineReader::open_optional(const fs::path& dir, std::string_view name, std::string_view cp932_fail_message) {
    if (try_open(dir, name)) return true;
    if (find_ci(dir, name)) err_exit(cp932_fail_message);
    return false;
}

void LineReader::open(const fs::path& dir, std::string_view name) {
    if (!try_open(dir, name)) err_exit(sj("ファイル(") + display(name) + sj(")が見つかりません。"));
}

void LineReader::open(const fs::path& dir, std::string_view name, std::string_view cp932_fail_message) {
    if (!try_open(dir, name)) err_exit(cp932_fail_message);
}

void LineReader::close() {
    fuzz_oracle::file_left(&name_, line_no_, f_);
    if (f_) std::fclose(f_);
    f_ = nullptr;
}

bool LineReader::next(std::string& line) { return read(line, kLineLimit, false, nullptr); }

bool LineReader::next_cut(std::string& line, std::size_t room, bool* rest_blank) {
    return read(line, room, true, rest_blank);
}

bool LineReader::read(std::string& line, std::size_t keep, bool drop, bool* rest_blank) {
    if (!f_) return false;
    std::string buf;
    int c;
    bool any = false;
    bool ended = false;
    bool nul = false;
    bool blank = true;
    // A CR is held back one byte: it belongs to the line end when an LF follows it.
    bool cr = false;
    size_t length = 0;   // bytes of the line so far, the held CR not counted
    const auto take = [&](char b) {
        ++length;
        if (b == '\0') nul = true;
        if (length <= keep) {
            buf += b;
            return;
        }
        if (!drop) {
            ++line_no_;   // the line refused, as for a NUL byte
            err_exit(sj("ファイル(") + name_ +
                     cfmt(sj(")の%d行目が長すぎます（1行%zuバイトまで）。ファイルが壊れています。").c_str(), line_no_,
                          kLineLimit));
        }
        if (b != ' ' && b != '\t') blank = false;
    };
    while ((c = getc_unlocked(f_)) != EOF) {  // one reader per file: no lock per byte
        any = true;
        if (c == '\n') {
            ended = true;
            break;
        }
        if (cr) take('\r');
        cr = c == '\r';
        if (!cr) take(static_cast<char>(c));
    }
    if (!any) return false;
    ended_ = ended;
    ++line_no_;
    if (rest_blank) *rest_blank = blank;
    // No text of these files holds a NUL byte: one comes only from damage (a sector of zeros, a
    // write cut short). The readers take their tokens as C strings would, so a NUL would end a
    // value or a line early and what stood behind it would go unread.
    if (nul)
        err_exit(sj("ファイル(") + name_ +
                 cfmt(sj(")の%d行目に文字でないバイト（NUL）があります。ファイルが壊れています。").c_str(), line_no_));
    if (!ended && refuse_unended_) refuse_unended_(line_no_);
    fuzz_oracle::line(&name_, line_no_);
    line = std::move(buf);
    return true;
}

long long LineReader::data_lines_ahead() {
    if (!f_) return 0;
    const long at = std::ftell(f_);
    if (at < 0) return std::numeric_limits<long long>::max();   // no count is judged where none can be told
    long long n = 0;
    bool first = true, comment = false, filled = false;
    int c;
    while ((c = getc_unlocked(f_)) != EOF) {
        if (c == '\n') {
            if (!comment && filled) ++n;
            first = true;
            comment = filled = false;
            continue;
        }
        if (first) comment = c == '$';
        first = false;
        if (c != ' ' && c != '\t' && c != '\r') filled = true;
    }
    if (!first && !comment && filled) ++n;   // a last line without its line end
    std::clearerr(f_);
    std::fseek(f_, at, SEEK_SET);
    return n;
}

std::vector<std::string> LineReader::data_lines_peek(std::size_t max) {
    std::vector<std::string> lines;
    if (!f_) return lines;
    const long at = std::ftell(f_);
    if (at < 0) return lines;
    std::string line;
    int c;
    while (lines.size() < max && (c = getc_unlocked(f_)) != EOF) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] != '$') lines.push_back(line);
        line.clear();
    }
    if (lines.size() < max && !line.empty() && line[0] != '$') lines.push_back(line);   // a last line without its end
    std::clearerr(f_);
    std::fseek(f_, at, SEEK_SET);
    return lines;
}

std::string LineReader::require() {
    std::string line;
    if (!next(line))
        err_exit(sj("ファイル(") + name_ + cfmt(sj(")が途中で終わっています（%d行目）。").c_str(), line_no_ + 1));
    return line;
}

void strip_edit_marks(std::string& line, const LineReader& from) {
    if (from.line_no() == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    if (!from.line_ended() && line.ends_with('\x1A')) line.pop_back();
}

std::optional<std::string> read_file_ci(const fs::path& dir, std::string_view name) {
    auto p = find_ci(dir, name);
    if (!p) return std::nullopt;
    std::FILE* f = open_regular(*p);
    if (!f) return std::nullopt;
    std::string out;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return out;
}
