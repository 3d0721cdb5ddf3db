// IWarningBeaconActions: the outputs of the warning beacon machine, given
// by the machine (its warning lights).
#ifndef MOTORCONTROLFSM_IWARNINGBEACONACTIONS_H
#define MOTORCONTROLFSM_IWARNINGBEACONACTIONS_H

#include <cstdint>

class IWarningBeaconActions {
public:
    virtual void setHorn(bool on) = 0;
    virtual void setBeacon(bool on) = 0;
    // The horn time in ms; the machine always passes true.
    virtual std::int32_t getHornTimeMs(bool horn) = 0;
    virtual ~IWarningBeaconActions() = default;
};

#endif
