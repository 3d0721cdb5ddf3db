#include "CountingDataBase.h"

#include "Base/items/BaseDbTable.h"
#include "Hw/NvRam.h"
#include "Hw/os_shell_tasks.h"
#include "RBInterface/RigDataPointCatalog.h"
#include "RigCommon/RigCommonDbItems.h"
#include "RigCommonTest/RigMainModule.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/IDbItem.h"

namespace drillbench {

void AccessCounter::read(AccessKind kind, std::int32_t id, std::int32_t unit, std::int32_t index, double value)
{
    ++reads;
    if (m_recording) {
        m_log.push_back({kind, false, id, unit, index, value});
    }
}

void AccessCounter::write(AccessKind kind, std::int32_t id, std::int32_t unit, std::int32_t index, double value)
{
    ++writes;
    if (m_recording) {
        m_log.push_back({kind, true, id, unit, index, value});
    }
}

namespace {

// An item instance that counts the element and vector accesses of the
// datapoints and passes everything to the real instance.
class CountingItem final : public IDbItem {
public:
    CountingItem(IDbItem* real, AccessCounter& counter) : m_real(real), m_counter(counter) {}
    ~CountingItem() = default;

    void setDouble(const double& value, std::int32_t index, bool propagate, bool broadcast) override
    {
        wrote(AccessKind::Double, index, value);
        m_real->setDouble(value, index, propagate, broadcast);
    }
    void setLong(std::int32_t value, std::int32_t index, bool propagate, bool broadcast) override
    {
        wrote(AccessKind::Long, index, value);
        m_real->setLong(value, index, propagate, broadcast);
    }
    void setBool(bool value, std::int32_t index, bool propagate, bool broadcast) override
    {
        wrote(AccessKind::Bool, index, value ? 1.0 : 0.0);
        m_real->setBool(value, index, propagate, broadcast);
    }
    void setStringVector(ZelVector<ZelString>& values) override
    {
        wrote(AccessKind::Other, 0, 0.0);
        m_real->setStringVector(values);
    }
    void setStringUCVector(ZelVector<ZelStringUC>& values) override
    {
        wrote(AccessKind::Other, 0, 0.0);
        m_real->setStringUCVector(values);
    }
    void setString(ZelString value, std::int32_t index, bool propagate, bool broadcast) override
    {
        wrote(AccessKind::Other, index, 0.0);
        m_real->setString(value, index, propagate, broadcast);
    }
    void setStringUC(ZelStringUC value, std::int32_t index, bool propagate, bool broadcast) override
    {
        wrote(AccessKind::Other, index, 0.0);
        m_real->setStringUC(value, index, propagate, broadcast);
    }
    void setLongVector(ZelVector<std::int32_t>& values, bool checkLimits, bool propagate) override
    {
        wrote(AccessKind::Other, 0, 0.0);
        m_real->setLongVector(values, checkLimits, propagate);
    }
    void setFloatVector(ZelVector<float>& values, bool checkLimits, bool propagate) override
    {
        wrote(AccessKind::Other, 0, 0.0);
        m_real->setFloatVector(values, checkLimits, propagate);
    }
    void setBoolVector(ZelVector<bool>& values, bool ignored, bool propagate) override
    {
        wrote(AccessKind::Other, 0, 0.0);
        m_real->setBoolVector(values, ignored, propagate);
    }
    void setWordVector(ZelVector<std::uint16_t>& values, bool checkLimits, bool propagate) override
    {
        wrote(AccessKind::Other, 0, 0.0);
        m_real->setWordVector(values, checkLimits, propagate);
    }
    void setWord(std::uint16_t value, std::int32_t index, bool propagate, bool broadcast) override
    {
        wrote(AccessKind::Word, index, value);
        m_real->setWord(value, index, propagate, broadcast);
    }
    void setFloat(float value, std::int32_t index, bool propagate, bool broadcast) override
    {
        wrote(AccessKind::Float, index, value);
        m_real->setFloat(value, index, propagate, broadcast);
    }
    void setDoubleVector(ZelVector<double>& values, bool checkLimits, bool propagate) override
    {
        wrote(AccessKind::Other, 0, 0.0);
        m_real->setDoubleVector(values, checkLimits, propagate);
    }
    void setDWordVector(ZelVector<std::uint32_t>& values, bool checkLimits, bool propagate) override
    {
        wrote(AccessKind::Other, 0, 0.0);
        m_real->setDWordVector(values, checkLimits, propagate);
    }
    void setDWord(std::uint32_t value, std::int32_t index, bool propagate, bool broadcast) override
    {
        wrote(AccessKind::DWord, index, value);
        m_real->setDWord(value, index, propagate, broadcast);
    }

    bool getDouble(double& out, std::int32_t index) override
    {
        const bool ok = m_real->getDouble(out, index);
        readOne(AccessKind::Double, index, out);
        return ok;
    }
    bool getLong(std::int32_t& out, std::int32_t index) override
    {
        const bool ok = m_real->getLong(out, index);
        readOne(AccessKind::Long, index, out);
        return ok;
    }
    bool getBool(bool& out, std::int32_t index) override
    {
        const bool ok = m_real->getBool(out, index);
        readOne(AccessKind::Bool, index, out ? 1.0 : 0.0);
        return ok;
    }
    bool getStringVector(ZelVector<ZelString>& out) override
    {
        readOne(AccessKind::Other, 0, 0.0);
        return m_real->getStringVector(out);
    }
    bool getStringUCVector(ZelVector<ZelStringUC>& out) override
    {
        readOne(AccessKind::Other, 0, 0.0);
        return m_real->getStringUCVector(out);
    }
    bool getString(ZelString& out, std::int32_t& position) override
    {
        readOne(AccessKind::Other, 0, 0.0);
        return m_real->getString(out, position);
    }
    bool getStringUC(ZelStringUC& out, std::int32_t& position) override
    {
        readOne(AccessKind::Other, 0, 0.0);
        return m_real->getStringUC(out, position);
    }
    bool getLongVector(ZelVector<std::int32_t>& out) override
    {
        readOne(AccessKind::Other, 0, 0.0);
        return m_real->getLongVector(out);
    }
    bool getFloatVector(ZelVector<float>& out) override
    {
        readOne(AccessKind::Other, 0, 0.0);
        return m_real->getFloatVector(out);
    }
    bool getBoolVector(ZelVector<bool>& out) override
    {
        readOne(AccessKind::Other, 0, 0.0);
        return m_real->getBoolVector(out);
    }
    bool getWordVector(ZelVector<std::uint16_t>& out) override
    {
        readOne(AccessKind::Other, 0, 0.0);
        return m_real->getWordVector(out);
    }
    bool getWord(std::uint16_t& out, std::int32_t index) override
    {
        const bool ok = m_real->getWord(out, index);
        readOne(AccessKind::Word, index, out);
        return ok;
    }
    bool getFloat(float& out, std::int32_t index) override
    {
        const bool ok = m_real->getFloat(out, index);
        readOne(AccessKind::Float, index, out);
        return ok;
    }
    bool getDoubleVector(ZelVector<double>& out) override
    {
        readOne(AccessKind::Other, 0, 0.0);
        return m_real->getDoubleVector(out);
    }
    bool getDWordVector(ZelVector<std::uint32_t>& out) override
    {
        readOne(AccessKind::Other, 0, 0.0);
        return m_real->getDWordVector(out);
    }
    bool getDWord(std::uint32_t& out, std::int32_t index) override
    {
        const bool ok = m_real->getDWord(out, index);
        readOne(AccessKind::DWord, index, out);
        return ok;
    }

    void notifyAllSubscribers(bool connected) override { m_real->notifyAllSubscribers(connected); }
    bool getRaw(void* out, std::int32_t index) override
    {
        readOne(AccessKind::Other, index, 0.0);
        return m_real->getRaw(out, index);
    }
    void setRaw(const void* value, std::int32_t index, bool propagate) override
    {
        wrote(AccessKind::Other, index, 0.0);
        m_real->setRaw(value, index, propagate);
    }
    void setRawElements(const void* cells, std::int32_t count, bool propagate) override
    {
        wrote(AccessKind::Other, 0, 0.0);
        m_real->setRawElements(cells, count, propagate);
    }
    std::int32_t getOwnerModuleNumber() override { return m_real->getOwnerModuleNumber(); }
    void receive(const DbMessage& message, bool addressed, bool broadcast) override
    {
        m_real->receive(message, addressed, broadcast);
    }
    void subscribe(const ProcessIdent& process, std::int32_t index, bool always, bool mail) override
    {
        m_real->subscribe(process, index, always, mail);
    }
    void unsubscribe(const ProcessIdent& process, std::int32_t index, bool mail) override
    {
        m_real->unsubscribe(process, index, mail);
    }
    const char* getName() override { return m_real->getName(); }
    bool isNonVolatile() override { return m_real->isNonVolatile(); }
    std::int32_t getId() override { return m_real->getId(); }
    std::int32_t getUnit() override { return m_real->getUnit(); }
    std::uint32_t getAge(std::int32_t index) override { return m_real->getAge(index); }
    bool isWritten(std::int32_t index) override { return m_real->isWritten(index); }

private:
    void wrote(AccessKind kind, std::int32_t index, double value)
    {
        m_counter.write(kind, m_real->getId(), -1, index, value);
    }
    void readOne(AccessKind kind, std::int32_t index, double value)
    {
        m_counter.read(kind, m_real->getId(), -1, index, value);
    }

    IDbItem* m_real;
    AccessCounter& m_counter;
};

template <class T>
AccessKind kindOf();
template <>
AccessKind kindOf<std::int32_t>()
{
    return AccessKind::Long;
}
template <>
AccessKind kindOf<float>()
{
    return AccessKind::Float;
}
template <>
AccessKind kindOf<bool>()
{
    return AccessKind::Bool;
}
template <>
AccessKind kindOf<std::uint16_t>()
{
    return AccessKind::Word;
}
template <>
AccessKind kindOf<std::uint32_t>()
{
    return AccessKind::DWord;
}
template <>
AccessKind kindOf<double>()
{
    return AccessKind::Double;
}

} // namespace

void CountingDataBase::ItemDeleter::operator()(IDbItem* item) const
{
    delete static_cast<CountingItem*>(item);
}

CountingDataBase::CountingDataBase(IDataBaseTable* table, zel::memory::IMemory* nvMemory)
    : StandAloneDataBase(table, nvMemory)
{
}

CountingDataBase::~CountingDataBase() = default;

IDbItem* CountingDataBase::counting(IDbItem* item)
{
    auto found = m_items.find(item);
    if (found == m_items.end()) {
        found = m_items.emplace(item, std::unique_ptr<IDbItem, ItemDeleter>(new CountingItem(item, m_counter))).first;
    }
    return found->second.get();
}

bool CountingDataBase::getVariable(DataBaseVariable& out, std::int32_t id, std::int32_t unit, std::int32_t kind,
                                   bool& writable)
{
    if (!StandAloneDataBase::getVariable(out, id, unit, kind, writable)) {
        return false;
    }
    out.set(out.getNumberOfItems(), counting(out.getItem()), out.getMutex());
    return true;
}

#define DRILLBENCH_SET(Name, Type, Kind)                                                   \
    void CountingDataBase::Name(Type value, const DataBaseIdent& key)                      \
    {                                                                                      \
        m_counter.write(Kind, key.id, key.unit, key.index, static_cast<double>(value));     \
        StandAloneDataBase::Name(value, key);                                              \
    }
DRILLBENCH_SET(setFloat, float, AccessKind::Float)
DRILLBENCH_SET(setDWord, std::uint32_t, AccessKind::DWord)
DRILLBENCH_SET(setWord, std::uint16_t, AccessKind::Word)
DRILLBENCH_SET(setDouble, const double&, AccessKind::Double)
DRILLBENCH_SET(setLong, std::int32_t, AccessKind::Long)
DRILLBENCH_SET(setBool, bool, AccessKind::Bool)
#undef DRILLBENCH_SET

void CountingDataBase::setString(const ZelString& text, const DataBaseIdent& key)
{
    m_counter.write(AccessKind::Other, key.id, key.unit, key.index, 0.0);
    StandAloneDataBase::setString(text, key);
}

void CountingDataBase::setStringUC(const ZelStringUC& text, const DataBaseIdent& key)
{
    m_counter.write(AccessKind::Other, key.id, key.unit, key.index, 0.0);
    StandAloneDataBase::setStringUC(text, key);
}

void CountingDataBase::setLongVector(const ZelVector<std::int32_t>& values, const DataBaseIdent& key,
                                     bool checkLimits, bool propagate)
{
    m_counter.write(AccessKind::Other, key.id, key.unit, key.index, 0.0);
    StandAloneDataBase::setLongVector(values, key, checkLimits, propagate);
}

void CountingDataBase::setFloatVector(const ZelVector<float>& values, const DataBaseIdent& key, bool checkLimits,
                                      bool propagate)
{
    m_counter.write(AccessKind::Other, key.id, key.unit, key.index, 0.0);
    StandAloneDataBase::setFloatVector(values, key, checkLimits, propagate);
}

void CountingDataBase::setBoolVector(const ZelVector<bool>& values, const DataBaseIdent& key, bool propagate)
{
    m_counter.write(AccessKind::Other, key.id, key.unit, key.index, 0.0);
    StandAloneDataBase::setBoolVector(values, key, propagate);
}

#define DRILLBENCH_GET(Name, Type)                                                                   \
    bool CountingDataBase::Name(Type& out, const DataBaseIdent& key, int& error)                     \
    {                                                                                                \
        const bool ok = StandAloneDataBase::Name(out, key, error);                                   \
        m_counter.read(kindOf<Type>(), key.id, key.unit, key.index, static_cast<double>(out));       \
        return ok;                                                                                   \
    }
DRILLBENCH_GET(getFloat, float)
DRILLBENCH_GET(getDWord, std::uint32_t)
DRILLBENCH_GET(getWord, std::uint16_t)
DRILLBENCH_GET(getDouble, double)
DRILLBENCH_GET(getLong, std::int32_t)
DRILLBENCH_GET(getBool, bool)
#undef DRILLBENCH_GET

bool CountingDataBase::getString(ZelString& out, const DataBaseIdent& key, int& error)
{
    m_counter.read(AccessKind::Other, key.id, key.unit, key.index, 0.0);
    return StandAloneDataBase::getString(out, key, error);
}

bool CountingDataBase::getStringUC(ZelStringUC& out, const DataBaseIdent& key, int& error)
{
    m_counter.read(AccessKind::Other, key.id, key.unit, key.index, 0.0);
    return StandAloneDataBase::getStringUC(out, key, error);
}

bool CountingDataBase::getLongVector(ZelVector<std::int32_t>& out, const DataBaseIdent& key, int& error)
{
    m_counter.read(AccessKind::Other, key.id, key.unit, key.index, 0.0);
    return StandAloneDataBase::getLongVector(out, key, error);
}

bool CountingDataBase::getFloatVector(ZelVector<float>& out, const DataBaseIdent& key, int& error)
{
    m_counter.read(AccessKind::Other, key.id, key.unit, key.index, 0.0);
    return StandAloneDataBase::getFloatVector(out, key, error);
}

bool CountingDataBase::getBoolVector(ZelVector<bool>& out, const DataBaseIdent& key, int& error)
{
    m_counter.read(AccessKind::Other, key.id, key.unit, key.index, 0.0);
    return StandAloneDataBase::getBoolVector(out, key, error);
}

CountingDataBase& benchDataBase()
{
    static CountingDataBase* s_database = [] {
        static rigc::test::RigMainModule mainModule;
        ModuleInfoProvider::instance()->setModuleInfo(&mainModule);
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("DrillCycleBench", false);
        }
        // The rig interface catalogue keeps more items in NV-RAM than the
        // table's default of 500 entries.
        NvRam::setMaxItems(4000);
        DataBaseTable* table = DataBaseTable::instance();
        BaseDbTable base(*table);
        RigCommonDbItems(*table, false, 5);
        RigDataPointCatalog(*table, false, true, true, true, true, true, true, true, true, true, true);
        auto* device = new zel::memory::BufferMemoryDevice(32, 65536);
        auto* nvRam = new NvRam(device);
        auto* database = new CountingDataBase(table, nvRam);
        GlobalDataBaseFactory::instance()->setDataBase(database);
        return database;
    }();
    return *s_database;
}

DataBaseAccess& benchAccess()
{
    static DataBaseAccess s_access(&benchDataBase());
    return s_access;
}

std::uint64_t replay(DataBaseAccess& access, const std::vector<Access>& log)
{
    std::uint64_t refused = 0;
    bool ok = false;
    for (const Access& a : log) {
        const DataBaseIdent key(a.id, a.unit, a.index);
        switch (a.kind) {
        case AccessKind::Long:
            if (a.write) {
                access.setLong(key, static_cast<std::int32_t>(a.value));
            } else {
                access.getLong(key, ok);
                refused += ok ? 0 : 1;
            }
            break;
        case AccessKind::Float:
            if (a.write) {
                access.setFloat(key, a.value);
            } else {
                access.getFloat(key, ok);
                refused += ok ? 0 : 1;
            }
            break;
        case AccessKind::Bool:
            if (a.write) {
                access.setBool(key, a.value != 0.0);
            } else {
                access.getBool(key, ok);
                refused += ok ? 0 : 1;
            }
            break;
        case AccessKind::Word:
            if (a.write) {
                access.setWord(key, static_cast<std::uint16_t>(a.value));
            } else {
                access.getWord(key, ok);
                refused += ok ? 0 : 1;
            }
            break;
        case AccessKind::DWord: {
            std::uint32_t value = 0;
            int error = 0;
            if (a.write) {
                access.setDWord(key, static_cast<std::uint32_t>(a.value));
            } else {
                refused += access.getDWord(key, value, error) ? 0 : 1;
            }
            break;
        }
        case AccessKind::Double: {
            double value = 0.0;
            int error = 0;
            if (a.write) {
                access.setDouble(key, a.value);
            } else {
                refused += access.getDouble(key, value, error) ? 0 : 1;
            }
            break;
        }
        case AccessKind::Other:
            // A vector or text access (none in the drilling cycle): kept
            // in the count as a look-up of the item.
            refused += access.getType(key) < 0 ? 1 : 0;
            break;
        }
    }
    return refused;
}

} // namespace drillbench
