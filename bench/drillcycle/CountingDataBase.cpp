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
#include "ZelGeneral/database/ValueKind.h"

namespace drillbench {

using zel::database::ValueKind;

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

// The access kind of an element type: texts are other accesses.
template <class T>
AccessKind accessKindOf()
{
    switch (ValueKind<T>::kind) {
    case DB_KIND_LONG:
        return AccessKind::Long;
    case DB_KIND_FLOAT:
        return AccessKind::Float;
    case DB_KIND_BOOL:
        return AccessKind::Bool;
    case DB_KIND_WORD:
        return AccessKind::Word;
    case DB_KIND_DWORD:
        return AccessKind::DWord;
    case DB_KIND_DOUBLE:
        return AccessKind::Double;
    default:
        return AccessKind::Other;
    }
}

// The value an access is kept with: a scalar as a double, 0 for a text.
template <class T>
double recordedValue(const T& value)
{
    if constexpr (ValueKind<T>::isText) {
        return 0.0;
    } else {
        return static_cast<double>(value);
    }
}

// The element and vector operations of an item instance of one kind, each
// counted by the typed operations of CountingItem.
#define DRILLBENCH_COUNTED_NUMBER(Type, Name, SetType)                                         \
    void set##Name(SetType value, std::int32_t index, bool propagate, bool broadcast) override \
    {                                                                                          \
        setElement<Type>(value, index, propagate, broadcast);                                  \
    }                                                                                          \
    bool get##Name(Type& out, std::int32_t index) override                                     \
    {                                                                                          \
        std::int32_t position = 0;                                                             \
        return getElement(out, index, position);                                               \
    }                                                                                          \
    void set##Name##Vector(ZelVector<Type>& values, bool checkLimits, bool propagate) override \
    {                                                                                          \
        setVector(values, checkLimits, propagate);                                             \
    }                                                                                          \
    bool get##Name##Vector(ZelVector<Type>& out) override { return getVector(out); }

// Texts address element 0; their vector writes have no limits.
#define DRILLBENCH_COUNTED_TEXT(Type, Name)                                                       \
    void set##Name(Type value, std::int32_t index, bool propagate, bool broadcast) override       \
    {                                                                                             \
        setElement(value, index, propagate, broadcast);                                           \
    }                                                                                             \
    bool get##Name(Type& out, std::int32_t& position) override                                    \
    {                                                                                             \
        return getElement(out, 0, position);                                                      \
    }                                                                                             \
    void set##Name##Vector(ZelVector<Type>& values) override { setVector(values, false, false); } \
    bool get##Name##Vector(ZelVector<Type>& out) override { return getVector(out); }

// An item instance that counts the element and vector accesses of the
// datapoints and passes everything to the real instance.
class CountingItem final : public IDbItem {
public:
    CountingItem(IDbItem* real, AccessCounter& counter) : m_real(real), m_counter(counter) {}
    ~CountingItem() = default;

    DRILLBENCH_COUNTED_NUMBER(std::int32_t, Long, std::int32_t)
    DRILLBENCH_COUNTED_NUMBER(float, Float, float)
    DRILLBENCH_COUNTED_NUMBER(bool, Bool, bool)
    DRILLBENCH_COUNTED_NUMBER(std::uint16_t, Word, std::uint16_t)
    DRILLBENCH_COUNTED_NUMBER(std::uint32_t, DWord, std::uint32_t)
    DRILLBENCH_COUNTED_NUMBER(double, Double, const double&)
    DRILLBENCH_COUNTED_TEXT(ZelString, String)
    DRILLBENCH_COUNTED_TEXT(ZelStringUC, StringUC)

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
    // A scalar is kept with its value, a text as another access; a vector
    // access is another access of element 0.
    template <class T>
    void setElement(const T& value, std::int32_t index, bool propagate, bool broadcast)
    {
        wrote(accessKindOf<T>(), index, recordedValue(value));
        ValueKind<T>::set(*m_real, value, index, propagate, broadcast);
    }
    template <class T>
    bool getElement(T& out, std::int32_t index, std::int32_t& position)
    {
        const bool ok = ValueKind<T>::get(*m_real, out, index, position);
        readOne(accessKindOf<T>(), index, recordedValue(out));
        return ok;
    }
    template <class T>
    void setVector(ZelVector<T>& values, bool checkLimits, bool propagate)
    {
        wrote(AccessKind::Other, 0, 0.0);
        ValueKind<T>::setVector(*m_real, values, checkLimits, propagate);
    }
    template <class T>
    bool getVector(ZelVector<T>& out)
    {
        readOne(AccessKind::Other, 0, 0.0);
        return ValueKind<T>::getVector(*m_real, out);
    }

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

#undef DRILLBENCH_COUNTED_TEXT
#undef DRILLBENCH_COUNTED_NUMBER

} // namespace

void CountingDataBase::ItemDeleter::operator()(IDbItem* item) const
{
    delete static_cast<CountingItem*>(item);
}

CountingDataBase::CountingDataBase(IDataBaseTable* table, zel::memory::IMemory* nvMemory)
    : TypedDataBase(table, nvMemory)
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

template <class T>
bool CountingDataBase::readElement(T& out, const DataBaseIdent& key, int& error)
{
    const bool ok = ValueKind<T>::readIn(static_cast<StandAloneDataBase&>(*this), out, key, error);
    m_counter.read(accessKindOf<T>(), key.id, key.unit, key.index, recordedValue(out));
    return ok;
}

template <class T>
void CountingDataBase::writeElement(const T& value, const DataBaseIdent& key)
{
    m_counter.write(accessKindOf<T>(), key.id, key.unit, key.index, recordedValue(value));
    ValueKind<T>::writeIn(static_cast<StandAloneDataBase&>(*this), value, key);
}

template <class T>
bool CountingDataBase::readVector(ZelVector<T>& out, const DataBaseIdent& key, int& error)
{
    m_counter.read(AccessKind::Other, key.id, key.unit, key.index, 0.0);
    return ValueKind<T>::readVectorIn(static_cast<StandAloneDataBase&>(*this), out, key, error);
}

template <class T>
void CountingDataBase::writeVector(const ZelVector<T>& values, const DataBaseIdent& key, bool checkLimits,
                                   bool propagate)
{
    m_counter.write(AccessKind::Other, key.id, key.unit, key.index, 0.0);
    ValueKind<T>::writeVectorIn(static_cast<StandAloneDataBase&>(*this), values, key, checkLimits, propagate);
}

CountingDataBase& benchDataBase()
{
    static CountingDataBase* s_database = [] {
        rigc::test::RigMainModule::install();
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

template class zel::database::TypedDataBase<drillbench::CountingDataBase, StandAloneDataBase>;
