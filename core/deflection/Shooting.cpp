#include "core/deflection/Shooting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/deflection/Elastica.h"

namespace kalmor::deflection {
namespace {

constexpr double steepestTip = -700;
constexpr double flattestTip = 700;
constexpr double closeEnough = 1e-13;  // of the bend, from the horizontal at the clamp
constexpr int maxShots = 200;

double missOf(const Shot& shot) { return shot.overturned ? std::numeric_limits<double>::infinity() : shot.miss(); }

bool unloaded(const StepGrid& grid, double tipLoad) {
    if (tipLoad != 0) return false;
    return std::all_of(grid.steps.begin(), grid.steps.end(), [](const Step& step) {
        return step.load[0] == 0 && step.load[1] == 0 && step.load[2] == 0;
    });
}

}  // namespace

ShootingResult shootToClamp(const StepGrid& grid, double tipLoad, double guess) {
    if (unloaded(grid, tipLoad)) {
        const double flat = std::numeric_limits<double>::infinity();
        return {flat, 0, 0, true, shootElastica(grid, tipLoad, flat).end};
    }
    double low = steepestTip, high = flattestTip;
    bool lowChecked = false;
    double u = std::clamp(guess, steepestTip, flattestTip);
    ShootingResult best{u, std::numeric_limits<double>::infinity(), 0, true, {}};
    for (int shots = 0; shots < maxShots; ++shots) {
        const Shot shot = shootElastica(grid, tipLoad, u);
        const double miss = missOf(shot);
        if (std::fabs(miss) < std::fabs(best.miss)) best = {u, miss, shot.end.bend, true, shot.end};
        if (std::fabs(miss) <= closeEnough * shot.end.bend) break;
        if (miss > 0) {
            high = u;
        } else {
            low = u;
            lowChecked = true;
        }
        double next = shot.overturned ? std::numeric_limits<double>::quiet_NaN() : u - miss / shot.missRate();
        if (!(next > low && next < high)) {
            if (!lowChecked) {
                const Shot steep = shootElastica(grid, tipLoad, steepestTip);
                const double steepMiss = missOf(steep);
                if (steepMiss >= 0) return {steepestTip, steepMiss, steep.end.bend, false, steep.end};
                lowChecked = true;
            }
            next = low + (high - low) / 2;
        }
        if (next == u || high - low <= 4 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(u))) break;
        u = next;
    }
    return best;
}

}  // namespace kalmor::deflection
