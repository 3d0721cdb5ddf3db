// Test helpers of the signal logging: the module (application module 3),
// the logging items and a few test items in the program's item table, a
// manual millisecond clock and local time, a recorder of failed checks, a
// process that keeps the mails it receives, the samples' values as text and
// the change orders of unit 0.
#ifndef SIGNALLOGGER_TESTS_SIGNALLOGGERTESTSUPPORT_H
#define SIGNALLOGGER_TESTS_SIGNALLOGGERTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "SignalLogger/SignalLoggerConfigManagerTxt.h"
#include "SignalLogger/SignalLoggerMails.h"
#include "SignalLogger/SignalLoggingItems.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "Hw/NvRam.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "process/MailRecorder.h"
#include "process/ProcessTestSupport.h"

namespace siltest {

enum ItemId : std::int32_t {
    kLong = 30001,   // long, 1 element, -1000..1000
    kFloat = 30002,  // float -1000..1000
    kBool = 30003,   // bool
    kDouble = 30004, // double
    kWord = 30005,   // word
    kText = 30006,   // text
};

// Application module 3 (module number 3); a test may make it the CCI
// (type 6) for a while.
class ModuleThree : public zel::DefaultModuleInfo {
public:
    std::int32_t getModuleType() const override { return type; }
    std::int32_t type = 0;
    std::int32_t getModuleIndex() const override { return 3; }
    std::int32_t getModuleNumber() const override { return 3; }
    std::int32_t getModuleIndexOrZero() const override { return 3; }
};

inline ModuleThree& moduleThree()
{
    static ModuleThree module;
    return module;
}

// No other module holds the file.
class NoRemoteSource : public siglog::IRemoteConfigSource {
public:
    std::int32_t listFile(const ZelFileInfo&, std::int32_t) override { return 6; }
    std::int32_t copyFile(const ZelFileInfo&, std::int32_t, const ZelFileInfo&, std::int32_t) override { return 6; }
};

// Once per test program: the module and the items, before the database is
// first used; no fetch from other modules.
inline void ensureMachine()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    proctest::ensureShell();
    static NoRemoteSource remote;
    siglog::SignalLoggerConfigManagerTxt::setRemoteSource(&remote);
    ModuleInfoProvider::instance()->setModuleInfo(&moduleThree());
    using namespace siglog;
    DataBaseTable& t = *DataBaseTable::instance();
    const ZelVector<double>* none = nullptr;
    t.addItem(DataBaseTableItem(DBI_SIGNAL_LOGGER_MAX, "DBI_SIGNAL_LOGGER_MAX", 0, 1, 0, 3, 0, 20, 120, 1, none, -1));
    t.addItem(DataBaseTableItem(DBI_SIGNAL_LOGGING_ON, "DBI_SIGNAL_LOGGING_ON", 2, 1, 0, 1, 0, 0, 1, 1, none, -1));
    t.addItem(DataBaseTableItem(DBI_REGISTERED_SIGNAL_LOGGERS, "DBI_REGISTERED_SIGNAL_LOGGERS", 1, 0, 1023,
                                ZelString(" "), 0, -1));
    t.addItem(DataBaseTableItem(DBI_SIGNAL_LOGGER_COUNTER, "DBI_SIGNAL_LOGGER_COUNTER", 0, 1, 0, 4, 0, 0, 120, 0, none, -1));
    t.addItem(DataBaseTableItem(DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION, "DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION", 2,
                                1, 0, 1, 0, 0, 1, 1, none, -1));
    t.addItem(DataBaseTableItem(DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION_SYNC,
                                "DBI_SIGNAL_LOGGING_RELOAD_CONFIGURATION_SYNC", 2, 1, 0, 1, 0, 0, 1, 0, none, -1));
    t.addItem(DataBaseTableItem(DBI_SIGNAL_LOGGING_SYNC_LOGGING_ON_THIS_MODULE,
                                "DBI_SIGNAL_LOGGING_SYNC_LOGGING_ON_THIS_MODULE", 2, 1, 0, 1, 0, 0, 1, 0, none, -1));
    t.addItem(DataBaseTableItem(DBI_SIGNAL_LOGGING_COPY_TO_CCI, "DBI_SIGNAL_LOGGING_COPY_TO_CCI", 2, 1, 0, 1, 0, 0, 1,
                                1, none, -1));
    t.addItem(DataBaseTableItem(kLong, "DBI_TEST_LONG", 0, 1, 0, 1, -1000, 0, 1000, 0, none, -1));
    t.addItem(DataBaseTableItem(kFloat, "DBI_TEST_FLOAT", 1, 1, 0, 1, -1000, 0, 1000, 0, none, -1));
    t.addItem(DataBaseTableItem(kBool, "DBI_TEST_BOOL", 2, 1, 0, 1, 0, 0, 1, 0, none, -1));
    t.addItem(DataBaseTableItem(kDouble, "DBI_TEST_DOUBLE", 7, 1, 0, 1, -1e6, 0, 1e6, 0, none, -1));
    t.addItem(DataBaseTableItem(kWord, "DBI_TEST_WORD", 5, 1, 0, 1, 0, 0, 60000, 0, none, -1));
    t.addItem(DataBaseTableItem(kText, "DBI_TEST_TEXT", 1, 0, 20, ZelString("t"), 0, -1));
    // The program's database: the items over an NV-RAM in memory.
    static zel::memory::BufferMemoryDevice* const device = new zel::memory::BufferMemoryDevice(6, 32768);
    static NvRam* const nvRam = new NvRam(device);
    static StandAloneDataBase* const database = new StandAloneDataBase(&t, nvRam);
    GlobalDataBaseFactory::instance()->setDataBase(database);
}

// A base of the fixtures: the machine is ready before their members.
struct MachineReady {
    MachineReady() { ensureMachine(); }
};

inline DataBaseIdent element(std::int32_t id, std::int32_t index = 0) { return DataBaseIdent(id, -3, index); }

// The manual millisecond ticks of the loggers and the server.
inline std::uint32_t& manualTicks()
{
    static std::uint32_t ticks = 0;
    return ticks;
}
inline std::uint32_t readManualTicks() { return manualTicks(); }

// The failed checks while it lives (their texts, with the formatted
// messages).
class CheckRecorder : public AssertSenderBase {
public:
    CheckRecorder() { DebugInfo::setAssertSender(this); }
    ~CheckRecorder() override { DebugInfo::setAssertSender(nullptr); }
    CheckRecorder(const CheckRecorder&) = delete;
    CheckRecorder& operator=(const CheckRecorder&) = delete;

    void send(const char* text, std::int32_t) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.emplace_back(text);
    }
    std::vector<std::string> texts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts;
    }
    bool mentions(const std::string& words)
    {
        for (const std::string& text : texts()) {
            if (text.find(words) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.clear();
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_texts;
};

using proctest::MailRecorder;

// The recorder of the process id, made at the first call; it lives to the
// end of the program.
inline MailRecorder& recorderOf(std::int32_t id)
{
    static std::map<std::int32_t, MailRecorder*> recorders;
    MailRecorder*& recorder = recorders[id];
    if (recorder == nullptr) {
        recorder = new MailRecorder(id);
        recorder->resume();
    }
    return *recorder;
}

// Whether the recorder of the process id holds count mails within 5 s.
inline bool hasMails(std::int32_t id, std::size_t count)
{
    MailRecorder& recorder = recorderOf(id);
    return proctest::waitFor([&] { return recorder.mails().size() >= count; });
}

// Waits as hasMails (a failed check when fewer came), then takes all the
// recorder holds.
inline std::vector<ZelMail> takeMails(std::int32_t id, std::size_t count)
{
    MailRecorder& recorder = recorderOf(id);
    EXPECT_TRUE(hasMails(id, count)) << "process " << id << " got " << recorder.mails().size() << " of " << count
                                     << " mails";
    return recorder.take();
}

// The value a sample carries as text: its long for type 0, else its float.
inline std::string sampleValueText(const siglog::SignalLoggerDataMail& sample)
{
    return sample.getValueType() == 0 ? std::to_string(sample.getLong()) : std::to_string(sample.getFloat());
}

// The orders that set an item of unit 0: of the value kind, a long, a bool.
inline DbParamOrder unitZeroOrder(std::int32_t id, std::int32_t kind, std::uint32_t value)
{
    DbParamOrder order;
    order.initShort(id, 0, value, 0, kind, 0, 1);
    return order;
}

inline DbParamOrder longOrder(std::int32_t id, std::int32_t value)
{
    return unitZeroOrder(id, 0, static_cast<std::uint32_t>(value));
}

inline DbParamOrder boolOrder(std::int32_t id, bool value)
{
    return unitZeroOrder(id, 2, value ? 1u : 0u);
}

} // namespace siltest

#endif
