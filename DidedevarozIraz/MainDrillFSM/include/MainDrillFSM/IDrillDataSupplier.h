// IDrillDataSupplier: the narrow view of the manual drilling objects that
// the automatic drilling and automatic shutdown sequences use: the bit
// force, the drill ramp times of the rotation, the thrust lever's feed
// set-points and a change of the rotation speed.
#ifndef MAINDRILLFSM_IDRILLDATASUPPLIER_H
#define MAINDRILLFSM_IDRILLDATASUPPLIER_H

class IDrillDataSupplier {
public:
    // Absolute filtered net force of the drill input, kN.
    virtual double getBitForce() = 0;
    // Seconds, from the rotation parameters.
    virtual double getDrillStartRampTime() = 0;
    virtual double getDrillStopRampTime() = 0;
    // Percent, clamped to 0..100 and written to the thrust lever's items.
    virtual void setFeedPressure(double percent) = 0;
    virtual void setFeedFlow(double percent) = 0;
    virtual double getFeedPressure() = 0;
    virtual double getFeedFlow() = 0;
    // Handed to the rotation motor; only its normal-start state acts on it.
    virtual void changeRPM(double newRpm, double rampTime) = 0;

protected:
    ~IDrillDataSupplier() = default;
};

#endif
