// Helpers of the FBD tests: an event service run by hand on the test's
// thread, the analog output items of one IoT2 on net 0, and command bytes.
#ifndef HELVIKBASE_TESTS_FBD_FBDTESTSUPPORT_H
#define HELVIKBASE_TESTS_FBD_FBDTESTSUPPORT_H

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "HelvikBase/IoType.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/Observer.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/file/ZelRamFile.h"

namespace fbdtest {

// Handlers run at once on the dispatching thread.
class DirectEventService : public zel::events::IEventService {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        dispatched.push_back(event);
        for (zel::events::IEventHandler* handler : handlers) {
            handler->handle(*event);
        }
    }
    zel::thread::IThread* getThread() const override { return nullptr; }
    void dispatchAndWait(const boost::intrusive_ptr<zel::events::Event>& event) override { dispatch(event); }
    void addEventHandler(zel::events::IEventHandler* handler) override { handlers.push_back(handler); }
    void removeEventHandler(zel::events::IEventHandler* handler) noexcept override
    {
        handlers.erase(std::remove(handlers.begin(), handlers.end(), handler), handlers.end());
    }
    void publish(const boost::intrusive_ptr<zel::events::Event>&) override {}

    std::vector<zel::events::IEventHandler*> handlers;
    std::vector<boost::intrusive_ptr<zel::events::Event>> dispatched;
};

// Keeps every event dispatched to it.
class KeepingDispatcher : public zel::events::IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override { events.push_back(event); }
    std::vector<boost::intrusive_ptr<zel::events::Event>> events;
};

// Counts the writes of an item.
class WriteCounter : public Observer {
public:
    void update(Observable&) override { ++writes; }
    int writes = 0;
};

// Net 0 with IoT2 unit 0 and its analog output items at the given
// connector codes.
class IoT2Outputs {
public:
    explicit IoT2Outputs(const std::vector<std::int32_t>& codes)
    {
        units.setUnits(UnitFamily::IoT2, -1, {0});
        Nets::instance()->setNet(0, new Net(0));
        Net* net = nullptr;
        Nets::instance()->getNet(0, net);
        for (std::int32_t code : codes) {
            ItemDescriptor d;
            d.ioType = VoIoT2PWMDouble;
            d.net = 0;
            d.unit = 0;
            d.channelCode = code;
            auto* item = new SimulatedAoutItem(d);
            net->getOutputs().addAnalogOutput(item);
            items[code] = item;
            item->addObserver(&counters[code]);
        }
    }
    std::int32_t moduleNumber() const { return items.begin()->second->getModuleNumber(); }

    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    helviktest::TestUnits units;
    std::map<std::int32_t, SimulatedAoutItem*> items;
    std::map<std::int32_t, WriteCounter> counters;
};

typedef std::vector<std::uint8_t> Bytes;

inline void putU16(Bytes& bytes, std::int32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Which FBD input a program copies to which FBD output.
struct Copy {
    std::int32_t input;
    std::int32_t output;
};

// A program whose network 1 copies each input to its output: per copy a
// constant (the input number), an input read, a constant (the output
// number) and an output write.
inline Bytes copyProgram(const std::vector<Copy>& copies)
{
    Bytes bytes{3};
    putU16(bytes, 1);
    putU16(bytes, 1);
    putU16(bytes, 1);
    putU16(bytes, static_cast<std::int32_t>(copies.size() * 4));
    std::int32_t id = 1;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        for (std::int32_t type : {4, 2, 4, 3}) {
            putU16(bytes, type);
            putU16(bytes, id++);
        }
    }
    putU16(bytes, static_cast<std::int32_t>(copies.size() * 3));
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const std::int32_t base = static_cast<std::int32_t>(i) * 4 + 1;
        const std::int32_t links[3][4] = {{base, 1, base + 1, 1}, {base + 1, 1, base + 3, 1}, {base + 2, 1, base + 3, 2}};
        for (const auto& link : links) {
            putU16(bytes, link[0]);
            bytes.push_back(static_cast<std::uint8_t>(link[1]));
            putU16(bytes, link[2]);
            bytes.push_back(static_cast<std::uint8_t>(link[3]));
        }
    }
    return bytes;
}

// The constants of that program.
inline Bytes copyParameters(const std::vector<Copy>& copies)
{
    Bytes bytes{4};
    putU16(bytes, 1);
    putU16(bytes, static_cast<std::int32_t>(copies.size() * 2));
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const std::int32_t base = static_cast<std::int32_t>(i) * 4 + 1;
        putU16(bytes, 4);
        putU16(bytes, base);
        putU16(bytes, copies[i].input);
        putU16(bytes, 4);
        putU16(bytes, base + 2);
        putU16(bytes, copies[i].output);
    }
    return bytes;
}

// The bytes of a RAM-disk file; none when it cannot be read.
inline Bytes ramFileBytes(const char* name)
{
    ZelRamFile file{ZelString(name)};
    if (!file.open(ZelText::BinaryRead)) {
        return Bytes();
    }
    Bytes bytes(file.getSize());
    const std::int32_t read = bytes.empty() ? 0 : file.read(bytes.data(), 1, static_cast<std::int32_t>(bytes.size()));
    file.close();
    bytes.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    return bytes;
}

} // namespace fbdtest

#endif
