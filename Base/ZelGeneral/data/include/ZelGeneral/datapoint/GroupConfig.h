// zel::datapoint::GroupConfig: the configuration by which a group of
// datapoints (IGroup.h) is asked of a server: a name; the log group
// configurations derive from it. clone makes a heap copy owned by the
// caller; derived classes override it to copy themselves.
#ifndef ZELGENERAL_DATAPOINT_GROUPCONFIG_H
#define ZELGENERAL_DATAPOINT_GROUPCONFIG_H

#include "ZelBasic/ZelString.h"

namespace zel::datapoint {

class GroupConfig {
public:
    explicit GroupConfig(const ZelString& name);
    GroupConfig(const GroupConfig& other) = default;
    GroupConfig& operator=(const GroupConfig& other) = default;
    virtual ~GroupConfig();

    virtual GroupConfig* clone() const;

    const ZelString& getName() const { return m_name; }

private:
    ZelString m_name;
};

} // namespace zel::datapoint

#endif
