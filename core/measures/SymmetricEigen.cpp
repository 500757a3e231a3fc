#include "core/measures/SymmetricEigen.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace kalmor::measures {
namespace {

constexpr double convergedShare = 1e-13;
constexpr int maxIterations = 500;
constexpr int maxJacobiSweeps = 100;

using Vector = std::vector<double>;
using Columns = std::vector<Vector>;

// How far from the diagonal the matrix has entries: the band of a beam's
// matrices, which keeps every product and solve linear in the size.
std::size_t bandOf(const SquareMatrix& a) {
    std::size_t band = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = i + band + 1; j < a.size(); ++j)
            if (a(i, j) != 0 || a(j, i) != 0) band = j - i;
    return band;
}

std::size_t bandStart(std::size_t i, std::size_t band) { return i > band ? i - band : 0; }

// The lower factor L of A = L L^T, within the band of A.
SquareMatrix cholesky(const SquareMatrix& a, std::size_t band) {
    const std::size_t n = a.size();
    SquareMatrix l(n);
    for (std::size_t j = 0; j < n; ++j) {
        double diagonal = a(j, j);
        for (std::size_t k = bandStart(j, band); k < j; ++k) diagonal -= l(j, k) * l(j, k);
        if (!(diagonal > 0)) throw std::invalid_argument("matrice non définie positive");
        l(j, j) = std::sqrt(diagonal);
        for (std::size_t i = j + 1; i < std::min(n, j + band + 1); ++i) {
            double sum = a(i, j);
            for (std::size_t k = bandStart(i, band); k < j; ++k) sum -= l(i, k) * l(j, k);
            l(i, j) = sum / l(j, j);
        }
    }
    return l;
}

Vector forward(const SquareMatrix& l, Vector b, std::size_t band) {
    for (std::size_t i = 0; i < b.size(); ++i) {
        for (std::size_t k = bandStart(i, band); k < i; ++k) b[i] -= l(i, k) * b[k];
        b[i] /= l(i, i);
    }
    return b;
}

Vector backward(const SquareMatrix& l, Vector b, std::size_t band) {
    for (std::size_t i = b.size(); i-- > 0;) {
        for (std::size_t k = i + 1; k < std::min(b.size(), i + band + 1); ++k) b[i] -= l(k, i) * b[k];
        b[i] /= l(i, i);
    }
    return b;
}

Vector times(const SquareMatrix& a, const Vector& x, std::size_t band) {
    Vector y(x.size(), 0.0);
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = bandStart(i, band); j < std::min(x.size(), i + band + 1); ++j) y[i] += a(i, j) * x[j];
    return y;
}

double dot(const Vector& a, const Vector& b) { return std::inner_product(a.begin(), a.end(), b.begin(), 0.0); }

// Eigenvalues and vectors (the columns of `vectors`) of a small symmetric
// matrix by cyclic Jacobi rotations.
void jacobi(SquareMatrix a, Vector& values, SquareMatrix& vectors) {
    const std::size_t n = a.size();
    vectors = SquareMatrix(n);
    for (std::size_t i = 0; i < n; ++i) vectors(i, i) = 1;
    for (int sweep = 0; sweep < maxJacobiSweeps; ++sweep) {
        double offDiagonal = 0, diagonal = 0;
        for (std::size_t i = 0; i < n; ++i) {
            diagonal += a(i, i) * a(i, i);
            for (std::size_t j = i + 1; j < n; ++j) offDiagonal += a(i, j) * a(i, j);
        }
        if (offDiagonal <= 1e-32 * diagonal) break;
        for (std::size_t p = 0; p < n; ++p)
            for (std::size_t q = p + 1; q < n; ++q) {
                if (a(p, q) == 0) continue;
                const double theta = (a(q, q) - a(p, p)) / (2 * a(p, q));
                const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (std::size_t k = 0; k < n; ++k) {
                    const double kp = a(k, p), kq = a(k, q);
                    a(k, p) = c * kp - s * kq;
                    a(k, q) = s * kp + c * kq;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const double pk = a(p, k), qk = a(q, k);
                    a(p, k) = c * pk - s * qk;
                    a(q, k) = s * pk + c * qk;
                    const double vp = vectors(k, p), vq = vectors(k, q);
                    vectors(k, p) = c * vp - s * vq;
                    vectors(k, q) = s * vp + c * vq;
                }
            }
    }
    values.resize(n);
    for (std::size_t i = 0; i < n; ++i) values[i] = a(i, i);
}

// The subspace iteration's columns y with their products K y beside them.
// K y is kept from K y = M x, not multiplied out: the Rayleigh quotients of
// the lowest modes keep their digits that way.
struct Subspace {
    Columns y;
    Columns ky;
};

// The columns made M-orthonormal by Gram-Schmidt, each twice, their products
// following; a column that falls to nothing (the iteration has made it a copy
// of the others, as a heavy tip mass does in a few steps) is replaced by the
// next of the spare unit vectors.
void orthonormalize(Subspace& s, const SquareMatrix& stiffness, const SquareMatrix& mass, std::size_t band,
                    const std::vector<std::size_t>& spares, std::size_t& nextSpare) {
    auto subtract = [](Vector& from, const Vector& what, double times) {
        for (std::size_t i = 0; i < from.size(); ++i) from[i] -= times * what[i];
    };
    for (std::size_t j = 0; j < s.y.size(); ++j) {
        for (std::size_t attempt = 0;; ++attempt) {
            const double before = std::sqrt(dot(s.y[j], times(mass, s.y[j], band)));
            for (int pass = 0; pass < 2; ++pass)
                for (std::size_t k = 0; k < j; ++k) {
                    const double along = dot(s.y[k], times(mass, s.y[j], band));
                    subtract(s.y[j], s.y[k], along);
                    subtract(s.ky[j], s.ky[k], along);
                }
            const double after = std::sqrt(dot(s.y[j], times(mass, s.y[j], band)));
            if (after > 1e-8 * before && after > 0) {
                for (double& value : s.y[j]) value /= after;
                for (double& value : s.ky[j]) value /= after;
                break;
            }
            if (attempt > spares.size()) throw std::invalid_argument("sous-espace dégénéré");
            s.y[j].assign(s.y[j].size(), 0.0);
            s.y[j][spares[nextSpare++ % spares.size()]] = 1;
            s.ky[j] = times(stiffness, s.y[j], band);
        }
    }
}

// The Ritz values of the subspace of M-orthonormal columns and its new
// basis, in ascending order of the values: the eigenproblem of Y^T K Y.
Columns rayleighRitz(const Subspace& s, Vector& ritz) {
    const std::size_t p = s.y.size();
    SquareMatrix reduced(p);
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < p; ++j) reduced(i, j) = (dot(s.y[i], s.ky[j]) + dot(s.y[j], s.ky[i])) / 2;
    Vector values;
    SquareMatrix vectors(p);
    jacobi(reduced, values, vectors);
    std::vector<std::size_t> order(p);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    ritz.clear();
    Columns basis;
    for (const std::size_t k : order) {
        Vector x(s.y.front().size(), 0.0);
        for (std::size_t j = 0; j < p; ++j)
            for (std::size_t i = 0; i < x.size(); ++i) x[i] += vectors(j, k) * s.y[j][i];
        ritz.push_back(values[k]);
        basis.push_back(std::move(x));
    }
    return basis;
}

// The unit vectors in the order of Bathe's starting vectors: where M_ii / K_ii
// is largest first.
std::vector<std::size_t> unitOrder(const SquareMatrix& stiffness, const SquareMatrix& mass) {
    std::vector<std::size_t> order(stiffness.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return mass(a, a) / stiffness(a, a) > mass(b, b) / stiffness(b, b);
    });
    return order;
}

// Bathe's starting vectors: the diagonal of M, then those unit vectors.
Columns startingVectors(const SquareMatrix& mass, const std::vector<std::size_t>& order, std::size_t p,
                        std::size_t& nextSpare) {
    const std::size_t n = mass.size();
    Columns x;
    Vector first(n);
    for (std::size_t i = 0; i < n; ++i) first[i] = mass(i, i);
    x.push_back(first);
    for (nextSpare = 0; x.size() < p; ++nextSpare) {
        Vector unit(n, 0.0);
        unit[order[nextSpare]] = 1;
        x.push_back(unit);
    }
    return x;
}

}  // namespace

std::vector<double> lowestEigenvalues(const SquareMatrix& stiffness, const SquareMatrix& mass, std::size_t count) {
    const std::size_t n = stiffness.size();
    if (mass.size() != n || count == 0 || count > n) throw std::invalid_argument("problème aux valeurs propres mal posé");
    const std::size_t p = std::min(n, std::max(2 * count, count + 2));
    const std::size_t band = std::max(bandOf(stiffness), bandOf(mass));
    const SquareMatrix l = cholesky(stiffness, band);
    const std::vector<std::size_t> order = unitOrder(stiffness, mass);
    std::size_t nextSpare = 0;
    Columns x = startingVectors(mass, order, p, nextSpare);
    Vector previous, ritz;
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        Subspace s{Columns(p), Columns(p)};
        for (std::size_t j = 0; j < p; ++j) {
            s.ky[j] = times(mass, x[j], band);  // K y = M x
            s.y[j] = backward(l, forward(l, s.ky[j], band), band);
        }
        orthonormalize(s, stiffness, mass, band, order, nextSpare);
        x = rayleighRitz(s, ritz);
        bool converged = previous.size() == ritz.size();
        for (std::size_t k = 0; converged && k < count; ++k)
            converged = std::fabs(ritz[k] - previous[k]) <= convergedShare * std::fabs(ritz[k]);
        previous = ritz;
        if (converged) break;
    }
    return {ritz.begin(), ritz.begin() + static_cast<std::ptrdiff_t>(count)};
}

}  // namespace kalmor::measures
