// Finding a program in the program folder, starting it and waiting for it.
#include "process.h"

#include "app_path.h"
#include "services.h"

#include "cp932.h"
#include "files.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>

#include <csignal>
#include <utility>

#include <unistd.h>

namespace vbui {

QString resolveProgram(const QString& name) {
    const std::filesystem::path dir = appPath().toStdString();
    auto found = find_ci(dir, name.toStdString());
    if (!found && name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        found = find_ci(dir, name.chopped(4).toStdString());
    if (!found || !QFileInfo(QString::fromStdString(found->string())).isFile()) return {};
    return QString::fromStdString(found->string());
}

namespace {

// The batch programs write their messages to standard error in UTF-8; an outside program may
// still write cp932. A text that is not valid UTF-8 is read as cp932, bytes that are neither
// shown as \xNN, so the message is never lost.
QString errorText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return QString::fromStdString(to_utf8_lossy(std::string_view(bytes.constData(), bytes.size())));
}

class QtProcesses : public ProcessService {
public:
    RunResult runAndWait(const QString& name, const QStringList& args, const QStringList& env) override {
        RunResult r;
        r.path = resolveProgram(name);
        if (r.path.isEmpty()) {
            r.stderrText = QStringLiteral("%1: not found in %2").arg(name, appPath());
            return r;
        }
        QProcess p;
        // A group of its own, made in the child before the program starts, so that stop() can
        // reach whatever the program starts in turn.
        p.setChildProcessModifier([] { ::setpgid(0, 0); });
        p.setProgram(r.path);
        p.setArguments(args);
        p.setWorkingDirectory(runPath());
        if (!env.isEmpty()) {
            QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
            for (const QString& v : env) {
                const qsizetype eq = v.indexOf(QLatin1Char('='));
                if (eq > 0) all.insert(v.left(eq), v.mid(eq + 1));
            }
            p.setProcessEnvironment(all);
        }
        p.setStandardInputFile(QProcess::nullDevice());  // a read of the input ends at once
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start();
        if (!p.waitForStarted(-1)) {
            r.stderrText = p.errorString();
            return r;
        }
        r.started = true;
        QEventLoop loop;
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        current_ = &p;
        stopped_ = false;
        if (p.state() != QProcess::NotRunning) loop.exec();
        current_ = nullptr;
        r.stderrText = errorText(p.readAllStandardError());
        if (stopped_) {
            r.stopped = true;
            return r;
        }
        if (p.exitStatus() == QProcess::CrashExit) {
            r.crashed = true;
            r.signal = p.exitCode();  // for a crash, the signal that ended it
            return r;
        }
        r.exitCode = p.exitCode() == 255 ? -1 : p.exitCode();
        return r;
    }

    // The program and everything in its group are killed: a batch program that hangs would not
    // heed a request to end, nor would what it started. The program's finished signal ends the
    // wait.
    void stop() override {
        if (!current_ || current_->state() == QProcess::NotRunning) return;
        stopped_ = true;
        const qint64 pid = current_->processId();
        if (pid <= 0 || ::kill(-static_cast<pid_t>(pid), SIGKILL) != 0) current_->kill();
    }

private:
    QProcess* current_ = nullptr;
    bool stopped_ = false;
};

}  // namespace

QString signalText(int signal) {
    // The names a user may look up; the number says the rest.
    static const std::pair<int, const char*> kNames[] = {
        {SIGHUP, "SIGHUP"},   {SIGINT, "SIGINT"},   {SIGQUIT, "SIGQUIT"}, {SIGILL, "SIGILL"},
        {SIGTRAP, "SIGTRAP"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},
        {SIGKILL, "SIGKILL"}, {SIGSEGV, "SIGSEGV"}, {SIGPIPE, "SIGPIPE"}, {SIGALRM, "SIGALRM"},
        {SIGTERM, "SIGTERM"}, {SIGXCPU, "SIGXCPU"}, {SIGXFSZ, "SIGXFSZ"}, {SIGSYS, "SIGSYS"},
    };
    for (const auto& [n, name] : kNames)
        if (n == signal) return QStringLiteral("シグナル %1 (%2)").arg(signal).arg(QLatin1String(name));
    return QStringLiteral("シグナル %1").arg(signal);
}

std::unique_ptr<ProcessService> ProcessService::production() { return std::make_unique<QtProcesses>(); }

RunResult RunProgram(const QString& name, const QStringList& args, const QStringList& env) {
    return service<ProcessService>().runAndWait(name, args, env);
}

void StopProgram() { service<ProcessService>().stop(); }

RunResult FakeProcesses::runAndWait(const QString& name, const QStringList& args, const QStringList& env) {
    calls_.push_back({name, args, env});
    const auto it = results_.find(name.toUpper());
    if (it != results_.end()) return it->second;
    RunResult ok;
    ok.started = true;
    ok.exitCode = 0;
    return ok;
}

}  // namespace vbui
