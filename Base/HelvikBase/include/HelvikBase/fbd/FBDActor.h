// helvikbase::fbd::FBDActor: runs the function-block program of one
// simulated IoT2 module, (net, module number), on the "FBD" active context.
//
// It owns the module's engine (helvikfbd::FbdEngine) and the upload
// listener that posts the engine's upload messages to the context. Its
// events, all ignored when they name another module:
//
//   HelvikFbdCommandEvent            the bytes go to the engine as one
//                                    command (a 16-bit count); more than
//                                    65535 bytes fail without reaching it
//   HelvikFbdSingleInputSignalEvent  FBD input = value (an index outside
//                                    0..51 changes nothing)
//   HelvikFbdMultiInputSignalsEvent  the first (count mod 256) values to
//                                    the inputs from the first one on;
//                                    those beyond 51 are dropped
//   HelvikFbdSetupEvent              the output joins the registered
//                                    outputs (duplicates stay)
//
// Every 10 ms (its cycle time event, id 98765, on the context's timer
// service) it runs one engine step and writes every registered output, in
// order, into the net's simulated analog output item of (module number,
// fbdOutputChannelCodes[output]); outputs without an item are skipped. The
// net's Outputs are looked up once, at construction.
//
// Built on the context's thread or before the context runs; lives to the
// end of the program.
#ifndef HELVIKBASE_FBD_FBDACTOR_H
#define HELVIKBASE_FBD_FBDACTOR_H

#include <cstdint>

#include <boost/intrusive_ptr.hpp>
#include <boost/mpl/vector.hpp>

#include "HelvikBase/fbd/FbdUploadListener.h"
#include "HelvikBase/fbd/HelvikFbdInputEvents.h"
#include "HelvikBase/fbd/HelvikFbdMessageEvents.h"
#include "HelvikFbd/FbdEngine.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/log/detail/TimeEventInstanceHandler.h"

class Outputs;

namespace zel {
namespace events {
class IEventService;
}
namespace time {
class ITimerService;
}
} // namespace zel

namespace helvikbase::fbd {

// The FBD outputs of an IoT2: 0..4 the outputs of output frame 1, 5..7 the
// PWM outputs of output frame 2.
enum PwmOutputSignal : std::int32_t {
    kPwmOutput0 = 0,
    kPwmOutput1,
    kPwmOutput2,
    kPwmOutput3,
    kPwmOutput4,
    kPwmOutput5,
    kPwmOutput6,
    kPwmOutput7
};

// The connector code of each FBD output's analog output item.
extern const std::int32_t fbdOutputChannelCodes[8];

class FBDActor
    : public zel::time::TimeEventInstanceHandler<zel::time::TimeEvent>,
      public zel::events::EventHandler<boost::mpl::vector<HelvikFbdCommandEvent, HelvikFbdSingleInputSignalEvent,
                                                          HelvikFbdMultiInputSignalsEvent, HelvikFbdSetupEvent>> {
public:
    static constexpr std::int32_t kCycleEventId = 98765;
    static constexpr std::int32_t kCycleMs = 10;

    // Subscribes at the event service, adds itself as a time handler and
    // schedules its cycle; neither service is owned.
    FBDActor(zel::events::IEventService& eventService, zel::time::ITimerService& timerService, std::uint16_t net,
             std::int32_t moduleNumber);
    FBDActor(const FBDActor&) = delete;
    FBDActor& operator=(const FBDActor&) = delete;

    void handle(const zel::time::TimeEvent& event) override;
    void handle(const HelvikFbdCommandEvent& event) override;
    void handle(const HelvikFbdSingleInputSignalEvent& event) override;
    void handle(const HelvikFbdMultiInputSignalsEvent& event) override;
    void handle(const HelvikFbdSetupEvent& event) override;

    std::uint16_t getNet() const { return m_net; }
    std::int32_t getModuleNumber() const { return m_moduleNumber; }
    const helvikfbd::FbdEngine& getEngine() const { return m_engine; }
    const FbdUploadListener& getUploadListener() const { return m_uploadListener; }

private:
    bool isOwn(std::uint16_t net, std::int32_t moduleNumber) const
    {
        return net == m_net && moduleNumber == m_moduleNumber;
    }
    void writeOutputs();

    zel::time::ITimerService& m_timerService;
    std::uint16_t m_net;
    std::int32_t m_moduleNumber;
    helvikfbd::FbdEngine m_engine;
    FbdUploadListener m_uploadListener;
    ZelList<PwmOutputSignal> m_registeredOutputs;
    Outputs* m_outputs;
};

} // namespace helvikbase::fbd

#endif
