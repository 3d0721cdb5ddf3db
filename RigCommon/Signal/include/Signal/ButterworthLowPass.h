// rigc::signal::ButterworthLowPass: a Butterworth low-pass filter of order 1
// or 2, designed by the bilinear transform with prewarping from the cut-off
// wc (normalised to the Nyquist frequency). A new filter has wc = 1 and
// passes its input through; wc = 0 holds the last output (order 1) or
// continues the last trend (order 2). Its gain at zero frequency is 1.
// Changing the cut-off keeps the state, so the output goes on without a
// jump back to 0.
//
//     ButterworthLowPass lowPass(2);
//     lowPass.setCutoff(0.1);
//     const double smooth = lowPass.filter(raw);
#ifndef SIGNAL_BUTTERWORTHLOWPASS_H
#define SIGNAL_BUTTERWORTHLOWPASS_H

#include <cstdint>

#include "Signal/ILowPassFilter.h"
#include "Signal/detail/AbstractButterworthFilter.h"

namespace rigc::signal {

class ButterworthLowPass : public AbstractButterworthFilter<ILowPassFilter> {
public:
    // order 0 throws AssertGreaterFailure "order", above 2
    // AssertLessEqualFailure "order".
    explicit ButterworthLowPass(std::uint32_t order);

    void setCutoff(const double& wc) override;
    double cutoff() const override { return m_wc; }

private:
    void designFirstOrder(double wc);
    void designSecondOrder(double wc);

    double m_wc;
};

} // namespace rigc::signal

#endif
