// PressureCtrl: the auxiliary pressure control output at one of three
// configured levels (1 low, 2 normal, 3 high) or 0; unchanged while the
// outputs are forced, and 0 when an emergency stop is activated.
#ifndef PERIPHERALDEVICES_PRESSURECTRL_H
#define PERIPHERALDEVICES_PRESSURECTRL_H

#include <cstdint>

#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

class PressureCtrl : public zel::datapoint::IDatapointSubscriber {
public:
    PressureCtrl(zel::datapoint::LongDatapoint& output, zel::datapoint::LongDatapoint& high,
                 zel::datapoint::LongDatapoint& normal, zel::datapoint::LongDatapoint& low,
                 zel::datapoint::BoolDatapoint& forced, zel::datapoint::BoolDatapoint& emergencyStop);
    PressureCtrl(const PressureCtrl&) = delete;
    PressureCtrl& operator=(const PressureCtrl&) = delete;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;
    void setLevel(int level);

private:
    zel::datapoint::LongDatapoint& m_output;
    bool m_forced = false;
    bool m_emergencyStop = false;
    std::int32_t m_high = 0;
    std::int32_t m_normal = 0;
    std::int32_t m_low = 0;
    zel::datapoint::FollowedDatapoints m_followed;
};

#endif
