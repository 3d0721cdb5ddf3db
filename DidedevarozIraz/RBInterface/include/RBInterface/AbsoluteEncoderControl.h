// AbsoluteEncoderControl: the configuration and supervision machine of an
// absolute encoder on CANopen. Each step may produce one frame for the
// encoder (function code, length, data; the encoder object addresses it):
//
//     state  action                                              next
//     0      write 0x1802:01 = 0x280 + node (third transmit PDO   1
//            layout), else 0x1801:02 = 1; watch 500 ms
//     1      wait for the answer                                 2
//     2      write 0x1800:01 = 0x180 + node, bit 31 set; 500 ms   3
//     3      wait for the answer                                 7 (layout), else 4
//     4      write 0x1017:00 = 1000 (6-byte frame); 500 ms        5
//     5      wait for the answer                                 7
//     7      NMT start remote node (0x01, node)                  8
//     8      supervise: encoder not ok starts a 5000 ms watch     6
//     6      ok again: back to 8; expired: NMT pre-operational   0
//            (0x80, node)
//     9      preset, 500 ms after the request: moved more than   10, or 8 (failed)
//            21 counts: failed; else write 0x6003:00 = 0
//     10     answer: done; expired: failed                       8
//
// Requests are expedited downloads (0x22, index low, index high, subindex,
// value little-endian). An answer is 0x60 with the same index and subindex
// and bytes 4-7 zero (states 1, 3 and 10 also want 8 bytes); others are
// ignored. A waiting state without its answer retries when its watch has
// expired: the request twice more, then state 6 with a 5000 ms watch.
// Time runs on the stop watch's tick source.
#ifndef RBINTERFACE_ABSOLUTEENCODERCONTROL_H
#define RBINTERFACE_ABSOLUTEENCODERCONTROL_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/can/CanMail.h"

class AbsoluteEncoderControl {
public:
    enum PresetResult : std::int32_t { kPresetNone = 0, kPresetBusy = 1, kPresetDone = 2, kPresetFailed = 3 };

    AbsoluteEncoderControl(std::uint8_t node, bool tpdo3Layout, ZelStopWatch::TickSource ticks = nullptr);

    // One step; true when it made a frame (function code, broadcast flag,
    // length and data of out are set).
    bool step(CanMail& out);
    // An SDO answer of the encoder, looked at by the next waiting step.
    void onResponse(const CanMail& response);
    void setEncoderOk(bool ok) { m_encoderOk = ok; }
    void setCurrentRawCount(std::int32_t raw) { m_currentRaw = raw; }
    // Interrupts the supervision: zeroes the encoder unless it moves away
    // from target in the next 500 ms.
    void startPreset(std::int32_t target);
    // The preset's result; done and failed are answered once.
    std::int32_t takePresetResult();
    std::int32_t getState() const { return m_state; }

private:
    bool request(CanMail& out, std::uint16_t index, std::uint8_t subindex, std::uint32_t value,
                 std::uint16_t length, std::int32_t next);
    bool nmt(CanMail& out, std::uint8_t command, std::int32_t next);
    bool isAnswer(std::uint16_t index, std::uint8_t subindex, bool fullLength);
    void await(std::uint16_t index, std::uint8_t subindex, bool fullLength, std::int32_t next, std::int32_t repeat);

    std::int32_t m_state = 0;
    ZelStopWatch m_watch;
    bool m_responseReceived = false;
    bool m_tpdo3Layout;
    bool m_encoderOk = true;
    std::int32_t m_targetRaw = 0;
    std::int32_t m_currentRaw = 0;
    CanMail m_response;
    std::int32_t m_retries = 0;
    std::uint8_t m_node;
    std::int32_t m_presetResult = kPresetNone;
};

#endif
