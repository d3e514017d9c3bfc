// Refuses a second running front end of the same user.
//
// A lock file in the user's runtime folder (QPX_LOCK_DIR overrides the folder, so parallel
// tests do not collide) is held while the front end runs. A lock left by a program that
// crashed belongs to no living process and is taken over.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace vbui {

class InstanceLock {
public:
    explicit InstanceLock(const QString& folder);
    ~InstanceLock();
    // True when this one holds the lock now; false when another running instance holds it.
    bool acquire();

private:
    std::unique_ptr<QLockFile> lock_;
};

class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // True when another instance runs; otherwise this instance takes the lock for its life.
    virtual bool anotherInstanceRuns() = 0;
    static std::unique_ptr<InstanceGuard> production();
};

class FakeInstanceGuard : public InstanceGuard {
public:
    explicit FakeInstanceGuard(bool another) : another_(another) {}
    bool anotherInstanceRuns() override { return another_; }

private:
    bool another_;
};

}  // namespace vbui
