#pragma once
// What the program asks of the system's idle timer.

#include <cstdint>

// The system keeps one request per thread: the flags of the thread's latest
// continuous SetThreadExecutionState call. The program makes its requests
// from its one window thread, so its reasons to stay awake are combined
// here, and the thread's flags change only when the combination does.
class StayAwake {
public:
    enum Reason : std::uint8_t {
        Waiting = 1,  // a wait runs: the computer stays up, the display may turn off
        Ringing = 2,  // the alarm rings: the computer and the display stay on
    };

    // Adds or removes a reason; a call that changes no flag asks nothing.
    void set(Reason reason, bool on);
    bool holds(Reason reason) const { return (reasons_ & reason) != 0; }
    // The system refused the latest request: the thread's flags are not
    // those the reasons ask for.
    bool refused() const { return refused_; }
    // The continuous flags that the reasons held now ask for.
    std::uint32_t flags() const;

private:
    std::uint8_t reasons_ = 0;
    bool refused_ = false;
};
