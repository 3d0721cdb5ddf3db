// kalder::stinger::StingerPressurized: the outermost link of a stinger's
// output chain; adds the stinger's id, its rock-contact test with
// hysteresis (contact above the OK pressure, kept down to the lost
// pressure) and its pressure level against the active stinger pressure:
//
//     p > 340 bar                         5 high-pressure abort
//     p > 320 bar                         4 high-pressure warning
//     p > active x warning percent / 100  1 normal
//     p > active x abort percent / 100    2 low-pressure warning
//     otherwise (not-a-number too)        3 low-pressure abort
//
// Until the active pressure or a percent is notified, the thresholds are
// the unscaled percents read at construction.
#ifndef STINGERS_PWMSTINGER_STINGERPRESSURIZED_H
#define STINGERS_PWMSTINGER_STINGERPRESSURIZED_H

#include "Stingers/PwmStinger/IStingerPressurized.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::stinger {

class StingerPressurized : public IStingerPressurized, public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned.
    StingerPressurized(IPwmStinger* inner, int id, zel::datapoint::FloatDatapoint* contactLostPressure,
                       zel::datapoint::FloatDatapoint* contactOkPressure, zel::datapoint::FloatDatapoint* activePressure,
                       zel::datapoint::LongDatapoint* warningPercent, zel::datapoint::LongDatapoint* abortPercent);
    ~StingerPressurized() override;
    StingerPressurized(const StingerPressurized&) = delete;
    StingerPressurized& operator=(const StingerPressurized&) = delete;

    bool setOutput(int current) override { return m_pInner->setOutput(current); }
    double getPressure() override { return m_pInner->getPressure(); }
    bool hasRockContact() override;
    int getId() override { return m_id; }
    void setId(int id) override { m_id = id; }
    int getPressureLevel() override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    IPwmStinger* m_pInner;
    int m_id;
    zel::datapoint::FloatDatapoint* m_pActivePressure;
    zel::datapoint::LongDatapoint* m_pWarningPercent;
    zel::datapoint::LongDatapoint* m_pAbortPercent;
    double m_contactLostPressure = 0.0;
    double m_contactOkPressure = 0.0;
    double m_activePressure = 0.0;
    double m_warningThreshold;
    double m_abortThreshold;
    double m_highWarningPressure = 320.0;
    double m_highAbortPressure = 340.0;
    bool m_inContact = false;
    int m_abortPercent = 0;
    int m_warningPercent = 0;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::stinger

#endif
