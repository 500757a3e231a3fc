#include "tools/kalmor-calc/SheetFonts.h"

namespace kalmor::calc {

SheetFonts::SheetFonts(std::function<void()> configure)
    : thread_([this, configure = std::move(configure)](const std::stop_token& stop) { run(stop, configure); }) {}

void SheetFonts::run(const std::stop_token& stop, const std::function<void()>& configure) {
    configure();
    std::unique_lock lock(mutex_);
    configured_ = true;
    changed_.notify_all();
    if (!changed_.wait(lock, stop, [&] { return drawing_ != nullptr; })) return;
    Pictures& drawing = *drawing_;
    const report::ReportFormat format = format_;
    lock.unlock();
    std::exception_ptr failure;
    try {
        drawing.prepareBenchSheetFont(format, true);
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    boldFailure_ = failure;
    boldDone_ = true;
    changed_.notify_all();
}

void SheetFonts::prepare(Pictures& drawing, report::ReportFormat format) {
    {
        std::unique_lock lock(mutex_);
        drawing_ = &drawing;
        format_ = format;
        changed_.notify_all();
        changed_.wait(lock, [&] { return configured_; });
    }
    std::exception_ptr regularFailure;
    try {
        drawing.prepareBenchSheetFont(format, false);
    } catch (...) {
        regularFailure = std::current_exception();
    }
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return boldDone_; });
    }
    if (regularFailure) std::rethrow_exception(regularFailure);
    if (boldFailure_) std::rethrow_exception(boldFailure_);
}

}  // namespace kalmor::calc
