// LengthSensorCustomIo: a CANopen length or position sensor of the rig
// ("Len" on the drill's feed, "Traverse" on the derrick traverse). Its
// value is a control variable (the drill model, the rig simulation or the
// operator move it), in centimetres (the drill model's length per unit,
// 0.01 m), which its page shows beside it; "DisableSend", shared by both
// sensors, silences them.
//
//     auto* len = new LengthSensorCustomIo(82, 1, "Len", "B307", "Length");
//     ...                                   // the control variables exist
//     len->bindControlVariables();
//
// App's start-up: the one SDO request it answers is the write of the first
// transmit PDO's transmission type (22 00 18 02), answered after 20 ms with
// 60 00 18 02 00 00 00 00; any other request gets no answer. NMT commands
// for its node number or for node 0 (every module): 0x80 enters
// pre-operational ("%s : m_PreOp"); 0x01, once configured and
// pre-operational, starts the process data ("%s : m_running"), which then
// never stops. Every SYNC brings the first transmit PDO: bytes 0 to 2 the value
// × 1000, rounded half away from zero, 24-bit little-endian two's
// complement, saturated at ±8388.607; bytes 3 to 7 zero. Until bound the
// sensor sends zero.
//
// SDO requests run on the module's task, SYNC and NMT on the net's, update
// on the thread that sets a variable; the frame is kept under a lock of its
// own, which nothing else is taken under.
#ifndef HELVIKRIG_LENGTHSENSORCUSTOMIO_H
#define HELVIKRIG_LENGTHSENSORCUSTOMIO_H

#include <atomic>
#include <cstdint>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/CustomIO.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/can/CanMail.h"

class LengthSensorCustomIo : public CustomIO {
public:
    static constexpr std::int32_t kMaxCount = 8388607;
    static constexpr std::uint32_t kSdoAnswerDelayMs = 20;

    LengthSensorCustomIo(std::int32_t node, std::uint16_t net, const char* name, const char* tag,
                         const char* valueVariable);
    ~LengthSensorCustomIo() override;

    // The value variable and "DisableSend", found by name; a missing one
    // stays unbound.
    void bindControlVariables();
    // The value variable's value (0 while unbound); setting it notifies its
    // observers, this sensor among them.
    double getValue() const;
    void setValue(double value);

    // The value in counts of the process data.
    static std::int32_t countsOf(double value);

    void handleCanMail(CanMail& mail) override;
    void onSync() override;
    void onNmt(const CanMail& mail) override;
    void update(Observable& observable) override;

private:
    void encodeValue();
    bool addressed(const CanMail& mail) const;

    ZelString m_name;
    ZelString m_valueName;
    std::int32_t m_nmtNode;
    std::atomic<bool> m_preOperational{false};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_configured{false};
    std::atomic<bool> m_sendDisabled{false};
    std::atomic<ControlDouble*> m_value{nullptr};
    std::atomic<ControlBool*> m_disableSend{nullptr};
    ZelMutex m_frameLock;
    CanMail m_processData;
};

#endif
