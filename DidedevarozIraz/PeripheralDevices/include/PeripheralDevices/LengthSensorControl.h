// LengthSensorControl: brings a CANopen position sensor (the length sensor,
// module 82, or the traverse position sensor, module 75, both on net 1) into
// operation and supervises it, one step per sync cycle:
//
//     0   waiting until the I/O base has initialised the sensor's input
//     1   SDO download 0x1800 sub-index 2 := 1 (first TPDO synchronous)
//     2   waiting up to 2500 ms for the reply 60 00 18 ... (else 3, lost)
//     3   2500 ms pause, then 1 again
//     13  NMT start of the node, calibration item cleared
//     14  running while the input-OK item is true (else 15)
//     15  input lost: back to 14 when it returns, after 2500 ms to 1 (lost)
//
// The frames address the sensor through the net's module map: the SDO
// request goes to the CAN node of the sensor's module number (node 50 for
// module 82), and the NMT start names that node.
//
// The state number and its text id are written every cycle. A lost sensor
// is reported as event 60 ("EV_LENGTH_SENSOR_ERROR") and as emergency error
// 5 of its unit. Event 60 stands for every sensor: it is active while at
// least one of them is lost and cleared only when none is; the emergency
// error is the unit's own.
//
// The SDO reply items are filled by the sensor's input of the I/O layer.
// All operations run on the drill context's thread.
#ifndef PERIPHERALDEVICES_LENGTHSENSORCONTROL_H
#define PERIPHERALDEVICES_LENGTHSENSORCONTROL_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class LengthSensorControl {
public:
    static constexpr std::int32_t kTimeoutMs = 2500;
    static constexpr std::int32_t kLostEvent = 60;
    static constexpr std::uint16_t kLostEmergencyCode = 5;

    // The sensor's eleven items, each taken at the own module's instance.
    struct Items {
        std::int32_t baseHasInit;    // bool, read
        std::int32_t sdoReceived;    // bool, read and cleared
        std::int32_t sdoLength;      // long, read
        std::int32_t sdoData;        // long vector of the reply bytes, read
        std::int32_t calibration;    // bool, written
        std::int32_t inputOk;        // bool, read
        std::int32_t value;          // float, kept
        std::int32_t state;          // long, written
        std::int32_t stateTextId;    // long, written
        std::int32_t latchedRaw;     // long, written by latchRawValue
        std::int32_t raw;            // long, read by latchRawValue
    };

    // The event report must not be null ("LengthSensorControl::m_pEventReport").
    // The two event ids are kept; no operation reports them. The stop watch
    // runs on the given tick source (the OS tick count by default).
    LengthSensorControl(rb::IEventReport* eventReport, std::int16_t net, std::int32_t node, const Items& items,
                        std::int32_t eventId1, std::int32_t eventId2,
                        ZelStopWatch::TickSource ticks = &OSH_getTickCount);
    ~LengthSensorControl();
    LengthSensorControl(const LengthSensorControl&) = delete;
    LengthSensorControl& operator=(const LengthSensorControl&) = delete;

    // One step of the sequence; once per sync cycle.
    void update();
    // Copies the raw value item into the latched raw value item.
    void latchRawValue();

    std::int32_t getState() const { return m_state; }
    bool isOk() const { return m_ok; }
    std::int32_t getNmtNodeId() const { return m_nmtNodeId; }
    std::int32_t getUnitId() const { return m_unitId; }

    // The text id of a state of the sequence; 0 for another number.
    static std::int32_t stateTextId(std::int32_t state);

private:
    DataBaseIdent key(std::int32_t id, std::int32_t element = 0) const;
    void step();
    void sendSdoRequest();
    void sendNmtStart();
    bool takeSdoReply();
    void reportOkChange();

    rb::IEventReport* m_pEventReport;
    std::int16_t m_net;
    std::int32_t m_node;
    Items m_items;
    [[maybe_unused]] std::int32_t m_eventId1;
    [[maybe_unused]] std::int32_t m_eventId2;
    std::int32_t m_state = 0;
    bool m_ok = true;
    bool m_previousOk = true;
    UnitStatusClient m_unitStatus;
    std::int32_t m_nmtNodeId;
    std::int32_t m_unitId;
    ZelStopWatch m_stopWatch;
    DataBaseAccess m_db;
};

#endif
