// Test helpers of the event report of the modules: an event log that keeps
// nothing (the handler holds the entries) and a database that answers
// nothing, which a test's database derives from to answer what it reads.
#ifndef BASE_TESTS_DFTTEVENTREPORT_DFTTTESTSUPPORT_H
#define BASE_TESTS_DFTTEVENTREPORT_DFTTTESTSUPPORT_H

#include <cstdint>
#include <vector>

#include "Base/dftteventreport/IDFTTEventLog.h"
#include "Base/dftteventreport/modulemonitor/IDataBaseWrapper.h"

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

} // namespace dftttest

#endif
