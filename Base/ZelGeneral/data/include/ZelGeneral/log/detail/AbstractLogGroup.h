// zel::log::detail::AbstractLogGroup: what the four log groups share: the
// datapoint list (GroupImpl), one sampler per datapoint in the order of
// addition, owned by the group, and the started flag. start starts every
// sampler and stop stops them, each only when the state changes; the hooks
// onStart and onStop follow every call.
//
// A sampler that fails to start leaves the group as it was: start stops the
// samplers it had started and the group stays stopped; addSampler takes a
// sampler whose start failed out again (the caller deletes it). The
// exception passes in both cases.
//
// The group lock "AbstractLogGroup" guards the sampler vector and the
// started flag; the hooks run after it has been released. Sampler start
// and stop run under it and must not call back into the group. The
// iterators of the concrete groups read the sampler vector without it, so
// an iterator is not made while a datapoint is being added or removed.
#ifndef ZELGENERAL_LOG_DETAIL_ABSTRACTLOGGROUP_H
#define ZELGENERAL_LOG_DETAIL_ABSTRACTLOGGROUP_H

#include <atomic>
#include <vector>

#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/detail/GroupImpl.h"
#include "ZelGeneral/log/detail/ISampler.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"

namespace zel {
namespace log {
namespace detail {

class AbstractLogGroup : public zel::datapoint::detail::GroupImpl<ILogGroup> {
public:
    explicit AbstractLogGroup(const LogGroupConfig& config);
    // Stops the group and deletes the samplers left.
    ~AbstractLogGroup() override;

    void start() override;
    void stop() override;
    bool isStarted() const override;

protected:
    // Appends the sampler, started when the group is.
    void addSampler(ISampler* sampler);
    // Takes the sampler out, stopped when the group is started; the caller
    // deletes it. An unknown sampler is ignored.
    void removeSampler(ISampler* sampler);
    const std::vector<ISampler*>& getSamplers() const { return m_samplers; }

    virtual void onStart() {}
    virtual void onStop() {}

private:
    std::vector<ISampler*> m_samplers;
    std::atomic<bool> m_started;
    zel::thread::CriticalSection m_lock;
};

} // namespace detail
} // namespace log
} // namespace zel

#endif
