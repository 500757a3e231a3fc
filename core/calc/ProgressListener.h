#pragma once

namespace kalmor {

// What a calculation tells while it runs: it has passed its checks, its scale
// can be shown, it has reached a centimetre. The base shows nothing, for a
// front end without a screen.
class ProgressListener {
public:
    virtual ~ProgressListener() = default;
    virtual void start() {}
    virtual void frame() {}
    virtual void update(int /*position*/) {}
};

}  // namespace kalmor
