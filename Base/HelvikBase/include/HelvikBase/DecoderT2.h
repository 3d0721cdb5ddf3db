// DecoderT2: the simulated DecT2 decoder (module type 11), task
// "Net<n>_DecoderT2_process_<unit + 1>" (priority 41).
//
// It answers SYNC from the start (not only after the first NMT): the
// digital inputs, both analog groups, the three counters, both encoders
// and the keyboard, a 10 ms pause, the status frame and a 10 ms pause,
// each by its own transmission mode; then the heartbeat is due. Output
// frames (fc 4) and serial frames (fc 8) are taken after the first NMT.
// Init messages (fc 10, data[0]):
//
//     0 analog enables   1 pin modes (inputs, encoders, counters)
//     2 inputs 12-16 and keyboard   3 output modes   4, 5 serial ports
//     6, 7 periods and modes of every channel (7: also the supervision
//          time, data[7], and the silent-when-stopped flag, data[2] bit 7)
//     8 request: data[1] bit 0 digital inputs and keyboard, bit 1 analog,
//       bit 3 counters and encoders, bit 4 status
//
// Outputs 0-24 are written to the net's digital items 67-91, 25-29 to
// 97-101, 30 to 66; the analog values 0-2 (once the output modes are
// configured) to analog items 90, 91, 66. 500 ms without an output frame
// writes them off once. A serial frame goes to port 0 (connector 43) for
// the selector 0 or 2 in the low nibble of data[0], to port 1 (connector
// 42) for 1 or 3; the bytes land in the net's serial item of the port.
//
// The setters run on other threads and take the module lock.
#ifndef HELVIKBASE_DECODERT2_H
#define HELVIKBASE_DECODERT2_H

#include <cstdint>

#include "Base/iomodules/DecT2Layout.h"
#include "HelvikBase/AnalogInputGroups.h"
#include "HelvikBase/DecT2Channels.h"
#include "HelvikBase/HeartbeatProducer.h"
#include "HelvikBase/SyncSupervisedModule.h"
#include "Hw/ZelStopWatch.h"

class DecoderT2 : public SyncSupervisedModule {
public:
    static constexpr std::int32_t kTypeCode = dect2::kModuleType;
    static constexpr std::int32_t kPriority = 41;
    static constexpr std::int32_t kOutputWatchdogMs = 500;
    static constexpr std::int32_t kFirstSerialConnector = dect2::kSerialChannels[0];
    static constexpr std::int32_t kSecondSerialConnector = dect2::kSerialChannels[1];

    DecoderT2();

    void start(std::uint16_t net, std::int32_t unitIndex);

    void setDigitalInput(std::int32_t bit, std::int32_t value);
    void setKey(std::int32_t bit, bool value);
    void setAnalogInput(std::int32_t index, std::int32_t value);
    void setCounter(std::int32_t index, std::int32_t value);
    void setEncoder(std::int32_t index, std::int32_t value);
    void setStatusByte(std::int32_t position, std::uint8_t value);
    // Port 1 sends through serial connector 43, port 2 through 42.
    void setSerialInput(std::int32_t port, const std::uint8_t* data, std::uint8_t length);

private:
    void handle(const CanMail& mail) override;
    void checkOutputs() override;
    void handleInit(const CanMail& init);
    void request(std::uint8_t bits);
    void receiveSerial(const CanMail& frame);
    void publishOutputs();
    bool silent() const;

    HeartbeatProducer m_heartbeat;
    DecT2DigitalIn m_digital;
    AnalogInputGroups<DecT2AnalogIn, 2> m_analog;
    DecT2Counter m_counters[3];
    DecT2Encoder m_encoders[2];
    DecT2Keyboard m_keyboard;
    DecT2Status m_status;
    DecT2SCom m_serial[2];
    DecT2Out m_out;
    bool m_silentWhenStopped;
    ZelStopWatch m_outputWatch;
};

#endif
