// The I/O monitor events: what an input monitor of another process or node
// found for one module (analog input: no error, passive or active error;
// digital input: no error or flickering), and the data-less request to
// reset. They only come into being by loading (or cloning); nothing here
// publishes one with data.
//
//   IoMonitorEvent                              (no key)
//     InputMonitorEvent                         (no key)
//       AnalogInputMonitorNoErrorEvent          "{cddab214-1bf1-4781-b0a4-e15ba65f1105}"
//       AnalogInputMonitorPassiveErrorEvent     "{8ded3411-0e0c-4c36-9047-9109cf2baae4}"
//       AnalogInputMonitorActiveErrorEvent      "{0261a162-052a-49e8-9276-fcc3035a44bb}"
//       DigitalInputMonitorNoEvent              "{d99a1a1a-61e8-4c30-b54c-29facba860cc}"
//       DigitalInputMonitorFlickeringErrorEvent "{62f5e31e-518e-4412-a8f3-5498a2a3feda}"
//   IoMonitorResetEvent                         "{890d343f-63ce-4a87-a008-72ff480c11f1}"
//   MonitorEventInfo                            "::zel::iomonitor::MonitorEventInfo"
//   IoMonitorSource                             "::zel::iomonitor::IoMonitorSource"
//
// Serialized form (class version 0): the Event part, then the info as an
// object (time, value) and the source as an object (childModule,
// parentModule), each field a 32-bit long; the reset event holds its Event
// part alone. The keys are registered during static initialisation.
#ifndef BASE_IOMONITOR_IOMONITOREVENTS_H
#define BASE_IOMONITOR_IOMONITOREVENTS_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>

#include "ZelGeneral/event/Event.h"

namespace zel::iomonitor {

// The time of the finding in seconds since 1970-01-01 00:00 UTC, and a value
// carried unchanged.
class MonitorEventInfo {
public:
    MonitorEventInfo() : time(0), value(0) {}

    std::int32_t time;
    std::int32_t value;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & time;
        ar & value;
    }
};

// The monitored module: a child module within its parent module.
class IoMonitorSource {
public:
    IoMonitorSource() : childModule(0), parentModule(0) {}

    std::int32_t childModule;
    std::int32_t parentModule;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & childModule;
        ar & parentModule;
    }
};

class IoMonitorEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(IoMonitorEvent, zel::events::Event)
public:
    IoMonitorEvent() : Event(2, 0) {}
    IoMonitorEvent(const IoMonitorEvent& other) = default;
    ~IoMonitorEvent() override;

    MonitorEventInfo getInfo() const { return m_info; }
    IoMonitorSource getSource() const { return m_source; }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<zel::events::Event>(*this);
        ar & m_info;
        ar & m_source;
    }

    MonitorEventInfo m_info;
    IoMonitorSource m_source;
};

class InputMonitorEvent : public IoMonitorEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(InputMonitorEvent, IoMonitorEvent)
public:
    InputMonitorEvent() = default;
    InputMonitorEvent(const InputMonitorEvent& other) = default;
    ~InputMonitorEvent() override;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<IoMonitorEvent>(*this);
    }
};

// The five findings, alike but for their class.
#define ZEL_INPUT_MONITOR_EVENT(Name)                                                   \
    class Name : public InputMonitorEvent {                                             \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN(Name, InputMonitorEvent)                     \
    public:                                                                             \
        Name() = default;                                                               \
        Name(const Name& other) = default;                                              \
        ~Name() override;                                                               \
                                                                                        \
    private:                                                                            \
        friend class boost::serialization::access;                                      \
        template <class Archive>                                                        \
        void serialize(Archive& ar, const unsigned int /*version*/)                     \
        {                                                                               \
            ar & boost::serialization::base_object<InputMonitorEvent>(*this);           \
        }                                                                               \
    }

ZEL_INPUT_MONITOR_EVENT(AnalogInputMonitorNoErrorEvent);
ZEL_INPUT_MONITOR_EVENT(AnalogInputMonitorPassiveErrorEvent);
ZEL_INPUT_MONITOR_EVENT(AnalogInputMonitorActiveErrorEvent);
ZEL_INPUT_MONITOR_EVENT(DigitalInputMonitorNoEvent);
ZEL_INPUT_MONITOR_EVENT(DigitalInputMonitorFlickeringErrorEvent);

#undef ZEL_INPUT_MONITOR_EVENT

struct IoMonitorResetEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(IoMonitorResetEvent, zel::events::Event)
public:
    IoMonitorResetEvent() : Event(2, 0) {}
    IoMonitorResetEvent(const IoMonitorResetEvent& other) = default;
    ~IoMonitorResetEvent() override;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<zel::events::Event>(*this);
    }
};

} // namespace zel::iomonitor

BOOST_CLASS_EXPORT_KEY2(zel::iomonitor::MonitorEventInfo, "::zel::iomonitor::MonitorEventInfo")
BOOST_CLASS_EXPORT_KEY2(zel::iomonitor::IoMonitorSource, "::zel::iomonitor::IoMonitorSource")
BOOST_CLASS_EXPORT_KEY2(zel::iomonitor::AnalogInputMonitorNoErrorEvent, "{cddab214-1bf1-4781-b0a4-e15ba65f1105}")
BOOST_CLASS_EXPORT_KEY2(zel::iomonitor::AnalogInputMonitorPassiveErrorEvent,
                        "{8ded3411-0e0c-4c36-9047-9109cf2baae4}")
BOOST_CLASS_EXPORT_KEY2(zel::iomonitor::AnalogInputMonitorActiveErrorEvent,
                        "{0261a162-052a-49e8-9276-fcc3035a44bb}")
BOOST_CLASS_EXPORT_KEY2(zel::iomonitor::DigitalInputMonitorNoEvent, "{d99a1a1a-61e8-4c30-b54c-29facba860cc}")
BOOST_CLASS_EXPORT_KEY2(zel::iomonitor::DigitalInputMonitorFlickeringErrorEvent,
                        "{62f5e31e-518e-4412-a8f3-5498a2a3feda}")
BOOST_CLASS_EXPORT_KEY2(zel::iomonitor::IoMonitorResetEvent, "{890d343f-63ce-4a87-a008-72ff480c11f1}")

#endif
