// km::diagnostics::IExternalConditionsKM: the machine's external conditions
// of the drill diagnostics, with the stinger state the drilling start
// depends on.
#ifndef STINGERS_IEXTERNALCONDITIONSKM_H
#define STINGERS_IEXTERNALCONDITIONSKM_H

#include "Diagnostics/Machine/IExternalConditions.h"

namespace km {
namespace diagnostics {

class IExternalConditionsKM : public rb::diagnostics::IExternalConditions {
public:
    // Whether the stingers hold the rig pressurized.
    virtual void setStingersOn(bool on) = 0;

protected:
    ~IExternalConditionsKM() = default;
};

} // namespace diagnostics
} // namespace km

#endif
