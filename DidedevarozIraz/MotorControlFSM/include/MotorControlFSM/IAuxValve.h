// IAuxValve: the shared auxiliary hydraulic valve, requested per user (the
// lube motor is user 10, the thrust motor user 11). The machine implements
// it.
#ifndef MOTORCONTROLFSM_IAUXVALVE_H
#define MOTORCONTROLFSM_IAUXVALVE_H

#include <cstdint>

namespace rb::motorcontrol {

class IAuxValve {
public:
    virtual void request(std::int32_t user) = 0;
    virtual void release(std::int32_t user) = 0;
    // Clears every user and switches the valve off.
    virtual void releaseAll() = 0;

protected:
    ~IAuxValve() = default;
};

} // namespace rb::motorcontrol

#endif
