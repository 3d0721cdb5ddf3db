// zel::log::ProxyGroup: a group that passes every operation on to a target
// group, which can be exchanged (setGroup). The log datapoint server gives
// one to its own active contexts as their event log group while the real
// group cannot exist yet, and points it at the real group afterwards. The
// target is not owned; a null target throws
// zel::assert::AssertNotNullFailure ("pGroup").
#ifndef ZELGENERAL_LOG_PROXYGROUP_H
#define ZELGENERAL_LOG_PROXYGROUP_H

#include <cstdint>

#include "ZelGeneral/datapoint/IGroup.h"

namespace zel::log {

class ProxyGroup : public zel::datapoint::IGroup {
public:
    explicit ProxyGroup(zel::datapoint::IGroup* pGroup);
    ProxyGroup(const ProxyGroup&) = delete;
    ProxyGroup& operator=(const ProxyGroup&) = delete;
    ~ProxyGroup() override;

    void setGroup(zel::datapoint::IGroup* pGroup);

    const zel::datapoint::GroupConfig& getConfig() const override;
    void add(zel::datapoint::Datapoint* datapoint) override;
    void remove(zel::datapoint::Datapoint* datapoint) override;
    std::int32_t size() const override;
    zel::datapoint::Datapoint* getElement(std::int32_t index) const override;

private:
    zel::datapoint::IGroup* m_pGroup;
};

} // namespace zel::log

#endif
