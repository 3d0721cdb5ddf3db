// kalder::stinger::PwmStinger: the innermost link of a stinger's output
// chain; writes the output current item and reads the pressure item.
#ifndef STINGERS_PWMSTINGER_PWMSTINGER_H
#define STINGERS_PWMSTINGER_PWMSTINGER_H

#include "Stingers/PwmStinger/IPwmStinger.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::stinger {

class PwmStinger final : public IPwmStinger {
public:
    // Neither is owned.
    PwmStinger(zel::datapoint::LongDatapoint* output, zel::datapoint::FloatDatapoint* pressure)
        : m_pOutput(output), m_pPressure(pressure)
    {
    }

    bool setOutput(int current) override
    {
        m_pOutput->set(current);
        return current != 0;
    }
    double getPressure() override { return m_pPressure->get(); }

private:
    zel::datapoint::LongDatapoint* m_pOutput;
    zel::datapoint::FloatDatapoint* m_pPressure;
};

} // namespace kalder::stinger

#endif
