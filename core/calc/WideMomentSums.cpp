// The wide path of the moment sums: eight sums a step in double on AVX-512
// (its foundation and the masked 256-bit loads and stores of its VL part),
// compiled for that processor alone and called only where it has it.
#include <immintrin.h>

#include <cstdint>

#include "core/calc/MomentSums.h"

namespace kalmor::moment_sums {
namespace {

constexpr std::size_t lanes = 8;
// The conversions are written with a mask of every lane: the unmasked ones
// start from an undefined register that GCC 12 takes for an uninitialised one.
constexpr __mmask8 allLanes = 0xFF;

// The 29 bits of a double below the last bit of a float, and their value at a
// float rounding midpoint.
constexpr std::int64_t belowFloat = (std::int64_t{1} << 29) - 1;
constexpr std::int64_t midpoint = std::int64_t{1} << 28;
// How many units in the last place of the double count as near a midpoint.
constexpr std::int64_t guardUnits = 2;

#define KALMOR_WIDE __attribute__((target("avx512f,avx512vl"), always_inline)) inline

// sum + load x arm for eight sums, in double.
KALMOR_WIDE __m512d sumsAfter(__m256 sums, __m512d loads, __m512d arms) {
    return _mm512_fmadd_pd(loads, arms, _mm512_maskz_cvtps_pd(allLanes, sums));
}

// The lanes among `used` that lie within guardUnits of a float midpoint.
KALMOR_WIDE __mmask8 nearMidpoint(__m512d sums, __mmask8 used) {
    const __m512i low = _mm512_and_si512(_mm512_castpd_si512(sums), _mm512_set1_epi64(belowFloat));
    const __m512i fromMidpoint = _mm512_add_epi64(low, _mm512_set1_epi64(guardUnits - midpoint));
    return _mm512_mask_cmple_epu64_mask(used, fromMidpoint, _mm512_set1_epi64(2 * guardUnits));
}

KALMOR_WIDE __m256 floatsOf(__m512d sums) { return _mm512_maskz_cvtpd_ps(allLanes, sums); }

#undef KALMOR_WIDE

}  // namespace

// Each step is the fused sum + load x arm, exact before its one rounding to a
// double; the x87 rounds the same exact value to 64 bits instead (the product
// once, the sum once, both within 2^-63 of it, no cancellation with nothing
// negative). Both then round to the same float unless the exact value lies
// within half a unit of the double's last place of a float midpoint, so a sum
// that ends up within two units of one is redone on the x87.
__attribute__((target("avx512f,avx512vl"))) void addTermsWide(std::span<float> sums, double load, const double* arms) {
    const __m512d loads = _mm512_set1_pd(load);
    float* sum = sums.data();
    std::size_t k = 0;
    // Four steps at a time share one test of their midpoints.
    for (; k + 4 * lanes <= sums.size(); k += 4 * lanes) {
        float* at = sum + k;
        const double* arm = arms + k;
        const __m512d first = sumsAfter(_mm256_loadu_ps(at), loads, _mm512_loadu_pd(arm));
        const __m512d second = sumsAfter(_mm256_loadu_ps(at + lanes), loads, _mm512_loadu_pd(arm + lanes));
        const __m512d third = sumsAfter(_mm256_loadu_ps(at + 2 * lanes), loads, _mm512_loadu_pd(arm + 2 * lanes));
        const __m512d fourth = sumsAfter(_mm256_loadu_ps(at + 3 * lanes), loads, _mm512_loadu_pd(arm + 3 * lanes));
        if ((nearMidpoint(first, allLanes) | nearMidpoint(second, allLanes) | nearMidpoint(third, allLanes) |
             nearMidpoint(fourth, allLanes)) != 0) {
            addTermsOnX87(sums.subspan(k, 4 * lanes), load, arm);
            continue;
        }
        _mm256_storeu_ps(at, floatsOf(first));
        _mm256_storeu_ps(at + lanes, floatsOf(second));
        _mm256_storeu_ps(at + 2 * lanes, floatsOf(third));
        _mm256_storeu_ps(at + 3 * lanes, floatsOf(fourth));
    }
    for (; k + lanes <= sums.size(); k += lanes) {
        const __m512d after = sumsAfter(_mm256_loadu_ps(sum + k), loads, _mm512_loadu_pd(arms + k));
        if (nearMidpoint(after, allLanes) != 0)
            addTermsOnX87(sums.subspan(k, lanes), load, arms + k);
        else
            _mm256_storeu_ps(sum + k, floatsOf(after));
    }
    // The last sums, masked. Only these: a masked store cannot hand its value
    // straight to the next load of the same sums.
    if (k == sums.size()) return;
    const __mmask8 used = static_cast<__mmask8>((1u << (sums.size() - k)) - 1);
    const __m512d after = sumsAfter(_mm256_maskz_loadu_ps(used, sum + k), loads, _mm512_maskz_loadu_pd(used, arms + k));
    if (nearMidpoint(after, used) != 0)
        addTermsOnX87(sums.subspan(k), load, arms + k);
    else
        _mm256_mask_storeu_ps(sum + k, used, floatsOf(after));
}

}  // namespace kalmor::moment_sums
