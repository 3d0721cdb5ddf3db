// rigc::signal::AbstractButterworthFilter<I>: the IIR part of a Butterworth
// filter of interface I (a low-pass filter: ILowPassFilter). It keeps the
// order + 1 numerator coefficients b, the order + 1 denominator coefficients
// a (a[0] = 1) and the delay state z[1..order], and runs
//
//     y = b[0] x + z[1];  z[i] = b[i] x + z[i+1] - a[i] y  (i = 1 .. order)
//
// (transposed direct form II). A new filter passes its input through. The
// derived class designs the coefficients (setCutoff) through setA and setB.
#ifndef SIGNAL_DETAIL_ABSTRACTBUTTERWORTHFILTER_H
#define SIGNAL_DETAIL_ABSTRACTBUTTERWORTHFILTER_H

#include <cstdint>
#include <vector>

#include "ZelBasic/AssertionFailure.h"

namespace rigc::signal {

template <class I>
class AbstractButterworthFilter : public I {
public:
    // order > 0, else AssertGreaterFailure<std::uint32_t> "order".
    explicit AbstractButterworthFilter(std::uint32_t order)
        : m_order(checkedOrder(order)), m_b(m_order + 1u, 0.0), m_a(m_order + 1u, 0.0), m_z(m_order + 3u, 0.0), m_y(0.0)
    {
        m_b[0] = 1.0;
        m_a[0] = 1.0;
    }

    double filter(const double& x) override
    {
        const double input = x;
        const double y = m_b[0] * input + m_z[1];
        for (std::uint32_t i = 1; i <= m_order; ++i) {
            m_z[i] = m_b[i] * input + m_z[i + 1] - m_a[i] * y;
        }
        m_y = y;
        return y;
    }

    double lastOutput() const override { return m_y; }

    void preset(const double& x) override
    {
        const double input = x;
        for (std::uint32_t i = 0; i < 2u * m_order; ++i) {
            filter(input);
        }
    }

    std::uint32_t order() const { return m_order; }
    // The coefficients; index at or above order + 1 throws
    // AssertIndexWithinBoundsFailure<std::uint32_t>.
    double b(std::uint32_t i) const { return m_b[checkedIndex(i, m_b.size(), 69)]; }
    double a(std::uint32_t i) const { return m_a[checkedIndex(i, m_a.size(), 48)]; }

protected:
    void setA(std::uint32_t i, const double& value) { m_a[checkedIndex(i, m_a.size(), 48)] = value; }
    void setB(std::uint32_t i, const double& value) { m_b[checkedIndex(i, m_b.size(), 62)] = value; }

private:
    // The fixed source name of the order and index checks.
    static constexpr const char* kSource = "AbstractButterworthFilter.h";

    static std::uint32_t checkedOrder(std::uint32_t order)
    {
        if (!(order > 0u)) {
            throw zel::assert::AssertGreaterFailure<std::uint32_t>(kSource, 27, "order", order, 0u);
        }
        return order;
    }
    static std::size_t checkedIndex(std::uint32_t i, std::size_t size, int line)
    {
        if (!(i < size)) {
            throw zel::assert::AssertIndexWithinBoundsFailure<std::uint32_t>(kSource, line, "i", i, 0u,
                                                                             static_cast<std::uint32_t>(size));
        }
        return i;
    }

    std::uint32_t m_order;
    std::vector<double> m_b;
    std::vector<double> m_a;
    std::vector<double> m_z;
    double m_y;
};

} // namespace rigc::signal

#endif
