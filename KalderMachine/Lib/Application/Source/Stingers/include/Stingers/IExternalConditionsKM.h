// km::diagnostics::IExternalConditionsKM: the machine's external conditions
// of the drill diagnostics (rb::diagnostics::IExternalConditions) with the
// machine's own questions, in this order: whether the feed may move with a
// feed command, whether the thrust motor is ready, three further checks,
// whether drilling may start, and the stinger state the drilling start
// depends on. The stinger groups tell setAutoPressActive from their
// auto-press; the machine's diagnostics (km::diagnostics::ExternalConditionsKM)
// implement it all.
#ifndef STINGERS_IEXTERNALCONDITIONSKM_H
#define STINGERS_IEXTERNALCONDITIONSKM_H

#include "Diagnostics/Machine/IExternalConditions.h"

namespace km::diagnostics {

class IExternalConditionsKM : public rb::diagnostics::IExternalConditions {
public:
    virtual bool isFeedAllowed(long feedCommand) = 0;
    bool isThrustReady() override = 0;
    virtual bool checkCondition2() = 0;
    virtual bool isDrillStartAllowed() = 0;
    virtual bool checkCondition4() = 0;
    virtual bool checkCondition5(long value) = 0;
    virtual bool checkCondition6() = 0;
    // Whether a stinger group holds its stingers with the auto-press current.
    virtual void setAutoPressActive(bool on) = 0;

protected:
    ~IExternalConditionsKM() = default;
};

} // namespace km::diagnostics

#endif
