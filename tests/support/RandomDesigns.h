#pragma once
#include <cstdint>
#include <random>

#include "core/design/RodDesign.h"

namespace kalmor::test {

// Random designs from a seed, over the ranges a rod maker types and somewhat
// beyond: any length the program accepts, light and heavy lines, ferrules
// inside and outside the rod, solid and hollow, swells that fit and some that
// do not, guides here and there, and a stress curve of a few points between
// 300 and 1200 kg/cm2. Each number is a float or int16 as stored.
class RandomDesigns {
public:
    explicit RandomDesigns(std::uint64_t seed) : random(seed) {}

    RodDesign next() {
        RodDesign design;
        const int16_t length = whole(1, maxRodLength);
        design.rodName = "Hasard";
        design.rodLength = length;
        design.lineWeight = real(0.001, 0.03);
        design.lineLength = whole(0, 1500);
        design.ferruleWeight = chance(0.1) ? 0.0f : real(0, 25);
        design.ferrulePosition = whole(-5, length + 5);
        design.caneDensity = real(0.6, 1.4);
        design.varnishWeight = real(0, 0.2);
        design.minDiameter = real(0.2, 3);
        design.minWall = chance(0.5) ? 0.0f : real(0.3, 3);
        design.maxWall = design.minWall + real(0, 2);
        design.impactFactor = real(1, 8);
        design.swellMode = chance(0.5) ? "mini" : "maxi";
        if (chance(0.4)) {
            design.swellLength = whole(1, 30);
            design.handleLength = whole(0, 40);
            design.reelSeatLength = whole(0, 20);
        }
        design.guideLoads.recreate(length);
        for (int position = whole(0, 30); position <= length; position += whole(5, 40))
            design.guideLoads[position] = real(0.05, 1.5);
        design.stressCurve.recreate(length);
        design.stressCurve[0] = whole(300, 1200);
        design.stressCurve[length] = whole(300, 1200);
        for (int points = whole(0, 8); points > 0; --points) design.stressCurve[whole(0, length)] = whole(300, 1200);
        design.taperProfile.recreate(1);
        return design;
    }

    // Each diameter of a profile moved by up to `share` of itself.
    void roughen(FloatTable& profile, double share) {
        for (int i = 0; i <= profile.upperBound(); ++i)
            profile[i] = static_cast<float>(profile[i] * (1 + real(-share, share)));
    }

private:
    int16_t whole(int low, int high) { return static_cast<int16_t>(std::uniform_int_distribution(low, high)(random)); }
    float real(double low, double high) { return static_cast<float>(std::uniform_real_distribution(low, high)(random)); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }

    std::mt19937_64 random;
};

}  // namespace kalmor::test
