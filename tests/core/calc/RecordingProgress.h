#pragma once
#include <string>
#include <vector>

#include "core/calc/ProgressListener.h"

namespace kalmor::test {

// Keeps what a calculation reported: "start", "frame" and each position reached.
class RecordingProgress : public ProgressListener {
public:
    void start() override { steps.push_back("start"); }
    void frame() override { steps.push_back("frame"); }
    void update(int position) override { positions.push_back(position); }
    std::vector<std::string> steps;
    std::vector<int> positions;
};

}  // namespace kalmor::test
