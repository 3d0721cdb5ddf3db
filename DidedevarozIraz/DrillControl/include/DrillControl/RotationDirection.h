// rb::drillControl::RotationDirection: refuses a change of the rotation
// switch while the rotation motor runs (the switch is written back and
// EV_ROTATION_ACTIVE reported, the write-back's own notification passes)
// and one that disagrees with the box-hole rotation input (written back,
// EV_ROTA_DIR_DIFFERS). Without a box-hole input (item id 0) every change
// with the motor stopped is accepted.
#ifndef DRILLCONTROL_ROTATIONDIRECTION_H
#define DRILLCONTROL_ROTATIONDIRECTION_H

#include <cstdint>

#include "DrillControl/IRotationDirection.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace rb::drillControl {

class RotationDirection final : public IRotationDirection {
public:
    // A null event report throws zel::assert::AssertNotNullFailure.
    RotationDirection(IEventReport* eventReport, std::int32_t motorRunningItem, std::int32_t rotationSwitchItem,
                      std::int32_t boxholeInputItem, std::int32_t rotationActiveEvent,
                      std::int32_t directionDiffersEvent);

    void setRotationDirection(int direction) override;
    int getRotationDirection() const override { return m_direction; }
    long getAcceptedSwitch() const override { return m_acceptedSwitch; }
    void onRotationSwitchChanged(long newValue) override;
    bool isSwitchConsistent() override;
    bool isRotationInverted() override;

private:
    DataBaseIdent own(std::int32_t itemId) const;
    std::int32_t readSwitch();
    void writeBackSwitch();

    IEventReport* m_pEventReport;
    std::int32_t m_motorRunningItem;
    std::int32_t m_rotationSwitchItem;
    std::int32_t m_boxholeInputItem;
    std::int32_t m_rotationActiveEvent;
    std::int32_t m_directionDiffersEvent;
    bool m_ignoreNextSwitchChange = false;
    long m_acceptedSwitch = 0;
    int m_direction = 2;
    DataBaseAccess m_db;
};

} // namespace rb::drillControl

#endif
