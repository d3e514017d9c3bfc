// open_result: the one place where the engine's output files are created.
#include "result_file.h"

#include "cp932.h"

#include <filesystem>

void open_result(TextWriter& f, const char* name, const char* utf8_message) {
    f.open(std::filesystem::path("."), name, sj(utf8_message));
}
