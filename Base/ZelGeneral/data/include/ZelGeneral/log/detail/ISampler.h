// zel::log::detail::ISampler: the recorder of one datapoint of a log group,
// which keeps the datapoint's values in a ring of its own.
// zel::log::detail::ICyclicSampler: a sampler that its group tells when to
// take a sample; the time stamps of the samples are kept by the group, one
// per sampling step for all its samplers (CyclicSampler.h).
//
// The iterators the samplers create are owned by the caller.
#ifndef ZELGENERAL_LOG_DETAIL_ISAMPLER_H
#define ZELGENERAL_LOG_DETAIL_ISAMPLER_H

#include <cstdint>

#include "ZelGeneral/log/ITimeValuePairIterator.h"

namespace zel::log::detail {

class ISampler {
public:
    virtual ~ISampler() = default;
    // The samples held now, oldest first.
    virtual ITimeValuePairIterator* createSnapshotIterator() = 0;
    // The samples held now, oldest first, and then every later one.
    virtual ITimeValuePairIterator* createStreamIterator() = 0;
    // The sampler's part of its group's start and stop.
    virtual void start() = 0;
    virtual void stop() = 0;
};

class ICyclicSampler : public ISampler {
public:
    // Takes one sample of the datapoint now.
    virtual void sample() = 0;
    // The number of samples held.
    virtual std::int32_t getValueCount() const = 0;
    // As createSnapshotIterator and createStreamIterator, but beginning with
    // the newest count samples held (count at most getValueCount()), so that
    // the iterators of a group's samplers begin in the same sampling step.
    virtual ITimeValuePairIterator* createNewestSnapshotIterator(std::int32_t count) = 0;
    virtual ITimeValuePairIterator* createNewestStreamIterator(std::int32_t count) = 0;
};

} // namespace zel::log::detail

#endif
