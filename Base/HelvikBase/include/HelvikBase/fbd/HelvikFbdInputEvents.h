// The events by which an IoT2 module's channel groups feed the module's
// function-block program on the "FBD" context. Every FBD event names its
// module by (net, module number); a receiver ignores events of any other
// module.
//
//   HelvikFbdSingleInputSignalEvent  one FBD input (0 to 51) got a value
//   HelvikFbdMultiInputSignalsEvent  consecutive FBD inputs from the first
//                                    one got values (the output values of
//                                    an output frame)
//   HelvikFbdSetupEvent              an output (0 to 7) is handed over to
//                                    the FBD program, which writes it from
//                                    then on
//
// All are plain events of priority 2 and id 0 with the single-inheritance
// chain below zel::events::Event (exact-type test, distance 0 to the own
// class and 1 to Event, clone, accept of an own visitor before the base's).
// The values of the multi event live in a process-wide, thread-safe pool
// of 2-byte blocks.
#ifndef HELVIKBASE_FBD_HELVIKFBDINPUTEVENTS_H
#define HELVIKBASE_FBD_HELVIKFBDINPUTEVENTS_H

#include <cstdint>
#include <vector>

#include <boost/pool/pool_alloc.hpp>

#include "ZelGeneral/event/Event.h"

namespace helvikbase::fbd {

// FBD input values, from the pool of 2-byte blocks.
typedef std::vector<std::int16_t, boost::pool_allocator<std::int16_t>> FbdSignalValues;

class HelvikFbdSingleInputSignalEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(HelvikFbdSingleInputSignalEvent, zel::events::Event)
public:
    HelvikFbdSingleInputSignalEvent(std::uint16_t net, std::int32_t moduleNumber, std::int32_t input,
                                    std::int16_t value)
        : Event(2, 0), m_net(net), m_moduleNumber(moduleNumber), m_input(input), m_value(value)
    {
    }
    HelvikFbdSingleInputSignalEvent(const HelvikFbdSingleInputSignalEvent& other) = default;
    ~HelvikFbdSingleInputSignalEvent() override;

    std::uint16_t getNet() const { return m_net; }
    std::int32_t getModuleNumber() const { return m_moduleNumber; }
    std::int32_t getInput() const { return m_input; }
    std::int16_t getValue() const { return m_value; }

private:
    std::uint16_t m_net;
    std::int32_t m_moduleNumber;
    std::int32_t m_input;
    std::int16_t m_value;
};

class HelvikFbdMultiInputSignalsEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(HelvikFbdMultiInputSignalsEvent, zel::events::Event)
public:
    HelvikFbdMultiInputSignalsEvent(std::uint16_t net, std::int32_t moduleNumber, std::int32_t firstInput,
                                    const FbdSignalValues& values)
        : Event(2, 0), m_net(net), m_moduleNumber(moduleNumber), m_firstInput(firstInput), m_values(values)
    {
    }
    HelvikFbdMultiInputSignalsEvent(const HelvikFbdMultiInputSignalsEvent& other) = default;
    ~HelvikFbdMultiInputSignalsEvent() override;

    std::uint16_t getNet() const { return m_net; }
    std::int32_t getModuleNumber() const { return m_moduleNumber; }
    std::int32_t getFirstInput() const { return m_firstInput; }
    const FbdSignalValues& getValues() const { return m_values; }

private:
    std::uint16_t m_net;
    std::int32_t m_moduleNumber;
    std::int32_t m_firstInput;
    FbdSignalValues m_values;
};

class HelvikFbdSetupEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(HelvikFbdSetupEvent, zel::events::Event)
public:
    HelvikFbdSetupEvent(std::uint16_t net, std::int32_t moduleNumber, std::int32_t output)
        : Event(2, 0), m_net(net), m_moduleNumber(moduleNumber), m_output(output)
    {
    }
    HelvikFbdSetupEvent(const HelvikFbdSetupEvent& other) = default;
    ~HelvikFbdSetupEvent() override;

    std::uint16_t getNet() const { return m_net; }
    std::int32_t getModuleNumber() const { return m_moduleNumber; }
    // The output handed over, 0 to 7.
    std::int32_t getOutput() const { return m_output; }

private:
    std::uint16_t m_net;
    std::int32_t m_moduleNumber;
    std::int32_t m_output;
};

} // namespace helvikbase::fbd

#endif
