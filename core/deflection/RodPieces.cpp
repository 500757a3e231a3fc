#include "core/deflection/RodPieces.h"

#include <algorithm>
#include <array>

#include "core/deflection/HexagonSection.h"

namespace kalmor::deflection {
namespace {

// The wall of the bore: minWall at its start growing linearly to maxWall at
// the butt (minWall throughout when the bore starts at the butt).
double wallAt(const Bore& bore, double length, double position) {
    if (length <= bore.start) return bore.minWall;
    return bore.minWall + (position - bore.start) * (bore.maxWall - bore.minWall) / (length - bore.start);
}

double interpolated(const ProfilePoint& a, const ProfilePoint& b, double position) {
    return a.diameter + (b.diameter - a.diameter) * (position - a.position) / (b.position - a.position);
}

}  // namespace

RodPieces::RodPieces(const RodBody& rod, Materials materials) : materials_(materials) {
    const std::vector<ProfilePoint>& profile = rod.profile;
    const double length = rod.length();
    const Bore& bore = rod.bore;
    const bool bored = bore.start > 0 && bore.start < length;
    pieces_.reserve(profile.size() + 2);
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        const ProfilePoint& a = profile[k];
        const ProfilePoint& b = profile[k + 1];
        if (!(b.position > a.position)) continue;  // a step
        // The segment's ends, and where the bore starts when it starts inside.
        std::array<double, 3> cuts{a.position, b.position};
        std::size_t cutCount = 2;
        if (bored && a.position < bore.start && bore.start < b.position) {
            cuts = {a.position, bore.start, b.position};
            cutCount = 3;
        }
        for (std::size_t c = 0; c + 1 < cutCount; ++c) {
            const double start = cuts[c], end = cuts[c + 1];
            const double outerStart = c == 0 ? a.diameter : interpolated(a, b, start);
            const double outerEnd = c + 2 == cutCount ? b.diameter : interpolated(a, b, end);
            if (!(bored && start >= bore.start)) {
                pieces_.push_back({start, end, outerStart, outerEnd, 0, 0});
                continue;
            }
            const double innerStart = outerStart - 2 * wallAt(bore, length, start);
            const double innerEnd = outerEnd - 2 * wallAt(bore, length, end);
            if ((innerStart > 0) == (innerEnd > 0)) {
                pieces_.push_back({start, end, outerStart, outerEnd, std::max(innerStart, 0.0), std::max(innerEnd, 0.0)});
                continue;
            }
            // The bore closes (or opens) inside: solid on the side where the wall meets.
            const double closing = start + (end - start) * innerStart / (innerStart - innerEnd);
            const double outerClosing = outerStart + (outerEnd - outerStart) * (closing - start) / (end - start);
            pieces_.push_back({start, closing, outerStart, outerClosing, std::max(innerStart, 0.0), 0});
            pieces_.push_back({closing, end, outerClosing, outerEnd, 0, std::max(innerEnd, 0.0)});
        }
    }
    weightBefore_.assign(pieces_.size() + 1, 0.0);
    for (std::size_t i = 0; i < pieces_.size(); ++i) weightBefore_[i + 1] = weightBefore_[i] + weightOnPiece(i, pieces_[i].end);
}

std::size_t RodPieces::pieceAt(double position) const {
    const auto after = std::upper_bound(pieces_.begin(), pieces_.end(), position,
                                        [](double p, const RodPiece& piece) { return p < piece.start; });
    if (after == pieces_.begin()) return 0;
    return static_cast<std::size_t>(after - pieces_.begin()) - 1;
}

double RodPieces::weightPerLength(const RodPiece& piece, double position) const {
    const double outer = piece.outerAt(position);
    const double inner = std::max(piece.innerAt(position), 0.0);
    return materials_.caneDensity * hexagonArea(outer, inner) + materials_.varnishWeight * hexagonPerimeter(outer);
}

// Simpson's rule, exact for the quadratic weight a centimetre of one piece.
double RodPieces::weightOnPiece(std::size_t piece, double position) const {
    const RodPiece& p = pieces_[piece];
    const double middle = (p.start + position) / 2;
    return (position - p.start) / 6 *
           (weightPerLength(p, p.start) + 4 * weightPerLength(p, middle) + weightPerLength(p, position));
}

double RodPieces::weightTo(double position) const {
    if (pieces_.empty()) return 0;
    if (position >= pieces_.back().end) return weightBefore_.back();
    return weightTo(pieceAt(position), position);
}

double RodPieces::weightTo(std::size_t piece, double position) const {
    return weightBefore_[piece] + weightOnPiece(piece, position);
}

}  // namespace kalmor::deflection
