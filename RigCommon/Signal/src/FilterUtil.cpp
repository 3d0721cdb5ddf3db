#include "Signal/FilterUtil.h"

#include <cmath>

#include "ZelBasic/AssertionFailure.h"

namespace rigc::signal {

namespace {

// The fixed source name of the prewarp check.
constexpr const char* kFilterUtilSource = "FilterUtil.cpp";

} // namespace

double prewarp(const double& w)
{
    if (0.0 > w || w > 1.0) {
        throw zel::assert::AssertWithinIntervalFailure<double>(kFilterUtilSource, 27, "w", w, 0.0, 1.0, false, false);
    }
    return 4.0 * std::tan(w * M_PI / 2.0);
}

} // namespace rigc::signal
