// km::allockey::IKMAllocKeyDataObj: the machine-state inputs that the
// operating-mode machine's guards and actions read.
#ifndef OPERATOR_IKMALLOCKEYDATAOBJ_H
#define OPERATOR_IKMALLOCKEYDATAOBJ_H

#include <cstdint>

namespace km::allockey {

class IKMAllocKeyDataObj {
public:
    virtual ~IKMAllocKeyDataObj() = default;
    // Thrust motor or hydraulic drive running.
    virtual bool isThrustOrDriveRunning() const = 0;
    virtual bool isThrustMotorRunning() const = 0;
    virtual bool isDieselEngineOn() const = 0;
    // The allocating panel's levers are centred; true while no panel holds
    // the machine.
    virtual bool areLeversCentered() const = 0;
    // Drilling active or operator thrust on.
    virtual bool isDrillingOrThrustOn() const = 0;
    // DBI_ALLOC_BY_OP_NO, read afresh.
    virtual std::int32_t getAllocatingPanel() const = 0;
};

} // namespace km::allockey

#endif
