// Writing a text page: its name line, its line count, then its lines.
#include "text_page.h"

#include "files.h"

void write_text_page(const std::filesystem::path& dir, std::string_view name, const std::vector<std::string>& lines) {
    write_text_page(dir, name, name, lines);
}

void write_text_page(const std::filesystem::path& dir, std::string_view name, std::string_view name_line,
                     const std::vector<std::string>& lines) {
    TextWriter page(dir, name);
    page.line(name_line);
    page.printf("%zu\n", lines.size());
    for (const std::string& line : lines) page.line(line);
    page.close();
}
