// Test helpers of the global database: a boom module information, a unit
// layout whose alive modules the test chooses, services that keep the CAN
// frames sent, the receiver registrations, the mails and the log lines and
// hand out the mails the test queues, a manual clock, and a fixture that
// runs "program starts" over an NV-RAM in memory that keeps its content.
#ifndef BASE_TESTS_DATABASE_DATABASETESTSUPPORT_H
#define BASE_TESTS_DATABASE_DATABASETESTSUPPORT_H

#include <cstdio>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Base/database/DataBase.h"
#include "Base/database/SystemUnitLayout.h"
#include "Hw/NvRam.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelTextSink.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DbStatusMail.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "database/DbMessageOf.h"
#include "database/KeyModuleInfo.h"
#include "database/SentFrames.h"
#include "process/KeepingMailServer.h"

namespace dbtest {

enum ItemId : std::int32_t {
    kParamLoaded = -89, // bool, RAM, per unit
    kPerUnit = 100,     // long, NV, 2 elements 0..100, default 5
    kMirrored = 101,    // long, NV, mirrored, default 1
    kSingle = 102,      // long, RAM, one instance on the own boom, default 3
    kDisplayOnly = 103, // long, storage place 1: no record on a boom
    kText = 104,        // text, NV, at most 7 characters, default "ab"
    kReadOnly = 105,    // long, RAM, the boom may read but not write
    kVector = 106,      // float, NV, 3 elements -10..10, default 0.5
    kUnknown = 999
};

inline void fillTable(IDataBaseTable& table, double perUnitDefault = 5.0)
{
    table.addItem(DataBaseTableItem(kParamLoaded, "DBI_DB_IS_PARAM_LOADED", 2, 1, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kPerUnit, "DBI_PER_UNIT", 0, 0, 0, 2, 0.0, perUnitDefault, 100.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kMirrored, "DBI_MIRRORED", 0, 0, 0, 1, 0.0, 1.0, 100.0, 1, nullptr, -1));
    table.addItem(DataBaseTableItem(kSingle, "DBI_SINGLE", 0, 1, 0, 1, 0.0, 3.0, 100.0, 2, nullptr, -1));
    table.addItem(DataBaseTableItem(kDisplayOnly, "DBI_DISPLAY", 0, 1, 1, 1, 0.0, 0.0, 100.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kText, "DBI_TEXT", 0, 0, 7, ZelString("ab"), 0, -1));
    table.addItem(DataBaseTableItem(kReadOnly, "DBI_READ_ONLY", 0, 1, 0, 1, 0.0, 4.0, 100.0, 0, nullptr, 0x1));
    table.addItem(DataBaseTableItem(kVector, "DBI_VECTOR", 1, 0, 0, 3, -10.0, 0.5, 10.0, 0, nullptr, -1));
}

// Module type and index as chosen; module numbers 0..3 for the booms and
// 10..13 for the displays, named "App1".. and "Disp1"..
class BoomDisplayModuleInfo : public zel::DefaultModuleInfo {
public:
    BoomDisplayModuleInfo(std::int32_t type, std::int32_t index) : m_type(type), m_index(index) {}

    std::int32_t getModuleType() const override { return m_type; }
    std::int32_t getModuleIndex() const override { return m_index; }
    std::int32_t getModuleNumber() const override { return getModuleNumberOf(m_type, m_index); }
    bool isModuleType1Or6() const override { return m_type == 1 || m_type == 6; }
    std::int32_t getModuleIndexOrZero() const override { return isModuleType1Or6() ? 0 : m_index; }
    std::int32_t getModuleNumberOf(std::int32_t type, std::int32_t index) const override
    {
        return type == 0 ? index : type == 1 ? 10 + index : type == 6 ? 7 : -1;
    }
    std::int32_t getModuleIndexOf(std::int32_t number) const override
    {
        return number >= 0 && number < 4 ? number : number >= 10 && number < 14 ? number - 10 : -1;
    }
    std::int32_t getModuleTypeOf(std::int32_t number) const override
    {
        return number >= 0 && number < 4 ? 0 : number >= 10 && number < 14 ? 1 : number == 7 ? 6 : -1;
    }
    ZelString getModuleName(std::int32_t number) const override
    {
        ZelString name;
        if (number < 10) {
            name.format("App%d", static_cast<int>(number + 1));
        } else {
            name.format("Disp%d", static_cast<int>(number - 9));
        }
        return name;
    }
    ZelString getOwnText() const override
    {
        ZelString text;
        text.format("BOOM %d", static_cast<int>(m_index + 1));
        return text;
    }

private:
    std::int32_t m_type;
    std::int32_t m_index;
};

// The control-unit entries with the alive modules the test names.
class TestLayout : public SystemUnitLayout {
public:
    TestLayout() : SystemUnitLayout(UnitStatusClient(unusedStatus())) {}
    bool isModuleAlive(std::int32_t moduleNumber) const override { return alive.count(moduleNumber) != 0; }

    std::set<std::int32_t> alive;

private:
    static UnitStatusCollection& unusedStatus()
    {
        static UnitStatusCollection* const collection = new UnitStatusCollection();
        return *collection;
    }
};

class KeptMails : public KeepingMailServer {
public:
    struct Sent {
        ProcessIdent receiver;
        std::int32_t messageId;
        DbStatusMail status;
    };

    std::vector<Sent> sent;

private:
    bool keep(const ProcessIdent& ident, ZelMail& mail) override
    {
        Sent entry{ident, mail.getMsgId(), DbStatusMail()};
        if (entry.messageId == DbStatusMail::kMessageId) {
            entry.status.fromMail(mail);
        }
        sent.push_back(entry);
        return true;
    }
};

// A closed text file that keeps its lines and whether it is open.
class LogText : public ZelTextSink {
public:
    using ZelTextSink::writeLine;

    bool open(int) override
    {
        isOpen = true;
        ++opens;
        return true;
    }
    void close() override { isOpen = false; }
    bool writeLine(const char* text, bool) override
    {
        lines->push_back(text);
        return true;
    }
    bool writeChar(char) override { return false; }

    std::vector<std::string>* lines = nullptr;
    bool isOpen = false;
    int opens = 0;
};

class TestServices : public IDataBaseServices {
public:
    zel::hw::IOsShell& osShell() override { return clock; }
    IMailServer& mailServer() override { return mails; }
    zel::memory::IMemory& nvMemory() override { return *nvRam; }
    ISystemConfiguration& systemConfiguration() override { return layout; }
    std::shared_ptr<zel::can::ICanService> createCanService() override
    {
        return std::shared_ptr<zel::can::ICanService>(&frames, [](zel::can::ICanService*) {});
    }
    void createTask(Task&) override { ++tasks; }
    void registerReceiver(const CanMailHeader& header) override { receivers.push_back(header.module); }
    bool receive(CanMail& mail, std::uint32_t timeoutMs) override
    {
        waits.push_back(timeoutMs);
        if (queued.empty()) {
            return false;
        }
        mail = queued.front();
        queued.pop_front();
        return true;
    }
    std::unique_ptr<ZelText> createLogFile(const ZelString& name) override
    {
        logName = name.c_str();
        auto file = std::make_unique<LogText>();
        file->lines = &logLines;
        log = file.get();
        return file;
    }

    // Queues a database message from the module.
    void queue(std::int32_t sender, std::int32_t type, std::int32_t unit = 0, std::int32_t id = -1,
               std::int32_t index = 0, std::vector<unsigned char> data = {})
    {
        DbMessage message = dbMessageOf(type, unit, id, index, data);
        CanMail mail(CanMailHeader(0, 7, false, sender));
        mail.length = static_cast<std::uint16_t>(message.serialize(mail.data, CanMail::kMaxData, true));
        queued.push_back(mail);
    }

    ManualTicks clock{5000};
    KeptMails mails;
    NvRam* nvRam = nullptr;
    TestLayout layout;
    SentFrames frames;
    int tasks = 0;
    std::vector<std::int32_t> receivers;
    std::deque<CanMail> queued;
    std::vector<std::uint32_t> waits;
    std::string logName;
    std::vector<std::string> logLines;
    LogText* log = nullptr;
};

// A database on boom module `index` (module number = index) over the test
// services; start() is a program start over the kept NV-RAM bytes.
class DataBaseFixture {
public:
    explicit DataBaseFixture(std::int32_t type = 0, std::int32_t index = 0) : info(type, index), installed(info)
    {
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("BaseDbTests", false);
        }
        fillTable(table);
    }
    ~DataBaseFixture() { db.reset(); }

    DataBase& start(IDataBaseTable* over = nullptr)
    {
        db.reset();
        services = std::make_unique<TestServices>();
        for (HwUnitNo unit = 0; unit < 4; ++unit) {
            services->layout.setBoom(unit, booms[unit]);
        }
        services->layout.setDisplay(0, display);
        services->layout.alive = alive;
        nvRam = std::make_unique<NvRam>(&device);
        services->nvRam = nvRam.get();
        db = std::make_unique<DataBase>(over != nullptr ? over : &table, *services);
        db->setLoadPause(0);
        return *db;
    }

    static DataBaseIdent key(std::int32_t id, std::int32_t unit = -1, std::int32_t index = 0)
    {
        DataBaseIdent k(id, -1, index);
        k.unit = unit;
        return k;
    }

    BoomDisplayModuleInfo info;
    InstalledModuleInfo installed;
    DataBaseTable table;
    std::int32_t booms[4] = {1, 0, 0, 0};
    std::int32_t display = 0;
    std::set<std::int32_t> alive;
    zel::memory::BufferMemoryDevice device{6, 32768};
    std::unique_ptr<NvRam> nvRam;
    std::unique_ptr<TestServices> services;
    std::unique_ptr<DataBase> db;
};

} // namespace dbtest

#endif
