#pragma once
#include <cstddef>
#include <vector>

namespace kalmor::measures {

// A dense symmetric matrix, row by row.
class SquareMatrix {
public:
    explicit SquareMatrix(std::size_t size) : size_(size), values_(size * size, 0.0) {}
    std::size_t size() const { return size_; }
    double& operator()(std::size_t row, std::size_t column) { return values_[row * size_ + column]; }
    double operator()(std::size_t row, std::size_t column) const { return values_[row * size_ + column]; }

private:
    std::size_t size_;
    std::vector<double> values_;
};

// The `count` lowest eigenvalues of K x = lambda M x, K and M symmetric and
// positive definite, ascending, by subspace iteration on K^-1 M with a
// Rayleigh-Ritz step each time (Bathe's method), until they change by less
// than 1e-13 of themselves. Throws std::invalid_argument when K or M is not
// positive definite or count exceeds the size.
std::vector<double> lowestEigenvalues(const SquareMatrix& stiffness, const SquareMatrix& mass, std::size_t count);

}  // namespace kalmor::measures
