#include "core/measures/MassProperties.h"

#include <array>

namespace kalmor::measures {
namespace {

// Gauss-Legendre on [-1, 1] with three points, exact to degree 5: the mass per
// length (degree 2 on a piece) times the squared distance to the butt.
constexpr double gaussPoint = 0.7745966692414834;
constexpr std::array<double, 3> gaussPoints = {-gaussPoint, 0.0, gaussPoint};
constexpr std::array<double, 3> gaussWeights = {5.0 / 9, 8.0 / 9, 5.0 / 9};

}  // namespace

MassProperties massProperties(const deflection::RodBody& rod, deflection::Materials materials) {
    const deflection::RodPieces pieces(rod, materials);
    const double butt = rod.length();
    double mass = 0, firstMoment = 0, secondMoment = 0;
    auto addMass = [&](double grams, double position) {
        const double arm = butt - position;
        mass += grams;
        firstMoment += grams * arm;
        secondMoment += grams * arm * arm;
    };
    for (const deflection::RodPiece& piece : pieces.pieces())
        for (std::size_t g = 0; g < gaussPoints.size(); ++g) {
            const double half = (piece.end - piece.start) / 2;
            const double x = piece.start + half * (1 + gaussPoints[g]);
            addMass(half * gaussWeights[g] * pieces.weightPerLength(piece, x), x);
        }
    for (const deflection::PointLoad& load : rod.pointLoads)
        if (load.position >= 0 && load.position <= butt) addMass(load.grams, load.position);
    MassProperties properties;
    properties.massGrams = mass;
    properties.balanceFromButt = mass > 0 ? firstMoment / mass : 0;
    properties.swingWeight = secondMoment;
    return properties;
}

}  // namespace kalmor::measures
