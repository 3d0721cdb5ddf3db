// DFTTIoMonitorLogger: hands the error findings of the I/O table's input
// monitors to the DFTT report as signal events:
//
//     AnalogInputMonitorActiveErrorEvent       -99936
//     DigitalInputMonitorFlickeringErrorEvent  -99935
//
// It registers with the event service of its active context
// ("IOMonitorLogger") and subscribes there to both events in the Machine
// domain, so the findings of every node of the machine reach it on the
// context's thread. The handler takes the time and the input's identity
// from the event (and does nothing while DFTT logging is disabled).
#ifndef BASE_DFTTEVENTREPORT_DFTTIOMONITORLOGGER_H
#define BASE_DFTTEVENTREPORT_DFTTIOMONITORLOGGER_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Base/dftteventreport/IDFTTEventHandler.h"
#include "Base/iomonitor/IoMonitorEvents.h"
#include "ZelGeneral/event/EventHandler.h"

namespace zel {
namespace events {
class IEventService;
}

namespace dftteventreport {

using IoMonitorLoggerEvents = boost::mpl::vector<zel::iomonitor::AnalogInputMonitorActiveErrorEvent,
                                                 zel::iomonitor::DigitalInputMonitorFlickeringErrorEvent>;

class DFTTIoMonitorLogger : public zel::events::EventHandler<IoMonitorLoggerEvents> {
public:
    static constexpr std::int32_t kAnalogActiveErrorEventId = -99936;
    static constexpr std::int32_t kDigitalFlickeringEventId = -99935;

    // Neither is owned; both outlive the logger.
    DFTTIoMonitorLogger(zel::events::IEventService& eventService, IDFTTEventHandler& handler);

    void handle(const zel::iomonitor::AnalogInputMonitorActiveErrorEvent& event) override;
    void handle(const zel::iomonitor::DigitalInputMonitorFlickeringErrorEvent& event) override;
    using EventHandler::handle;

private:
    void log(const zel::iomonitor::InputMonitorEvent& event, std::int32_t eventId);

    IDFTTEventHandler* m_pEventHandler;
};

} // namespace dftteventreport
} // namespace zel

#endif
