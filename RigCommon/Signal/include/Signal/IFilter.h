// rigc::signal::IFilter: a discrete-time filter over doubles. Callers feed
// one sample per step through filter and use the output it returns.
#ifndef SIGNAL_IFILTER_H
#define SIGNAL_IFILTER_H

namespace rigc::signal {

class IFilter {
public:
    virtual ~IFilter() = default;
    // One step: takes the sample, returns the new output.
    virtual double filter(const double& x) = 0;
    // The output of the last step, 0 before the first.
    virtual double lastOutput() const = 0;
    // Runs the filter on x for twice its length or order, so that its state
    // moves to (for a FIR filter: reaches) the steady state of a constant x.
    virtual void preset(const double& x) = 0;
};

} // namespace rigc::signal

#endif
