// The local clock that stamps a run in production.
#include "clock.h"

namespace vbui {

namespace {
class LocalClock : public ClockService {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};
}  // namespace

std::unique_ptr<ClockService> ClockService::production() { return std::make_unique<LocalClock>(); }

}  // namespace vbui
