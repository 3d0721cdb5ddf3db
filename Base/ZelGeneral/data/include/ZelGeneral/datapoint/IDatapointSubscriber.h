// zel::datapoint::IDatapointSubscriber: what a datapoint calls when its value
// has changed. A subscriber of several datapoints tells them apart by the
// address it receives and reads the value through the datapoint's get.
#ifndef ZELGENERAL_DATAPOINT_IDATAPOINTSUBSCRIBER_H
#define ZELGENERAL_DATAPOINT_IDATAPOINTSUBSCRIBER_H

namespace zel::datapoint {

class Datapoint;

class IDatapointSubscriber {
public:
    virtual ~IDatapointSubscriber();
    virtual void onDatapointChanged(Datapoint& datapoint) = 0;
};

} // namespace zel::datapoint

#endif
