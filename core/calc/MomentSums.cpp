#include "core/calc/MomentSums.h"

#include <cmath>
#include <limits>

#include "platform/RuntimeError.h"

namespace kalmor {

bool processorHasWideMomentSums() {
    static const bool available = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
    return available;
}

MomentSumPath momentSumPathOfThisMachine() {
#if defined(KALMOR_MOMENT_SUMS_X87)
    return MomentSumPath::x87;
#elif defined(KALMOR_MOMENT_SUMS_WIDE)
    return MomentSumPath::wide;
#else
    return processorHasWideMomentSums() ? MomentSumPath::wide : MomentSumPath::x87;
#endif
}

const char* momentSumPathName(MomentSumPath path) { return path == MomentSumPath::wide ? "AVX-512" : "x87"; }

bool momentSumsStayInFloatRange(int length, long double largestLoad, long double impactFactor) {
    const long double terms = length + 1.0L;
    const long double largestSum = terms * terms * largestLoad * std::fabs(impactFactor);
    return largestSum <= std::numeric_limits<float>::max() / 2.0L;
}

namespace {

// Below this a factor or a load could make a term, and so a sum, that is a
// subnormal float, whose rounding the wide path does not check.
constexpr double smallestWideOperand = 0x1p-60;

bool suitsWidePath(double operand) { return operand == 0 || operand >= smallestWideOperand; }

}  // namespace

MomentArms::MomentArms(int length, float impactFactor)
    : impactFactor(impactFactor),
      factors(static_cast<std::size_t>(length) + 1),
      factorsSuitWidePath(suitsWidePath(impactFactor)) {
    for (int lever = 0; lever <= length; ++lever) factors[static_cast<std::size_t>(lever)] = lever * static_cast<double>(impactFactor);
}

void MomentArms::addLoadTerms(std::span<float> sums, long double load, int lever, MomentSumPath path) const {
    if (lever < 0 || lever + sums.size() > factors.size())
        throw RuntimeError(runtime_error_code::subscriptOutOfRange);
    const double narrowLoad = static_cast<double>(load);
    if (narrowLoad != load) {
        // load x lever might not fit the long double: the formula as it stands.
        for (std::size_t k = 0; k < sums.size(); ++k)
            sums[k] = static_cast<float>(sums[k] + load * static_cast<long double>(lever + k) * impactFactor);
        return;
    }
    const double* arms = factors.data() + lever;
    if (path == MomentSumPath::wide && factorsSuitWidePath && suitsWidePath(narrowLoad))
        moment_sums::addTermsWide(sums, narrowLoad, arms);
    else
        moment_sums::addTermsOnX87(sums, load, arms);
}

namespace moment_sums {

void addTermsOnX87(std::span<float> sums, long double load, const double* arms) {
    for (std::size_t k = 0; k < sums.size(); ++k) sums[k] = static_cast<float>(sums[k] + load * arms[k]);
}

}  // namespace moment_sums

}  // namespace kalmor
