// The lock file that keeps a user to one running front end.
#include "instance_guard.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace vbui {

InstanceLock::InstanceLock(const QString& folder)
    : lock_(std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("QPX_Win.lock")))) {
    lock_->setStaleLockTime(0);  // only a dead owner makes a lock stale, never its age
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::acquire() { return lock_->isLocked() || lock_->tryLock(0); }

namespace {

QString lockFolder() {
    QString dir = qEnvironmentVariable("QPX_LOCK_DIR");
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    QDir().mkpath(dir);
    return dir;
}

class LockGuard : public InstanceGuard {
public:
    bool anotherInstanceRuns() override {
        if (!lock_) lock_ = std::make_unique<InstanceLock>(lockFolder());
        return !lock_->acquire();
    }

private:
    std::unique_ptr<InstanceLock> lock_;
};

}  // namespace

std::unique_ptr<InstanceGuard> InstanceGuard::production() { return std::make_unique<LockGuard>(); }

}  // namespace vbui
