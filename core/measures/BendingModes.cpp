#include "core/measures/BendingModes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/deflection/HexagonSection.h"
#include "core/measures/SymmetricEigen.h"

namespace kalmor::measures {
namespace {

constexpr double dynesPerKilogramForce = 980665;

// Gauss-Legendre on [-1, 1], exact for polynomials of degree 9: E I (degree 4
// in the position) times two second derivatives (1 each), the mass per length
// (2) times two shape functions (3 each).
constexpr std::array<double, 5> gaussPoints = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                               0.9061798459386640};
constexpr std::array<double, 5> gaussWeights = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                                0.4786286704993665, 0.2369268850561891};

using Local = std::array<double, 4>;

// The cubic-Hermite functions of an element of length h at xi in [0, 1]:
// deflection and slope at its tip-side node, then at its clamp-side node.
Local shapeAt(double xi, double h) {
    const double xi2 = xi * xi, xi3 = xi2 * xi;
    return {1 - 3 * xi2 + 2 * xi3, h * (xi - 2 * xi2 + xi3), 3 * xi2 - 2 * xi3, h * (xi3 - xi2)};
}

// Their second derivatives along the rod.
Local curvatureAt(double xi, double h) {
    return {(12 * xi - 6) / (h * h), (6 * xi - 4) / h, (6 - 12 * xi) / (h * h), (6 * xi - 2) / h};
}

class Assembly {
public:
    Assembly(int elements) : elements_(elements), stiffness_(2 * elements), mass_(2 * elements) {}

    // Adds weight * (a a^T) of element k to one matrix; the clamp's two
    // degrees of freedom are held and left out.
    void add(SquareMatrix& matrix, int k, const Local& a, double weight) {
        for (int i = 0; i < 4; ++i) {
            const int row = 2 * k + i;
            if (row >= 2 * elements_) continue;
            for (int j = 0; j < 4; ++j) {
                const int column = 2 * k + j;
                if (column >= 2 * elements_) continue;
                matrix(static_cast<std::size_t>(row), static_cast<std::size_t>(column)) += weight * a[i] * a[j];
            }
        }
    }

    SquareMatrix& stiffness() { return stiffness_; }
    SquareMatrix& mass() { return mass_; }

private:
    int elements_;
    SquareMatrix stiffness_;
    SquareMatrix mass_;
};

double hertz(double eigenvalue) { return std::sqrt(eigenvalue) / (2 * std::numbers::pi); }

}  // namespace

ModeFrequencies bendingModes(const deflection::RodBody& rod, deflection::Materials materials,
                             const std::vector<deflection::PointLoad>& pointMasses, double modulus, double clamp,
                             int elements) {
    if (!(clamp > 0 && clamp <= rod.length()) || elements < 1) throw std::invalid_argument("encastrement hors de la canne");
    const deflection::RodPieces pieces(rod, materials);
    const double h = clamp / elements;
    Assembly assembly(elements);
    double totalMass = 0;
    for (int k = 0; k < elements; ++k) {
        const double a = k * h, b = k + 1 == elements ? clamp : (k + 1) * h;
        for (std::size_t p = pieces.pieceAt(a); p < pieces.pieces().size(); ++p) {
            const deflection::RodPiece& piece = pieces.pieces()[p];
            if (piece.start >= b) break;
            const double u = std::max(a, piece.start), v = std::min(b, piece.end);
            if (!(v > u)) continue;
            for (std::size_t g = 0; g < gaussPoints.size(); ++g) {
                const double x = (u + v) / 2 + (v - u) / 2 * gaussPoints[g], w = (v - u) / 2 * gaussWeights[g];
                const double xi = (x - a) / h;
                const double outer = piece.outerAt(x), inner = std::max(piece.innerAt(x), 0.0);
                const double bending = modulus * dynesPerKilogramForce * deflection::hexagonSecondMoment(outer, inner);
                if (!(bending > 0)) throw std::invalid_argument("section nulle dans la longueur libre");
                const double massPerLength = pieces.weightPerLength(piece, x);
                assembly.add(assembly.stiffness(), k, curvatureAt(xi, h), w * bending);
                assembly.add(assembly.mass(), k, shapeAt(xi, h), w * massPerLength);
                totalMass += w * massPerLength;
            }
        }
    }
    for (const deflection::PointLoad& load : pointMasses) {
        if (!(load.position >= 0 && load.position < clamp) || load.grams == 0) continue;
        const int k = std::min(static_cast<int>(load.position / h), elements - 1);
        assembly.add(assembly.mass(), k, shapeAt((load.position - k * h) / h, h), load.grams);
        totalMass += load.grams;
    }
    if (!(totalMass > 0)) throw std::invalid_argument("canne sans masse");
    const std::vector<double> eigenvalues = lowestEigenvalues(assembly.stiffness(), assembly.mass(), 2);
    return {hertz(eigenvalues[0]), hertz(eigenvalues[1])};
}

RodModes rodModes(const deflection::RodBody& rod, double modulus, double clamp, double tipMass) {
    RodModes modes;
    modes.bare = bendingModes(rod, {rod.caneDensity, 0}, {}, modulus, clamp);
    modes.finished = bendingModes(rod, {rod.caneDensity, rod.varnishWeight}, rod.pointLoads, modulus, clamp);
    std::vector<deflection::PointLoad> withTip = rod.pointLoads;
    withTip.push_back({0, tipMass});
    modes.withTipMass = bendingModes(rod, {rod.caneDensity, rod.varnishWeight}, withTip, modulus, clamp);
    return modes;
}

}  // namespace kalmor::measures
