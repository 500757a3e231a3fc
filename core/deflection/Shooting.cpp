#include "core/deflection/Shooting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/deflection/Elastica.h"

namespace kalmor::deflection {
namespace {

constexpr double steepestTip = -700;  // the log of the most nearly vertical tip inclination tried
constexpr double closeEnough = 1e-13;  // rad from the horizontal at the clamp
constexpr int maxShots = 200;

const double flatTip = std::log(std::numbers::pi / 2);

double missOf(const Shot& shot) {
    return shot.overturned ? std::numeric_limits<double>::infinity() : shot.end.inclination - std::numbers::pi / 2;
}

}  // namespace

ShootingResult shootToClamp(const StepGrid& grid, double tipLoad, double logGuess) {
    double low = steepestTip, high = flatTip;
    bool lowChecked = false;
    double u = std::clamp(logGuess, steepestTip, flatTip);
    ShootingResult best{u, std::numeric_limits<double>::infinity(), true};
    for (int shots = 0; shots < maxShots; ++shots) {
        const Shot shot = shootElastica(grid, tipLoad, u);
        const double miss = missOf(shot);
        if (std::fabs(miss) < std::fabs(best.miss)) best = {u, miss, true};
        if (std::fabs(miss) <= closeEnough) break;
        if (miss > 0) {
            high = u;
        } else {
            low = u;
            lowChecked = true;
        }
        double next = shot.overturned ? std::numeric_limits<double>::quiet_NaN() : u - miss / shot.end.inclinationRate;
        if (!(next > low && next < high)) {
            if (!lowChecked) {
                const double steepMiss = missOf(shootElastica(grid, tipLoad, steepestTip));
                if (steepMiss >= 0) return {steepestTip, steepMiss, false};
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
