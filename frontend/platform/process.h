// Starting the other programs of the program folder and waiting for them.
//
// A program is found in the program folder only, never on the search path, by its name
// without regard to case, first as given ("MVQIOCHK.EXE") and then without ".EXE"
// ("mvqiochk"). It runs with the run folder (runPath) as its working directory. The wait runs an
// event loop, so window events go on being processed and no processor time is burnt while
// the program runs; there is no time limit, a calculation may take long, but the wait can be
// ended from a window: stop() ends the program waited for, and its wait returns as stopped.
// Each program runs in a process group of its own, and stop() ends the whole group: a program
// that started others (a wrapper script, a viewer with helpers) leaves none of them running.
// The program's standard input is empty and its standard output is discarded. It inherits the
// front end's environment, with the variables a caller adds ("NAME=value").
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace vbui {

struct RunResult {
    bool started = false;  // false: not found or could not be started
    bool crashed = false;  // ended by a signal instead of exiting
    int signal = 0;        // that signal's number (crashed only)
    bool stopped = false;  // ended by stop() while it was waited for
    // The exit code, exit code 255 given as -1 (a Windows program's -1). A program that did
    // not start or crashed has 1, the code that stops a run, so no caller mistakes it for 0.
    int exitCode = 1;
    QString stderrText;  // what the program wrote to standard error (UTF-8, else cp932)
    QString path;        // the program file that ran (empty when none was found)
};

// The program file of that name in the program folder, or "" when there is none.
QString resolveProgram(const QString& name);

// How a program that crashed is named to the user: "シグナル 11 (SIGSEGV)".
QString signalText(int signal);

class ProcessService {
public:
    virtual ~ProcessService() = default;
    virtual RunResult runAndWait(const QString& name, const QStringList& args, const QStringList& env) = 0;
    // Ends the program that runAndWait waits for now, if any (called from the wait's event loop).
    virtual void stop() = 0;
    static std::unique_ptr<ProcessService> production();  // QProcess
};

RunResult RunProgram(const QString& name, const QStringList& args = {}, const QStringList& env = {});
// Ends the program that RunProgram waits for now, if any.
void StopProgram();

// For tests: records every call and gives the result scripted for the name (case-insensitive;
// a started program with exit code 0 when nothing is scripted).
class FakeProcesses : public ProcessService {
public:
    struct Call {
        QString name;
        QStringList args;
        QStringList env;
    };
    void script(const QString& name, RunResult r) { results_[name.toUpper()] = std::move(r); }
    RunResult runAndWait(const QString& name, const QStringList& args, const QStringList& env) override;
    void stop() override { ++stops_; }
    const std::vector<Call>& calls() const { return calls_; }
    int stops() const { return stops_; }

private:
    std::map<QString, RunResult> results_;
    std::vector<Call> calls_;
    int stops_ = 0;
};

}  // namespace vbui
