// MeanFilter: the running mean of the last N samples; before N samples
// have come, the mean of those added so far. reset empties it. A length of
// 0 or less is a failed check at construction; such a filter stores nothing
// and its mean is always 0.
//
//     MeanFilter mean(4);
//     mean.add(pressure);
//     const double smooth = mean.mean();
#ifndef RIGCOMMON_MEANFILTER_H
#define RIGCOMMON_MEANFILTER_H

#include <cstdint>

#include "ZelBasic/ZelVector.h"

class MeanFilter {
public:
    explicit MeanFilter(std::int32_t length);

    void reset();
    void add(double x);
    double mean() const;

    bool isFull() const { return m_full; }

private:
    std::int32_t m_length;
    ZelVector<double> m_buffer;
    std::int32_t m_position;
    bool m_full;
    double m_sum;
};

#endif
