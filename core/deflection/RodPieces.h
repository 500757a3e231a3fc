#pragma once
#include <cstddef>
#include <vector>

#include "core/deflection/DeflectionInput.h"

namespace kalmor::deflection {

// A length of the rod on which the outer and the inner diameter (cm) both
// vary linearly: no profile point, bore start or closing bore inside it. The
// inner diameter is 0 where the rod is solid.
struct RodPiece {
    double start = 0;
    double end = 0;
    double outerStart = 0, outerEnd = 0;
    double innerStart = 0, innerEnd = 0;

    double outerAt(double position) const { return outerStart + (outerEnd - outerStart) * share(position); }
    double innerAt(double position) const { return innerStart + (innerEnd - innerStart) * share(position); }

private:
    double share(double position) const { return end > start ? (position - start) / (end - start) : 0; }
};

// What a length of rod weighs along it: the cane of the section's area and
// the varnish on its perimeter (g/cm).
struct Materials {
    double caneDensity = 0;    // g/cm3
    double varnishWeight = 0;  // g/cm2
};

// The rod cut into pieces from the tip to the butt, with the weight of the
// rod outboard of any point integrated exactly along the pieces (the weight a
// centimetre is quadratic in the position on each piece).
class RodPieces {
public:
    // The rod's profile must be usable (positions from 0 never decreasing).
    RodPieces(const RodBody& rod, Materials materials);

    const std::vector<RodPiece>& pieces() const { return pieces_; }
    // The piece holding the position, the one towards the butt at a boundary.
    std::size_t pieceAt(double position) const;
    // Weight per length (g/cm) on a piece.
    double weightPerLength(const RodPiece& piece, double position) const;
    // The weight (g) of the rod from the tip to the position, point loads left out.
    double weightTo(double position) const;
    // The same for a position on the given piece.
    double weightTo(std::size_t piece, double position) const;

private:
    double weightOnPiece(std::size_t piece, double position) const;

    std::vector<RodPiece> pieces_;
    std::vector<double> weightBefore_;  // of the rod outboard of each piece
    Materials materials_;
};

}  // namespace kalmor::deflection
