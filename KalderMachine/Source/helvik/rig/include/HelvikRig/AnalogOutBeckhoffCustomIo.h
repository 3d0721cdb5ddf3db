// AnalogOutBeckhoffCustomIo: the rig's analog output module "Beck", a CAN
// node that takes part in App's start-up without serving any value.
//
//     new AnalogOutBeckhoffCustomIo(85, 1, false, "Beck", "D177");
//
// It prints "Beck start" (and, without CANopen, "beck !canopen"), prints
// "AnalogOutBeckhoffCustomIo init" for each SDO request and never answers
// one. NMT for its node number or node 0: 0x80 back to pre-operational
// ("Beckhoff m_PreOp"), 0x01 from pre-operational to running ("Beckhoff
// m_running"). Without CANopen it sends its own heartbeat every 1000 ms:
// state 0x7F pre-operational, 5 running. Its control variable "Disable
// sending" changes none of its frames. It sends no process data.
#ifndef HELVIKRIG_ANALOGOUTBECKHOFFCUSTOMIO_H
#define HELVIKRIG_ANALOGOUTBECKHOFFCUSTOMIO_H

#include <cstdint>

#include "HelvikBase/ControlVariable.h"
#include "HelvikRig/SimCanOpenModule.h"
#include "ZelGeneral/can/CanMail.h"

class AnalogOutBeckhoffCustomIo : public SimCanOpenModule {
public:
    AnalogOutBeckhoffCustomIo(std::int32_t node, std::uint16_t net, bool canOpen, const char* name, const char* tag);
    ~AnalogOutBeckhoffCustomIo() override;

    void handleCanMail(CanMail& mail) override;
    void onTimer(std::int32_t timerId) override;

private:
    ControlBool m_disableSending;
};

#endif
