// zel::datapoint::IGroup: a group of datapoints handed out by a server
// (IDatapointServer::getGroup). add appends a datapoint that is not in the
// group yet (pointer comparison); remove takes one out and ignores an absent
// one; getElement gives the datapoint at 0 .. size - 1. The group does not
// own its datapoints.
#ifndef ZELGENERAL_DATAPOINT_IGROUP_H
#define ZELGENERAL_DATAPOINT_IGROUP_H

#include <cstdint>

#include "ZelGeneral/datapoint/GroupConfig.h"

namespace zel::datapoint {

class Datapoint;

class IGroup {
public:
    virtual ~IGroup();
    virtual const GroupConfig& getConfig() const = 0;
    virtual void add(Datapoint* datapoint) = 0;
    virtual void remove(Datapoint* datapoint) = 0;
    virtual std::int32_t size() const = 0;
    virtual Datapoint* getElement(std::int32_t index) const = 0;
};

} // namespace zel::datapoint

#endif
