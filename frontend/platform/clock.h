// The date and time the calculation run stamps on its files; tests fix it.
#pragma once

#include <QDateTime>

#include <memory>

namespace vbui {

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual QDateTime Now() const = 0;
    static std::unique_ptr<ClockService> production();  // local time
};

class FakeClock : public ClockService {
public:
    explicit FakeClock(QDateTime t) : t_(std::move(t)) {}
    QDateTime Now() const override { return t_; }
    void set(const QDateTime& t) { t_ = t; }

private:
    QDateTime t_;
};

}  // namespace vbui
