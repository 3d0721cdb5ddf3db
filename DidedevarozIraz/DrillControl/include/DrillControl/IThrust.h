// rb::drillControl::IThrust: the feed valves of the thrust system.
#ifndef DRILLCONTROL_ITHRUST_H
#define DRILLCONTROL_ITHRUST_H

namespace rb {
namespace drillControl {

class IThrust {
public:
    virtual ~IThrust() = default;
    virtual int getState() = 0;
    // Signed valve current, negative backward; 0 stops. Answers the current
    // applied.
    virtual int jogFeed(int current) = 0;
    virtual void stopJogFeed() = 0;
    // The present jog current; 0 while no jog feed runs.
    virtual int getJogCurrent() = 0;
    virtual void setFlowCurrent(int current) = 0;
    virtual void setPressureCurrent(int current) = 0;
    // All feed valves off.
    virtual void stopFeed() = 0;
    // Both currents, and the forward or backward direction valve.
    virtual void feed(int pressureCurrent, int flowCurrent, bool forward) = 0;
};

} // namespace drillControl
} // namespace rb

#endif
