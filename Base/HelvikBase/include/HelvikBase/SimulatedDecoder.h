// SimulatedDecoder: what the simulated decoders T2 and T3 share, written
// once over the decoder's description (the struct beside each decoder's
// class in its header). It holds the channels both have - the
// heartbeat, the digital inputs, the analog groups, the pin values (the
// T2's counters and encoders, the T3's encoder), the keyboard and the
// status - and runs what both do with them:
//
//   NMT      the first one registers the description's output functions
//   SYNC     (from the start) unless silent: the digital inputs, the
//            analog groups, the pin values and the keyboard, a 10 ms
//            pause, the status frame and a 10 ms pause, each by its own
//            transmission mode; then the heartbeat is due
//   outputs  a frame of the output function restarts the 500 ms output
//            watchdog and goes to the decoder (takeOutputs), which
//            publishes what it took; a watchdog that runs out clears the
//            outputs and publishes them once
//   init     the init messages (the message function, data[0] the
//            message): the analog enables go to the analog groups, the
//            pin modes to the digital inputs and the pin values; the
//            periods and modes messages time every input channel, the
//            periods message sets the heartbeat period (data[6]) as well,
//            both the supervision time (data[7]) and, where the
//            description says so, the silent-when-stopped flag (data[2]
//            bit 7); a request (message 8, unless silent) sends by
//            data[1]: bit 0 the digital inputs and the keyboard, bit 1
//            the analog groups, the description's bits the pin values and
//            the status; the decoder takes the other messages (configure)
//
// A decoder without the silent-when-stopped flag is silent whenever
// stopped (SyncSupervisedModule.h). The setters run on other threads and
// take the module lock; an analog index beyond the groups is a failed
// check at the decoder's analog line.
#ifndef HELVIKBASE_SIMULATEDDECODER_H
#define HELVIKBASE_SIMULATEDDECODER_H

#include <cstdint>

#include "HelvikBase/AnalogInputGroups.h"
#include "HelvikBase/ConsoleModuleCommands.h"
#include "HelvikBase/HeartbeatProducer.h"
#include "HelvikBase/SyncSupervisedModule.h"
#include "Hw/ZelStopWatch.h"

class Outputs;

template <class Decoder>
class SimulatedDecoder : public SyncSupervisedModule {
public:
    using AnalogIn = typename Decoder::AnalogIn;
    static constexpr std::int32_t kTypeCode = Decoder::kModuleType;
    static constexpr TaskPriority kPriority = TaskPriority::kSimulatedDecoder;
    static constexpr std::int32_t kOutputWatchdogMs = 500;
    static constexpr std::uint8_t kRequestMessage = 8;
    // Both decoder types' console commands (ConsoleModuleCommands.h).
    static constexpr ConsoleModuleCommands kConsoleCommands = {"Decoder", ConsoleModuleCommands::kNone,
                                                               ConsoleModuleCommands::kNone, 52, 53};

    // Creates the task under the description's name and starts the
    // channels.
    void start(std::uint16_t net, std::int32_t unitIndex);

    void setDigitalInput(std::int32_t bit, std::int32_t value);
    void setKey(std::int32_t bit, bool value);
    // Index g x the group's channels + channel.
    void setAnalogInput(std::int32_t index, std::int32_t value);
    void setStatusByte(std::int32_t position, std::uint8_t value);

protected:
    SimulatedDecoder(const char* source, std::int32_t postLine, std::int32_t analogLine);

    // An init message the shared run does not take.
    virtual void configure(const CanMail& init) = 0;
    // An output frame; true where the decoder took it and its outputs are
    // to be published.
    virtual bool takeOutputs(const CanMail& frame) = 0;
    virtual void clearOutputs() = 0;
    // To the items of the net's outputs table; not called while the
    // decoder has no net.
    virtual void publishOutputs(Outputs& outputs) = 0;
    // A frame of another function code the decoder registered.
    virtual void handleOther(const CanMail&) {}

    HeartbeatProducer m_heartbeat;
    typename Decoder::DigitalIn m_digital;
    AnalogInputGroups<AnalogIn, Decoder::kAnalogGroups> m_analog;
    typename Decoder::PinValues m_pinValues;
    typename Decoder::Keyboard m_keyboard;
    typename Decoder::Status m_status;

private:
    void handle(const CanMail& mail) override;
    void checkOutputs() override;
    // The outputs to the net's outputs table, where the decoder has a net.
    void publishToNet();
    void handleInit(const CanMail& init);
    void configureTiming(const CanMail& init);
    void request(std::uint8_t bits);

    std::int32_t m_analogLine;
    ZelStopWatch m_outputWatch;
};

#endif
