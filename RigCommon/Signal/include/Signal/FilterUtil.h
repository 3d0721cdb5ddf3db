// Helpers of the filter design.
#ifndef SIGNAL_FILTERUTIL_H
#define SIGNAL_FILTERUTIL_H

namespace rigc::signal {

// The analogue cut-off of the bilinear transform s = 4 (1 - z^-1) / (1 + z^-1)
// for the normalised cut-off w: 4 tan(w pi / 2). w outside [0, 1] throws
// AssertWithinIntervalFailure<double> "w".
double prewarp(const double& w);

} // namespace rigc::signal

#endif
