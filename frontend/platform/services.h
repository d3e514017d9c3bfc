// How page code reaches a platform service, and how a test puts a fake in its place.
//
// Each service is an interface I with a static I::production() that makes the real one.
// service<I>() gives the fake a test installed, else the real one (made on first use).
// A ScopedService installs a fake for the life of one test.
#pragma once

#include <memory>

namespace vbui {

template <class I>
struct ServiceSlot {
    static inline I* installed = nullptr;
};

template <class I>
I& service() {
    if (ServiceSlot<I>::installed) return *ServiceSlot<I>::installed;
    static const std::unique_ptr<I> real = I::production();
    return *real;
}

template <class I>
class ScopedService {
public:
    explicit ScopedService(I& fake) : previous_(ServiceSlot<I>::installed) { ServiceSlot<I>::installed = &fake; }
    ~ScopedService() { ServiceSlot<I>::installed = previous_; }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    I* previous_;
};

}  // namespace vbui
