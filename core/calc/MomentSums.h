#pragma once
#include <span>
#include <vector>

namespace kalmor {

// The bending moments summed load by load. Each moment still adds its terms
// j = 0, 1, ... in that order and is stored as a float after each addition, so
// it gets the value accumulateMoment gives it; only the order in which
// different moments receive their terms changes: once a load is known, its
// term goes into the partial moment of every centimetre further on, side by
// side, since those sums do not wait for one another.

// How the terms of one load are added: one at a time in long double on the x87
// (every x86-64 processor), or eight at a time in double on AVX-512, each step
// checked and redone on the x87 where it might round otherwise.
enum class MomentSumPath { x87, wide };

// The path for this processor, or the one the build forces
// (KALMOR_MOMENT_SUMS=x87 or wide).
MomentSumPath momentSumPathOfThisMachine();

// Whether this processor can take the wide path.
bool processorHasWideMomentSums();

// The path's name as the benchmark prints it: "x87" or "AVX-512".
const char* momentSumPathName(MomentSumPath path);

// Whether no partial sum of any moment of a rod of this length can leave the
// float range, so that the sums need no check: a moment has at most L + 1
// terms, each at most L x largestLoad x |impactFactor| (to a rounding of the
// long double), and each stored sum exceeds the previous one and the term by a
// relative rounding of at most 2^-23; half the float range leaves room for it
// all. False for a load or factor that is not a finite number.
bool momentSumsStayInFloatRange(int length, long double largestLoad, long double impactFactor);

// The moment-arm factors lever x impactFactor for every lever 0..length. A
// lever of at most 10 bits times a float of 24 makes 34 bits, so every factor
// is exact in a double, and load x lever x factor, with load x lever exact in
// the long double (a load of at most 53 bits), is load x arm with a single
// rounding.
class MomentArms {
public:
    MomentArms(int length, float impactFactor);

    // Adds the terms of a load standing `lever` cm before sums[0] (the k-th
    // sum is lever + k cm from it) to every sum, in long double, each stored as
    // a float: load x (lever + k) x impactFactor. The sums are not checked: the
    // load must be one that momentSumsStayInFloatRange accepts.
    void addLoadTerms(std::span<float> sums, long double load, int lever, MomentSumPath path) const;

private:
    long double impactFactor;
    std::vector<double> factors;
    // Whether the factors suit the wide path: none negative, none so small that
    // a sum could fall below the normal floats.
    bool factorsSuitWidePath;
};

namespace moment_sums {

// The two ways of adding the terms of a load that fits a double to the sums
// with the factors arms[0..]: the x87's, and the wide one where the processor
// has it, which needs sums, load and factors that are not negative and no
// nonzero term below 2^-120 (so that no sum is a subnormal float).
void addTermsOnX87(std::span<float> sums, long double load, const double* arms);
void addTermsWide(std::span<float> sums, double load, const double* arms);

}  // namespace moment_sums

}  // namespace kalmor
