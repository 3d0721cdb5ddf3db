// Test helpers of the simulator core: the OS shell, a recorder of failed
// checks, disk folders in a temporary folder, the simulator's module
// information, a system configuration that answers what the core asks and
// the descriptors of items on the central net.
#ifndef HELVIKBASE_TESTS_HELVIKTESTSUPPORT_H
#define HELVIKBASE_TESTS_HELVIKTESTSUPPORT_H

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "HelvikBase/ItemDescriptor.h"
#include "HelvikBase/SimulatorUnits.h"
#include "Hw/OsShell.h"
#include "Hw/os_shell.h"
#include "HwTest/Shell.h"
#include "ZelBasic/AssertSenderBase.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneralTest/Recorder.h"
#include "file/FileTestSupport.h"
#include "process/ProcessTestSupport.h"

// The module type codes by the names the tests give their families.
namespace UnitFamily {
constexpr IoModuleTypeCode Resolver = IO_MODULE_RESOLVER;
constexpr IoModuleTypeCode DecT2 = IO_MODULE_DECT2;
constexpr IoModuleTypeCode IoT2 = IO_MODULE_IOT2;
constexpr IoModuleTypeCode DecT3 = IO_MODULE_DECT3;
constexpr IoModuleTypeCode PowIo = IO_MODULE_POWIO;
constexpr IoModuleTypeCode PwmIo = IO_MODULE_PWMIO;
constexpr IoModuleTypeCode MmiIo = IO_MODULE_MMIIO;
constexpr IoModuleTypeCode IoDccm = IO_MODULE_IODCCM;
constexpr IoModuleTypeCode Mu = IO_MODULE_MU;
constexpr IoModuleTypeCode MuT2 = IO_MODULE_MUT2;
} // namespace UnitFamily

namespace helviktest {

inline void ensureShell()
{
    hwtest::ensureShell("HelvikTests");
}

struct Shell {
    Shell() { ensureShell(); }
};

// A list that other threads add to while the test reads it; the test reads
// a copy.
template <class T>
using Recorded = zeltest::Recorder<T>;

// The failed checks reported on any thread while it lives, as
// "source@line" texts.
class Checks : public AssertSenderBase {
public:
    Checks() { DebugInfo::setAssertSender(this); }
    ~Checks() override { DebugInfo::setAssertSender(nullptr); }
    Checks(const Checks&) = delete;
    Checks& operator=(const Checks&) = delete;

    void send(const char* file, std::int32_t line) override { m_texts.add(std::string(file) + "@" + std::to_string(line)); }
    bool contains(const std::string& part) const
    {
        for (const std::string& text : m_texts.values()) {
            if (text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    std::size_t count() const { return m_texts.values().size(); }
    std::vector<std::string> texts() const { return m_texts.values(); }
    void clear() { m_texts.clear(); }

private:
    Recorded<std::string> m_texts;
};

// Disks 1 to 4 in a fresh temporary folder, removed at the end, as the
// file layer's tests have them.
using ::TestDisks;

// The system configuration's answers: active booms, units per type on the
// central net (boom -1) and on each boom, the resolvers' units on their own
// net; installed while it lives. Marks of absent modules are recorded.
class TestUnits : public ISimulatorUnits {
public:
    TestUnits() { SimulatorUnits::install(this); }
    ~TestUnits() override { SimulatorUnits::install(nullptr); }
    TestUnits(const TestUnits&) = delete;
    TestUnits& operator=(const TestUnits&) = delete;

    void setActiveBooms(std::vector<HwUnitNo> booms) { m_booms = std::move(booms); }
    void setUnits(IoModuleTypeCode type, std::int32_t boom, std::vector<HwUnitNo> units)
    {
        m_units[{type, boom}] = std::move(units);
    }
    void setResolverNetUnits(std::vector<HwUnitNo> units) { m_resolverNet = std::move(units); }

    std::int32_t getActiveBoomUnits(ZelList<HwUnitNo>& booms) const override { return fill(booms, m_booms); }
    std::int32_t getCentralUnits(IoModuleTypeCode type, ZelList<HwUnitNo>& units) const override
    {
        return getBoomUnits(type, -1, units);
    }
    std::int32_t getBoomUnits(IoModuleTypeCode type, HwUnitNo boom, ZelList<HwUnitNo>& units) const override
    {
        const auto found = m_units.find({type, boom});
        return fill(units, found != m_units.end() ? found->second : std::vector<HwUnitNo>());
    }
    std::int32_t getOwnNetUnits(IoModuleTypeCode type, ZelList<HwUnitNo>& units) const override
    {
        return fill(units, type == IO_MODULE_RESOLVER ? m_resolverNet : std::vector<HwUnitNo>());
    }
    void setModulePresent(std::int32_t moduleNumber, std::int32_t boom, bool present) override
    {
        m_marks.add({moduleNumber, boom, present});
    }

    std::vector<std::tuple<std::int32_t, std::int32_t, bool>> marks() const { return m_marks.values(); }

private:
    static std::int32_t fill(ZelList<HwUnitNo>& list, const std::vector<HwUnitNo>& values)
    {
        list.clear();
        for (HwUnitNo value : values) {
            list.addTail(value);
        }
        return static_cast<std::int32_t>(values.size());
    }

    std::vector<HwUnitNo> m_booms;
    std::map<std::pair<IoModuleTypeCode, std::int32_t>, std::vector<HwUnitNo>> m_units;
    std::vector<HwUnitNo> m_resolverNet;
    Recorded<std::tuple<std::int32_t, std::int32_t, bool>> m_marks;
};

// An item of unit 0 on net 0 at the module's channel, with the texts of
// its tag, signal and module.
inline ItemDescriptor netZeroItem(std::int32_t ioType, std::int32_t channelCode, const char* tag,
                                  const char* signalName, const char* moduleText)
{
    ItemDescriptor d;
    d.ioType = ioType;
    d.net = 0;
    d.unit = 0;
    d.channelCode = channelCode;
    d.tag = tag;
    d.signalName = signalName;
    d.moduleText = moduleText;
    return d;
}

// Waits until the condition holds, at most the time; for work that other
// threads do (never for time-driven logic). The bound only ends a failing
// wait: a loaded machine may hold the other threads back for seconds.
inline bool eventually(const std::function<bool()>& condition, int milliseconds = 20000)
{
    return proctest::waitFor(condition, static_cast<std::uint32_t>(milliseconds));
}

} // namespace helviktest

#endif
