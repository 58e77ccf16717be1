#pragma once
// GoogleTest's thread start signal on a Windows event. Its own one is made of
// std::mutex and std::condition_variable, which the C++ library of the win32
// threads model does not have; everything else of its Windows build is made
// of system objects already. Included before GoogleTest's headers (-include),
// so that they take this one (GTEST_HAS_NOTIFICATION_).

#include <windows.h>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
public:
    Notification() : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;
    ~Notification() { CloseHandle(event_); }
    void Notify() { SetEvent(event_); }
    void WaitForNotification() { WaitForSingleObject(event_, INFINITE); }

private:
    HANDLE event_;
};

}  // namespace testing::internal
