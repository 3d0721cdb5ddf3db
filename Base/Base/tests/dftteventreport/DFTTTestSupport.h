// Test helpers of the event report of the modules: an event log that keeps
// nothing (the handler holds the entries), a database that answers
// nothing, which a test's database derives from to answer what it reads,
// and the handler's three logs in memory.
#ifndef BASE_TESTS_DFTTEVENTREPORT_DFTTTESTSUPPORT_H
#define BASE_TESTS_DFTTEVENTREPORT_DFTTTESTSUPPORT_H

#include <cstdint>
#include <vector>

#include "Base/dftteventreport/DFTTEventLogInSQL.h"
#include "Base/dftteventreport/IDFTTEventLog.h"
#include "Base/dftteventreport/modulemonitor/IDataBaseWrapper.h"
#include "ZelGeneral/datastorage/SQLite.h"

namespace dftttest {

struct NullEventLog : zel::dftteventreport::IDFTTEventLog {
    void store(const zel::dftteventreport::DFTTEventEntry&) override {}
    bool readEntry(zel::dftteventreport::DFTTEventEntry&, std::int32_t) override { return false; }
    std::vector<zel::dftteventreport::DFTTEventEntry> readAll() override { return {}; }
    std::int32_t count() override { return 0; }
    void clear() override {}
};

struct SilentDataBase : zel::dftteventreport::modulemonitor::IDataBaseWrapper {
    std::int32_t getLong(const DataBaseIdent&, bool& ok) override { return ok = false; }
    float getFloat(const DataBaseIdent&, bool& ok) override { return ok = false; }
    bool getBool(const DataBaseIdent&, bool& ok) override { return ok = false; }
    void setLong(std::int32_t, const DataBaseIdent&) override {}
    void setFloat(const DataBaseIdent&, double) override {}
    void setBool(const DataBaseIdent&, bool) override {}
    void subscribe(const DataBaseIdent&, const ProcessIdent&, bool, bool) override {}
    std::int32_t getItemAttribute(const DataBaseIdent&) override { return -1; }
};

// The three logs of the handler, system (0), module (1) and signal (2), on
// in-memory databases.
struct InMemoryLogs {
    using SQLite = zel::datastorage::sqlite::SQLite;
    using Table = zel::dftteventreport::sql::DFTTEventLogDbTable;

    InMemoryLogs()
        : systemDb(SQLite::kInMemoryPath, false, 0, false), moduleDb(SQLite::kInMemoryPath, false, 0, false),
          signalDb(SQLite::kInMemoryPath, false, 0, false), systemTable(&systemDb), moduleTable(&moduleDb),
          signalTable(&signalDb), systemLog(systemTable, 0), moduleLog(moduleTable, 1), signalLog(signalTable, 2)
    {
    }

    SQLite systemDb;
    SQLite moduleDb;
    SQLite signalDb;
    Table systemTable;
    Table moduleTable;
    Table signalTable;
    zel::dftteventreport::DFTTEventLogInSQL systemLog;
    zel::dftteventreport::DFTTEventLogInSQL moduleLog;
    zel::dftteventreport::DFTTEventLogInSQL signalLog;
};

} // namespace dftttest

#endif
