/*
 * Turns a cut-off into the coefficients that the base class's filter step runs on. The constructor
 * and later callers go through setCutoff, which checks the value, stores it and picks the design
 * by order. The designs write just a and b, never the delay state, so a change in mid-signal
 * carries on from the old history.
 */
#include "Signal/ButterworthLowPass.h"

#include "Signal/FilterUtil.h"
#include "ZelBasic/AssertionFailure.h"

namespace rigc::signal {

namespace {

// The fixed source name of the order and cut-off checks.
constexpr const char* kButterworthLowPassSource = "ButterworthLowPass.cpp";
constexpr double kButterworthSqrt2Times4 = 5.656854249492381;

std::uint32_t checkedLowPassOrder(std::uint32_t order)
{
    if (!(order <= 2u)) {
        throw zel::assert::AssertLessEqualFailure<std::uint32_t>(kButterworthLowPassSource, 26, "order", order, 2u);
    }
    return order;
}

} // namespace

ButterworthLowPass::ButterworthLowPass(std::uint32_t order) : AbstractButterworthFilter(order), m_wc(1.0)
{
    // Order 0 has already thrown in the base constructor. This check must precede setCutoff, which
    // designs any order but 1 as second order.
    checkedLowPassOrder(order);
    setCutoff(m_wc);
}

void ButterworthLowPass::setCutoff(const double& wc)
{
    const double value = wc;
    // Checked before anything is stored, so a refused value leaves cut-off and coefficients as
    // they were.
    if (0.0 > value || value > 1.0) {
        throw zel::assert::AssertWithinIntervalFailure<double>(kButterworthLowPassSource, 140, "wc", value, 0.0, 1.0,
                                                               false, false);
    }
    m_wc = value;
    if (order() == 1u) {
        designFirstOrder(value);
    } else {
        designSecondOrder(value);
    }
}

void ButterworthLowPass::designFirstOrder(double wc)
{
    setA(0, 1.0);
    // With b zero and a[1] = -1, filter returns z[1] and writes it back, so the input no longer
    // counts.
    if (wc == 0.0) {
        setB(0, 0.0);
        setB(1, 0.0);
        setA(1, -1.0);
    } else if (wc == 1.0) {
        setB(0, 1.0);
        setB(1, 0.0);
        setA(1, 0.0);
    } else {
        const double w = prewarp(wc);
        const double b0 = w / (w + 4.0);
        setB(0, b0);
        setB(1, b0);
        setA(1, (w - 4.0) / (w + 4.0));
    }
}

void ButterworthLowPass::designSecondOrder(double wc)
{
    setA(0, 1.0);
    if (wc == 0.0) {
        setA(1, -2.0);
        setA(2, 1.0);
        setB(0, 0.0);
        setB(2, 0.0);
        setB(1, 0.0);
    } else if (wc == 1.0) {
        // The tangent in prewarp has its pole at 1, so pass-through is set directly. Old state
        // still drains through the next two outputs.
        setA(1, 0.0);
        setA(2, 0.0);
        setB(0, 1.0);
        setB(2, 0.0);
        setB(1, 0.0);
    } else {
        const double w = prewarp(wc);
        const double w2 = w * w;
        // The unnormalised denominator terms and numerator terms.
        const double d0 = -(w2 + kButterworthSqrt2Times4 * w + 16.0);
        const double d1 = -(2.0 * w2 - 32.0);
        const double d2 = -(w2 - kButterworthSqrt2Times4 * w + 16.0);
        const double n0 = -w2;
        const double n1 = -2.0 * w2;
        const double n2 = -w2;
        setA(1, d1 / d0);
        setA(2, d2 / d0);
        // Scaled so that b0 + b1 + b2 = 1 + a1 + a2 (unit gain at zero
        // frequency).
        const double factor = (1.0 / d0) * (d0 + d1 + d2) / (n0 + n1 + n2);
        setB(0, n0 * factor);
        setB(2, n2 * factor);
        setB(1, n1 * factor);
    }
}

} // namespace rigc::signal
