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
// iterators of the concrete groups work on a copy of the sampler vector
// taken under it, so a datapoint may be added while an iterator is made
// (a file writer's task reads while a context adds its datapoints); a
// sampler is deleted with its datapoint, so an iterator is not made while
// a datapoint is being removed.
#ifndef ZELGENERAL_LOG_DETAIL_ABSTRACTLOGGROUP_H
#define ZELGENERAL_LOG_DETAIL_ABSTRACTLOGGROUP_H

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/detail/GroupImpl.h"
#include "ZelGeneral/log/detail/ISampler.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"

namespace zel::log::detail {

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
    // A copy of the sampler vector, taken under the group lock.
    std::vector<ISampler*> getSamplers() const;

    // The samplers of the datapoints by datapoint, beside the sampler
    // vector; a concrete group keeps it under a lock of its own.
    template <class Sampler>
    using SamplerMap = std::map<zel::datapoint::Datapoint*, Sampler*>;

    // Appends the new sampler (addSampler), then enters it under its
    // datapoint with the map's lock held. A sampler whose start failed is
    // deleted and the exception passes.
    template <class Sampler>
    void addMappedSampler(SamplerMap<Sampler>& map, zel::thread::CriticalSection& mapLock,
                          zel::datapoint::Datapoint* datapoint, std::unique_ptr<Sampler> sampler)
    {
        addSampler(sampler.get());
        Sampler* const added = sampler.release();
        std::lock_guard<zel::thread::CriticalSection> guard(mapLock);
        map[datapoint] = added;
    }

    // Takes the datapoint's sampler out of the map with the map's lock held,
    // where whileLocked(sampler) runs too, then out of the sampler vector
    // (removeSampler), and deletes it. Nothing for a datapoint without one.
    template <class Sampler, class WhileLocked>
    void removeMappedSampler(SamplerMap<Sampler>& map, zel::thread::CriticalSection& mapLock,
                             zel::datapoint::Datapoint* datapoint, WhileLocked whileLocked)
    {
        Sampler* sampler = nullptr;
        {
            std::lock_guard<zel::thread::CriticalSection> guard(mapLock);
            const auto found = map.find(datapoint);
            if (found == map.end()) {
                return;
            }
            sampler = found->second;
            map.erase(found);
            whileLocked(sampler);
        }
        removeSampler(sampler);
        delete sampler;
    }

    virtual void onStart() {}
    virtual void onStop() {}

private:
    std::vector<ISampler*> m_samplers;
    std::atomic<bool> m_started;
    mutable zel::thread::CriticalSection m_lock;
};

} // namespace zel::log::detail

#endif
