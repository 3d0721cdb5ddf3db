// zel::datapoint::detail::GroupImpl<I>: the datapoint list and the
// configuration of a group, implementing IGroup for the interface I (IGroup
// itself for the plain group, ILogGroup for the log groups). The group keeps
// its own clone of the configuration, of the configuration's own class, and
// does not own its datapoints.
//
// add appends a datapoint not yet in the group and then calls the hook
// onDatapointAdded; remove takes one out (the others keep their order) and
// then calls onDatapointRemoved. A hook that throws on add leaves the group
// as it was: the datapoint is taken out again and the exception passes.
// add and remove of one group must not overlap.
#ifndef ZELGENERAL_LOG_DETAIL_GROUPIMPL_H
#define ZELGENERAL_LOG_DETAIL_GROUPIMPL_H

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/GroupConfig.h"
#include "ZelGeneral/datapoint/IGroup.h"

namespace zel::datapoint::detail {

template <class I>
class GroupImpl : public I {
public:
    explicit GroupImpl(const GroupConfig& config) : m_pConfig(config.clone()) {}
    ~GroupImpl() override = default;
    GroupImpl(const GroupImpl&) = delete;
    GroupImpl& operator=(const GroupImpl&) = delete;

    const GroupConfig& getConfig() const override { return *m_pConfig; }

    // A null datapoint throws zel::assert::AssertNotNullFailure.
    void add(Datapoint* datapoint) override
    {
        ZEL_ASSERT_NOT_NULL(datapoint);
        if (contains(datapoint)) {
            return;
        }
        m_datapoints.push_back(datapoint);
        try {
            onDatapointAdded(datapoint);
        } catch (...) {
            m_datapoints.erase(std::find(m_datapoints.begin(), m_datapoints.end(), datapoint));
            throw;
        }
    }

    void remove(Datapoint* datapoint) override
    {
        const auto found = std::find(m_datapoints.begin(), m_datapoints.end(), datapoint);
        if (found == m_datapoints.end()) {
            return;
        }
        m_datapoints.erase(found);
        onDatapointRemoved(datapoint);
    }

    std::int32_t size() const override { return static_cast<std::int32_t>(m_datapoints.size()); }

    // An index outside 0 .. size - 1 throws
    // zel::assert::AssertIndexWithinBoundsFailure<long> ("index", reported at
    // datapoint/detail/GroupImpl line 96).
    Datapoint* getElement(std::int32_t index) const override
    {
        if (index < 0 || index >= size()) {
            throw zel::assert::AssertIndexWithinBoundsFailure<long>("datapoint/detail/GroupImpl", 96, "index", index,
                                                                     0, size());
        }
        return m_datapoints[static_cast<std::size_t>(index)];
    }

protected:
    virtual void onDatapointAdded(Datapoint* /*datapoint*/) {}
    virtual void onDatapointRemoved(Datapoint* /*datapoint*/) {}

private:
    bool contains(const Datapoint* datapoint) const
    {
        return std::find(m_datapoints.begin(), m_datapoints.end(), datapoint) != m_datapoints.end();
    }

    std::vector<Datapoint*> m_datapoints;
    std::unique_ptr<GroupConfig> m_pConfig;
};

} // namespace zel::datapoint::detail

#endif
