/*
 * Registers the monitor event and source classes with Boost.Serialization and defines the event
 * destructors out of line. The export entries tie each listed class to a name, so an archive can
 * save and load it through a pointer to a base class. IoMonitorEvent and InputMonitorEvent get a
 * destructor here but no export entry.
 */
#include "Base/iomonitor/IoMonitorEvents.h"

// A further class that is archived through a base pointer needs its own entry, or Boost throws an
// unregistered class exception.
BOOST_CLASS_EXPORT_IMPLEMENT(zel::iomonitor::MonitorEventInfo)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::iomonitor::IoMonitorSource)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::iomonitor::AnalogInputMonitorNoErrorEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::iomonitor::AnalogInputMonitorPassiveErrorEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::iomonitor::AnalogInputMonitorActiveErrorEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::iomonitor::DigitalInputMonitorNoEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::iomonitor::DigitalInputMonitorFlickeringErrorEvent)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::iomonitor::IoMonitorResetEvent)

namespace zel::iomonitor {

IoMonitorEvent::~IoMonitorEvent() = default;
InputMonitorEvent::~InputMonitorEvent() = default;
AnalogInputMonitorNoErrorEvent::~AnalogInputMonitorNoErrorEvent() = default;
AnalogInputMonitorPassiveErrorEvent::~AnalogInputMonitorPassiveErrorEvent() = default;
AnalogInputMonitorActiveErrorEvent::~AnalogInputMonitorActiveErrorEvent() = default;
DigitalInputMonitorNoEvent::~DigitalInputMonitorNoEvent() = default;
DigitalInputMonitorFlickeringErrorEvent::~DigitalInputMonitorFlickeringErrorEvent() = default;
IoMonitorResetEvent::~IoMonitorResetEvent() = default;

} // namespace zel::iomonitor
