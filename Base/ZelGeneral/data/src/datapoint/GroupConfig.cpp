/*
 * Holds a group's name and makes heap copies that the caller must delete.
 */
#include "ZelGeneral/datapoint/GroupConfig.h"

namespace zel::datapoint {

GroupConfig::GroupConfig(const ZelString& name) : m_name(name) {}

GroupConfig::~GroupConfig() = default;

GroupConfig* GroupConfig::clone() const
{
    return new GroupConfig(*this);
}

} // namespace zel::datapoint
