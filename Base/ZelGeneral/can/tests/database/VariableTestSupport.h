// Test helpers of the typed database variables: item instances that record
// the writes and subscriptions they get, a mutex that counts its locks, a
// clock whose pauses can deliver a value, and a database that binds
// variables to given instances and records the modules reported to it.
#ifndef ZELGENERAL_TESTS_DATABASE_VARIABLETESTSUPPORT_H
#define ZELGENERAL_TESTS_DATABASE_VARIABLETESTSUPPORT_H

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZelBasic/ZelMutexBase.h"
#include "ZelGeneral/database/DataBaseVariable.h"
#include "ZelGeneral/database/DbItemImpl.h"
#include "canopen/SdoTestDataBase.h"
#include "database/ItemTestSupport.h"

namespace vartest {

class RecordingItem : public DbItemImpl {
public:
    using DbItemImpl::DbItemImpl;

    void setLong(std::int32_t value, std::int32_t index, bool propagate, bool broadcast) override
    {
        log.push_back("setLong " + std::to_string(value) + " @" + std::to_string(index) + flags(propagate, broadcast));
        DbItemImpl::setLong(value, index, propagate, broadcast);
    }
    void setLongVector(ZelVector<std::int32_t>& values, bool checkLimits, bool propagate) override
    {
        log.push_back("setLongVector " + std::to_string(values.getSize()) + flags(checkLimits, propagate));
        DbItemImpl::setLongVector(values, checkLimits, propagate);
    }
    void subscribe(const ProcessIdent& process, std::int32_t index, bool always, bool mail) override
    {
        log.push_back("subscribe @" + std::to_string(index) + flags(always, mail));
        DbItemImpl::subscribe(process, index, always, mail);
    }
    void unsubscribe(const ProcessIdent& process, std::int32_t index, bool mail) override
    {
        log.push_back("unsubscribe @" + std::to_string(index) + (mail ? " 1" : " 0"));
        DbItemImpl::unsubscribe(process, index, mail);
    }

    std::vector<std::string> log;

private:
    static std::string flags(bool a, bool b) { return std::string(" ") + (a ? "1" : "0") + (b ? "1" : "0"); }
};

class CountingMutex : public ZelMutexBase {
public:
    void lock() override
    {
        ++locks;
        m_mutex.lock();
    }
    bool lock(std::uint32_t timeoutMs) override
    {
        ++locks;
        return m_mutex.lock(timeoutMs);
    }
    void unlock() override { m_mutex.unlock(); }
    int locks = 0;

private:
    ZelStdMutex m_mutex;
};

// Binds the registered instances (writable as registered); records the
// modules reported as failing.
class BindingDataBase : public sdotest::TestDataBase {
public:
    struct Entry {
        IDbItem* item;
        std::int32_t count;
        std::int32_t kind;
        bool writable;
    };

    bool getVariable(DataBaseVariable& out, std::int32_t id, std::int32_t, std::int32_t kind, bool& writable) override
    {
        auto found = entries.find(id);
        if (found == entries.end() || found->second.kind != kind) {
            return false;
        }
        out.set(found->second.count, found->second.item, &mutex);
        writable = found->second.writable;
        return true;
    }
    void disconnectModule(std::int32_t moduleNumber) override { reported.push_back(moduleNumber); }

    std::map<std::int32_t, Entry> entries;
    std::vector<std::int32_t> reported;
    CountingMutex mutex;
};

} // namespace vartest

#endif
