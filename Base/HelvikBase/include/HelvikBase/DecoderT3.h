// DecoderT3: the simulated DecT3 decoder (module type 21), task
// "Net<n>_DecoderT3_process_<unit + 1>" (priority 41).
//
// It answers SYNC from the start: the digital inputs, the four analog
// groups, the encoder and the keyboard, a 10 ms pause, the status frame
// and a 10 ms pause; a stopped decoder (state 4) is always silent. Output
// frames (fc 4) are taken after the first NMT: data[0] 0 the 56 digital
// outputs (net items 224-279), 1 the two PWM outputs (on/off to items 280,
// 281, values to analog items 282, 283), other values only restart the
// 500 ms output watchdog, whose expiry writes both blocks off once. Init
// messages: 0 analog enables, 1 and 2 digital modes, 3 keyboard, 6 and 7
// periods and modes of every channel (and the supervision time, data[7]),
// 8 request (data[1] bit 0 digital inputs and keyboard, bit 1 analog, bit
// 3 status).
#ifndef HELVIKBASE_DECODERT3_H
#define HELVIKBASE_DECODERT3_H

#include <cstdint>

#include "Base/iomodules/DecT3Layout.h"
#include "HelvikBase/AnalogInputGroups.h"
#include "HelvikBase/DecT3Channels.h"
#include "HelvikBase/HeartbeatProducer.h"
#include "HelvikBase/SyncSupervisedModule.h"
#include "Hw/ZelStopWatch.h"

class DecoderT3 : public SyncSupervisedModule {
public:
    static constexpr std::int32_t kTypeCode = dect3::kModuleType;
    static constexpr std::int32_t kPriority = 41;
    static constexpr std::int32_t kOutputWatchdogMs = 500;

    DecoderT3();

    void start(std::uint16_t net, std::int32_t unitIndex);

    void setDigitalInput(std::int32_t bit, std::int32_t value);
    void setKey(std::int32_t bit, bool value);
    void setAnalogInput(std::int32_t index, std::int32_t value);
    // The pin is the input item's channel index: 20, 21 feed encoder value
    // 0; 1, 2 value 1; 6, 7 value 2; other pins nothing.
    void setEncoderByPin(std::int32_t pin, std::int32_t value);
    void setStatusByte(std::int32_t position, std::uint8_t value);

private:
    void handle(const CanMail& mail) override;
    void checkOutputs() override;
    void handleInit(const CanMail& init);
    void publishOutputs();

    HeartbeatProducer m_heartbeat;
    DecT3DigitalIn m_digital;
    AnalogInputGroups<DecT3AnalogIn, 4> m_analog;
    DecT3Encoder m_encoder;
    DecT3Keyboard m_keyboard;
    DecT3Status m_status;
    DecT3DigitalOut m_digitalOut;
    DecT3AnalogOut m_analogOut;
    ZelStopWatch m_outputWatch;
};

#endif
