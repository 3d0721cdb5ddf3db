// rigc::signal::ILowPassFilter: a low-pass filter whose cut-off, normalised
// to the Nyquist frequency (0 to 1), can change while the signal flows.
#ifndef SIGNAL_ILOWPASSFILTER_H
#define SIGNAL_ILOWPASSFILTER_H

#include "Signal/IFilter.h"

namespace rigc::signal {

class ILowPassFilter : public IFilter {
public:
    // A cut-off outside [0, 1] throws AssertWithinIntervalFailure<double>
    // "wc" and changes nothing; the filter state is kept.
    virtual void setCutoff(const double& wc) = 0;
    virtual double cutoff() const = 0;
};

} // namespace rigc::signal

#endif
