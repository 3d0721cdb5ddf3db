// rigc::signal::FirFilter: a finite impulse response filter with the
// caller's coefficients, b[0] for the newest sample:
//
//     y[n] = b[0] x[n] + b[1] x[n-1] + ... + b[length-1] x[n-length+1]
//
// computed in transposed direct form over the delay state z[1..length-1].
// A new filter is at rest (state and output 0). Copies are independent:
// each has its own coefficients and state.
//
//     FirFilter mean({1.0 / 3, 1.0 / 3, 1.0 / 3}, 3);   // running mean of 3
#ifndef SIGNAL_FIRFILTER_H
#define SIGNAL_FIRFILTER_H

#include <cstdint>
#include <vector>

#include "Signal/IFilter.h"

namespace rigc::signal {

class FirFilter : public IFilter {
public:
    // length > 0, else AssertGreaterFailure<std::uint32_t> "length"; the
    // output equals the input (b[0] = 1, the others 0).
    explicit FirFilter(std::uint32_t length);
    // The first length values of b; length > 0 as above, and b must hold at
    // least length values (fewer throws AssertLessEqualFailure "length").
    FirFilter(const std::vector<double>& b, std::uint32_t length);

    double filter(const double& x) override;
    double lastOutput() const override { return m_y; }
    void preset(const double& x) override;

    std::uint32_t length() const { return m_length; }

private:
    std::uint32_t m_length;
    std::vector<double> m_b;
    // length + 2 values; z[0], z[length] and z[length + 1] stay 0.
    std::vector<double> m_z;
    double m_y;
};

} // namespace rigc::signal

#endif
