// rb::drillControl::IThrust: the feed valves of the thrust system: feed
// with a pressure and a flow command, fast traverse with a valve current
// (signed, negative backward; 0 stops).
#ifndef DRILLCONTROL_ITHRUST_H
#define DRILLCONTROL_ITHRUST_H

namespace rb::drillControl {

class IThrust {
public:
    virtual bool isThrustOn() = 0;
    // The current, or 0 while the outputs are forced.
    virtual long traverse(long current) = 0;
    virtual void stopTraverse() = 0;
    virtual long getTraverseCurrent() = 0;
    virtual void setFlow(long flow) = 0;
    virtual void setPressure(long pressure) = 0;
    virtual void stop() = 0;
    virtual void feed(long pressure, long flow, bool downwards) = 0;

protected:
    ~IThrust() = default;
};

} // namespace rb::drillControl

#endif
