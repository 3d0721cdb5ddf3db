/*
 * Forwards group calls to a target that can be exchanged, so that holders of the proxy keep one
 * pointer while the group behind it changes. The target is not owned and is checked for null
 * before it is stored.
 */
#include "ZelGeneral/log/ProxyGroup.h"

#include "ZelBasic/AssertionFailure.h"

namespace zel::log {

namespace {

zel::datapoint::IGroup* checkedGroup(zel::datapoint::IGroup* pGroup)
{
    zel::assert::assertNotNull(pGroup, "pGroup", "SingletonLogDatapointServer", 72);
    return pGroup;
}

} // namespace

ProxyGroup::ProxyGroup(zel::datapoint::IGroup* pGroup) : m_pGroup(checkedGroup(pGroup)) {}

ProxyGroup::~ProxyGroup() = default;

void ProxyGroup::setGroup(zel::datapoint::IGroup* pGroup)
{
    // Elements are not carried over from the former target; a caller that needs them in the new
    // one adds them before switching.
    m_pGroup = checkedGroup(pGroup);
}

const zel::datapoint::GroupConfig& ProxyGroup::getConfig() const
{
    return m_pGroup->getConfig();
}

void ProxyGroup::add(zel::datapoint::Datapoint* datapoint)
{
    m_pGroup->add(datapoint);
}

void ProxyGroup::remove(zel::datapoint::Datapoint* datapoint)
{
    m_pGroup->remove(datapoint);
}

std::int32_t ProxyGroup::size() const
{
    return m_pGroup->size();
}

zel::datapoint::Datapoint* ProxyGroup::getElement(std::int32_t index) const
{
    return m_pGroup->getElement(index);
}

} // namespace zel::log
