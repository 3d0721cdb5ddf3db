// zel::log::ILogGroup: a datapoint group whose datapoints are recorded while
// it is started. A group is read through iterators that hand out its samples
// as time-value pairs: a snapshot iterator walks the samples held when it is
// made, a stream iterator walks them and then follows the group. Groups come
// from the log datapoint server; datapoints join them through add.
#ifndef ZELGENERAL_LOG_ILOGGROUP_H
#define ZELGENERAL_LOG_ILOGGROUP_H

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/datapoint/IGroup.h"
#include "ZelGeneral/log/ITimeValuePairIterator.h"

namespace zel::log {

class ILogGroup : public zel::datapoint::IGroup {
public:
    ~ILogGroup() override = default;
    virtual boost::shared_ptr<ITimeValuePairIterator> createSnapshotIterator() = 0;
    virtual boost::shared_ptr<ITimeValuePairIterator> createStreamIterator() = 0;
    // Switch recording on and off; either may be called any number of times.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isStarted() const = 0;
};

} // namespace zel::log

#endif
