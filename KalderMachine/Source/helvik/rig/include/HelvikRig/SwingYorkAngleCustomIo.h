// SwingYorkAngleCustomIo: the swing-yoke angle encoder of the rig, a CAN
// node that integrates the derrick rotation valve (analog output 1157 of
// the boom net) into an encoder count.
//
//     new SwingYorkAngleCustomIo(62, 1, false, "SwingYoke", "B377");
//
// Its control variables: "Use auto update" (integrate at all), "Encoder bit
// value" (the count, also set from outside), "Disable sending". Every 100 ms
// (and, without CANopen, at every 1000 ms heartbeat tick) the count moves
// by a tenth of the valve output; the first non-zero output after a
// standstill takes the count from "Encoder bit value". The count goes out
// in the second transmit PDO (4 bytes, little-endian) at each integration
// and, while running, at each SYNC.
//
// SDO requests are answered as App's start-up writes them (the transmit
// PDOs' identifiers and transmission type, the heartbeat time, the preset
// value 0); an unknown request gets no answer. Each request clears
// "configured"; the heartbeat time (without CANopen) or the first PDO's
// identifier (with it) and the preset set it again. Without CANopen the
// node sends its own heartbeat every 1000 ms while configured: state 0x7F
// pre-operational, 5 once started. NMT for its node number or node 0: 0x80
// back to pre-operational ("SwingYorkAngle m_PreOp"), 0x01 once configured
// to running ("SwingYorkAngle m_running").
//
// Threads: SDO requests on the node's task, SYNC and NMT on the net's,
// the timers on the Timer process, update on the setting thread. The angle
// and the count are kept under the module's own lock; the lock is not held
// while a variable is set, so a setter's observers may read the module.
#ifndef HELVIKRIG_SWINGYORKANGLECUSTOMIO_H
#define HELVIKRIG_SWINGYORKANGLECUSTOMIO_H

#include <atomic>
#include <cstdint>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "HelvikRig/SimCanOpenModule.h"
#include "Hw/ZelMutex.h"
#include "ZelGeneral/can/CanMail.h"

class SwingYorkAngleCustomIo : public SimCanOpenModule {
public:
    static constexpr std::int32_t kRotationSignal = 1157;
    static constexpr std::uint16_t kRotationNet = 1;

    SwingYorkAngleCustomIo(std::int32_t node, std::uint16_t net, bool canOpen, const char* name, const char* tag);
    ~SwingYorkAngleCustomIo() override;

    void handleCanMail(CanMail& mail) override;
    void onSync() override;
    void update(Observable& observable) override;
    void onTimer(std::int32_t timerId) override;

private:
    std::int32_t readEncoderValue();
    void integrateAngle();
    void answer(const CanMail& request, std::uint8_t index, std::uint8_t indexHigh, std::uint8_t sub);
    void sendCount(std::int32_t count);
    bool readyToStart() const override;

    ControlBool m_useAutoUpdateVariable;
    ControlLong m_encoderBitValue;
    ControlBool m_disableSending;
    SimulatedAoutItem* m_rotation = nullptr;
    std::int32_t m_node7;
    std::atomic<bool> m_configured{false};
    std::atomic<bool> m_sendDisabled{false};
    std::atomic<bool> m_firstMovement{true};
    std::atomic<bool> m_useAutoUpdate{true};
    ZelMutex m_angleLock;
    double m_angle = 0.001;
};

#endif
