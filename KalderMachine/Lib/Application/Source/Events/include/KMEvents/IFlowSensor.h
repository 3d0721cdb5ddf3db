// IFlowSensor: a hydraulic flow sensor of the rig, sampled once per cycle.
#ifndef KMEVENTS_IFLOWSENSOR_H
#define KMEVENTS_IFLOWSENSOR_H

class IFlowSensor {
public:
    // Flow per minute of the last cycle.
    virtual float getFlow() = 0;
    // Flow per minute times 100 divided by the nominal flow.
    virtual float getFlowPercent() = 0;
    // Volume of the last cycle (averaged in pulse mode).
    virtual float getVolumePerCycle() = 0;

protected:
    ~IFlowSensor() = default;
};

#endif
