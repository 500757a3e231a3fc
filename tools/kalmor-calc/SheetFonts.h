#pragma once
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "tools/kalmor-calc/Pictures.h"

namespace kalmor::calc {

// The thread that makes a bench sheet's fonts ready beside the calling one.
// It sets up fontconfig's configuration at once (while the drawing loads),
// then, given the drawing, loads the bold font while the caller loads the
// regular one. Started before any other thread asks for
// memory, it takes the process's second heap: the two threads load their
// fonts without waiting for each other's allocations.
class SheetFonts {
public:
    // Starts the thread with fontconfig's configuration, `configure`; throws
    // std::system_error where no thread can start.
    explicit SheetFonts(std::function<void()> configure);
    // Waits for the configuration, then makes the regular font ready here and
    // the bold one on the thread, in `drawing`; the first failure, the
    // regular font's before the bold one's, is thrown once both are done.
    // The thread then ends by itself (joining it would wait for the system
    // to take its stack back).
    void prepare(Pictures& drawing, report::ReportFormat format);

private:
    void run(const std::stop_token& stop, const std::function<void()>& configure);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool configured_ = false;
    bool boldDone_ = false;
    Pictures* drawing_ = nullptr;
    report::ReportFormat format_ = report::ReportFormat::pdf;
    std::exception_ptr boldFailure_;
    // Last, started once the rest is made: asked to stop (and joined) when
    // destroyed, should the drawing never come.
    std::jthread thread_;
};

}  // namespace kalmor::calc
