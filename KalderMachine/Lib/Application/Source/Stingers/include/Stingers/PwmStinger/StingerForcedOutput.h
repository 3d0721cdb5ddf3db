// kalder::stinger::StingerForcedOutput: blocks every command of a stinger
// while its outputs are forced from outside (DBI_STINGERS_FORCED_OUTPUT);
// the output item then keeps its value. Only stop, the zero of an emergency
// stop or of a stopped auxiliary system, passes even then.
#ifndef STINGERS_PWMSTINGER_STINGERFORCEDOUTPUT_H
#define STINGERS_PWMSTINGER_STINGERFORCEDOUTPUT_H

#include "Stingers/PwmStinger/PwmStinger.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::stinger {

class StingerForcedOutput : public zel::datapoint::IDatapointSubscriber, public IPwmStinger {
public:
    // Neither is owned.
    StingerForcedOutput(zel::datapoint::BoolDatapoint* forcedOutput, PwmStinger* inner);
    ~StingerForcedOutput() override;
    StingerForcedOutput(const StingerForcedOutput&) = delete;
    StingerForcedOutput& operator=(const StingerForcedOutput&) = delete;

    bool setOutput(int current) override;
    double getPressure() override { return m_pInner->getPressure(); }
    // Writes 0, forced or not.
    void stop() { m_pInner->setOutput(0); }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    zel::datapoint::BoolDatapoint* m_pForcedOutput;
    PwmStinger* m_pInner;
    bool m_forced = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::stinger

#endif
