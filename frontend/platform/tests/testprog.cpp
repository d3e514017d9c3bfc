// A stand-in program for the process tests. Its first argument says what it does:
//   exit N      exits with code N
//   stderr T    writes T to standard error and exits with 3
//   sjis        writes "エラー" in cp932 to standard error and exits with 1
//   cwd         writes its working folder to standard error and exits with 0
//   sleep       writes its process id to "sleeper.pid" and sleeps for a minute
//   read        writes its process id to "reader.pid", reads standard input to its end, exits 4
//   family      starts a child that sleeps for a minute, writes both process ids to "family.pid"
//               (its own first) and sleeps for a minute itself
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 2) return 99;
    const char* mode = argv[1];
    if (!std::strcmp(mode, "exit") && argc > 2) return std::atoi(argv[2]);
    if (!std::strcmp(mode, "stderr") && argc > 2) {
        std::fputs(argv[2], stderr);
        return 3;
    }
    if (!std::strcmp(mode, "sjis")) {
        std::fputs("\x83\x47\x83\x89\x81\x5b", stderr);
        return 1;
    }
    if (!std::strcmp(mode, "cwd")) {
        std::fputs(std::filesystem::current_path().c_str(), stderr);
        return 0;
    }
    if (!std::strcmp(mode, "sleep")) {
        std::ofstream("sleeper.pid") << getpid() << "\n";
        std::this_thread::sleep_for(std::chrono::seconds(60));
        return 0;
    }
    if (!std::strcmp(mode, "family")) {
        const pid_t child = fork();
        if (child < 0) return 98;
        if (child == 0) {
            std::this_thread::sleep_for(std::chrono::seconds(60));
            return 0;
        }
        std::ofstream("family.pid.tmp") << getpid() << " " << child << "\n";
        std::filesystem::rename("family.pid.tmp", "family.pid");
        std::this_thread::sleep_for(std::chrono::seconds(60));
        return 0;
    }
    if (!std::strcmp(mode, "read")) {
        std::ofstream("reader.pid") << getpid() << "\n";
        while (std::getchar() != EOF) {
        }
        return 4;
    }
    return 99;
}
