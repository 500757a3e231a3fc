#pragma once
#include "ui/Session.h"
#include "core/calc/ProgressListener.h"

namespace kalmor {

// The progress and timing screen of the two calculations, inside the frame:
// "Calcul en cours", the 0%-100% bar, the percentage, then "Calcul terminé  "
// with the elapsed seconds and the key wait.
class CalculationProgress : public ProgressListener {
public:
    explicit CalculationProgress(Session& session) : session_(session) {}

    void start() override;
    void frame() override;
    void update(int position) override;
    // The end of the calculation: elapsed time, what it ignored (a ferrule off
    // the rod, a swell zone that does not fit it), key wait, clear screen.
    void finish();

private:
    Session& session_;
    double startSeconds_ = 0;
    int shownPercent_ = -1;
};

}  // namespace kalmor
