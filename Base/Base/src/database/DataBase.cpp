// The global database: construction, instances, connections and the
// attribute queries.
#include "Base/database/DataBase.h"

#include "Base/database/ISystemConfiguration.h"
#include "Base/database/SystemDataBaseServices.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/CanMailHeader.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/database/DataBaseAccessControl.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DbStatusMail.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

constexpr std::int32_t kSignatureUnitWeight = 16777216;
constexpr std::int32_t kMirroredFlag = 1;
constexpr std::int32_t kSingleFlag = 2;

const zel::IModuleInfo& moduleInfo() { return *ModuleInfoProvider::instance()->getModuleInfo(); }

bool isModuleLocalPlace(std::int32_t storagePlace)
{
    return storagePlace == 1 || storagePlace == 6 || storagePlace == 7;
}

} // namespace

DataBase::DataBase(DataBaseTable* table)
    : DataBase(table, std::make_unique<SystemDataBaseServices>(), nullptr)
{
}

DataBase::DataBase(IDataBaseTable* table, IDataBaseServices& services) : DataBase(table, nullptr, &services) {}

DataBase::DataBase(IDataBaseTable* table, std::unique_ptr<IDataBaseServices> own, IDataBaseServices* services)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      m_ownServices(std::move(own)),
      m_services(services != nullptr ? *services : *m_ownServices),
      m_instanceCount(),
      m_writeMask(0),
      m_readMask(0),
      m_listeners(),
      m_isUp(0),
      m_pTable(table),
      m_canLogging(false),
      m_logFile(),
      m_logOpen(false),
      m_units(),
      m_items(),
      m_mutex("DataBase.m_mutex"),
      m_fileMutex("DataBase.m_fileMutex"),
      m_ownIndex(moduleInfo().getModuleIndex()),
      m_ownType(moduleInfo().getModuleType()),
      m_ownNumber(moduleInfo().getModuleNumber()),
      m_ram(),
      m_pNvRam(&m_services.nvMemory()),
      m_canService(m_services.createCanService()),
      m_readRetries(kReadRetries),
      m_loadPause(kLoadPause),
      m_blockLoad(false),
      m_configured{},
      m_active{},
      m_connected{},
      m_waitingModules(),
      m_upWatchStart(0),
      m_upWatchRunning(false)
{
    if (m_instanceCount.get() > 1) {
        throw zel::assert::AssertLessEqualFailure<long>(__FILE__, __LINE__, "DataBase: Duplicated DataBase",
                                                        m_instanceCount.get(), 1);
    }
    zel::assert::assertNotNull(m_pTable, "DataBase: Missing DataBaseTable", __FILE__, __LINE__);
    ZelString logName = moduleInfo().getOwnText();
    logName = logName + ".DBL";
    m_logFile = m_services.createLogFile(logName);

    m_readMask = DataBaseAccessControl::readBit(m_ownType);
    m_writeMask = DataBaseAccessControl::writeBit(m_ownType);

    ISystemConfiguration& configuration = m_services.systemConfiguration();
    configuration.getConfiguredBoomUnits(m_units);
    for (const HwUnitNo unit : m_units) {
        if (unit >= 0 && unit < kBooms) {
            m_configured[unit] = true;
            m_connected[unit].store(true);
            m_active[unit] = configuration.isBoomActive(unit);
        }
    }

    const std::int32_t signatureItem = m_pNvRam->allocate(4, 1, nullptr);
    unsigned char stored[4] = {};
    m_pNvRam->readElement(signatureItem, stored, 0);
    const std::int32_t signature = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(m_pTable->getCheckSum()) +
        static_cast<std::uint32_t>(m_units.count()) * static_cast<std::uint32_t>(kSignatureUnitWeight));
    const bool reset = static_cast<std::int32_t>(zel::bytes::load32(stored)) != signature;
    if (reset) {
        m_pNvRam->clear();
    }
    createRecords(reset);
    if (reset) {
        zel::bytes::store32(stored, static_cast<std::uint32_t>(signature));
        m_pNvRam->writeElement(signatureItem, stored, 0);
    }

    m_services.createTask(*this);
    registerReceivers();
}

DataBase::~DataBase() = default;

void DataBase::createRecords(bool reset)
{
    m_items.reserve(m_pTable->getItemCount());
    for (const DataBaseTableItem& row : m_pTable->getItems()) {
        if (row.id == DataBaseIdent::kNoId) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, row.id);
            return;
        }
        const bool known = m_items.findValue(row.id) != nullptr;
        if (known) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, row.id);
        }
        auto record = std::make_unique<DbTableItem>();
        record->accessControl = row.accessControl;
        record->storagePlace = row.storagePlace;
        record->numberOfItems = row.numberOfItems;
        record->type = row.type;
        record->memType = row.memType;
        if (row.storagePlace == 0 && (row.configFlags & kSingleFlag) != 0) {
            if (m_ownType != controlunit::kBoomType) {
                continue;
            }
            record->single = true;
        } else if (row.storagePlace == 0) {
            record->mirrored = (row.configFlags & kMirroredFlag) != 0;
        } else if (isModuleLocalPlace(row.storagePlace)) {
            if (row.storagePlace != m_ownType) {
                DebugInfo::reportAssertValue(__FILE__, __LINE__, row.id);
                continue;
            }
            record->single = true;
        } else {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, row.id);
            continue;
        }
        if (record->single) {
            record->instances.reserve(1);
            addInstance(*record, row, m_ownIndex, reset);
            record->accessControl = DataBaseAccessControl::kAll;
        } else {
            record->instances.reserve(m_units.count());
            for (const HwUnitNo unit : m_units) {
                record->instances.insert(unit, nullptr);
            }
            for (const HwUnitNo unit : m_units) {
                addInstance(*record, row, unit, reset);
            }
        }
        m_items.insert(row.id, record.get());
        m_records.push_back(std::move(record));
    }
}

void DataBase::addInstance(DbTableItem& record, const DataBaseTableItem& row, HwUnitNo unit, bool reset)
{
    const bool isLocal = isModuleLocalPlace(row.storagePlace) || (row.storagePlace == m_ownType && unit == m_ownIndex);
    zel::memory::IMemory* memory = isLocal && (row.memType == 0 || row.memType == 2) ? m_pNvRam : &m_ram;
    auto instance = std::make_unique<DbItemImpl>(row, unit, reset, isLocal, record.single, memory,
                                                 &m_services.osShell(), m_canService.get(),
                                                 &m_services.mailServer());
    const HwUnitNo slot = record.single ? 0 : unit;
    if (!record.single && record.instances.findValue(slot) == nullptr) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, unit);
        return;
    }
    record.instances.insert(slot, instance.get());
    m_instances.push_back(std::move(instance));
}

void DataBase::registerReceivers()
{
    std::vector<std::int32_t> senders;
    if (m_ownType == controlunit::kBoomType) {
        const std::int32_t display = controlunit::kFirstDisplayModule;
        senders = {display, display + 1, display + 2, display + 3, controlunit::kCciModule};
        for (std::int32_t boom = 0; boom < kBooms; ++boom) {
            if (boom != m_ownNumber) {
                senders.push_back(boom);
            }
        }
        senders.push_back(controlunit::kIoSimulatorModule);
        senders.push_back(controlunit::kPanelSimulatorModule);
    } else if (m_ownType == controlunit::kDisplayType || m_ownType == controlunit::kCciType ||
               m_ownType == controlunit::kSimulatorType) {
        senders = {0, 1, 2, 3};
    }
    for (const std::int32_t sender : senders) {
        m_services.registerReceiver(CanMailHeader(0, canopen::kDatabaseFunction, false, sender));
    }
}

bool DataBase::isKnownUnit(HwUnitNo unit) const { return unit >= 0 && unit < kBooms && m_configured[unit]; }

HwUnitNo DataBase::unitOf(const DataBaseIdent& key) const
{
    return key.unit == DataBaseIdent::kOwnUnit ? m_ownIndex : key.unit;
}

DbItemImpl* DataBase::getInstance(DbTableItem& record, HwUnitNo unit)
{
    if (record.single) {
        DbItemImpl* const* instance = record.instances.findValue(0);
        return instance != nullptr ? *instance : nullptr;
    }
    if (!isKnownUnit(unit)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, unit);
        return nullptr;
    }
    if (!m_active[unit]) {
        return nullptr;
    }
    DbItemImpl* const* found = record.instances.findValue(unit);
    DbItemImpl* instance = found != nullptr ? *found : nullptr;
    if (instance == nullptr) {
        return nullptr;
    }
    if (!m_connected[unit].load()) {
        const std::int32_t owner = instance->getOwnerModuleNumber();
        if (m_services.systemConfiguration().isModuleAlive(owner)) {
            printHook("Connect module:%s", moduleInfo().getModuleName(owner).c_str());
            m_connected[unit].store(true);
        }
    }
    return m_connected[unit].load() ? instance : nullptr;
}

bool DataBase::indexValid(const DbTableItem& record, std::int32_t index)
{
    if (record.type == DB_KIND_STRING || record.type == DB_KIND_STRING_UC) {
        return index == 0;
    }
    return index >= 0 && index < record.numberOfItems;
}

DataBase::DbTableItem* DataBase::recordOf(std::int32_t id, int line)
{
    DbTableItem* const* record = m_items.findValue(id);
    if (record == nullptr) {
        DebugInfo::reportAssertValue(__FILE__, line, id);
        return nullptr;
    }
    return *record;
}

void DataBase::disconnectModule(std::int32_t moduleNumber)
{
    if (m_services.systemConfiguration().isModuleAlive(moduleNumber)) {
        return;
    }
    // Only boom modules own the units; the index of a display or the CCI
    // names no unit and must not disconnect the boom of that index.
    if (moduleInfo().getModuleTypeOf(moduleNumber) != controlunit::kBoomType) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, moduleNumber);
        return;
    }
    const std::int32_t unit = moduleInfo().getModuleIndexOf(moduleNumber);
    if (unit >= 0 && unit < kBooms && m_connected[unit].exchange(false)) {
        printHook("Disconnect module:%s", moduleInfo().getModuleName(moduleNumber).c_str());
    }
}

void DataBase::setCanLogging(bool on) { m_canLogging.store(on); }

void DataBase::addModuleListener(ProcessIdent process)
{
    MutexLock lock(m_mutex);
    m_listeners.addTail(process);
}

void DataBase::setModuleConnected(HwUnitNo unit, bool connected)
{
    MutexLock lock(m_mutex);
    if (unit >= 0 && unit < kBooms) {
        m_connected[unit].store(connected);
    }
    const DbStatusMail status(connected, moduleInfo().getModuleNumberOf(controlunit::kBoomType, unit));
    for (const std::unique_ptr<DbTableItem>& record : m_records) {
        if (record->single) {
            continue;
        }
        if (!isKnownUnit(unit)) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, unit);
            continue;
        }
        if (!m_active[unit]) {
            continue;
        }
        DbItemImpl* const* instance = record->instances.findValue(unit);
        if (instance != nullptr && *instance != nullptr) {
            (*instance)->notifyAllSubscribers(connected);
        }
    }
    for (const ProcessIdent& listener : m_listeners) {
        ZelMail mail;
        status.toMail(mail);
        m_services.mailServer().send(listener, mail);
    }
}

bool DataBase::getVariable(DataBaseVariable& out, std::int32_t id, std::int32_t unit, std::int32_t kind,
                           bool& writable)
{
    DbTableItem* const* found = m_items.findValue(id);
    if (found == nullptr) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Db id %d not exist", static_cast<int>(id));
        return false;
    }
    DbTableItem& record = **found;
    if (record.type != kind) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Db id %d wrong type", static_cast<int>(id));
        return false;
    }
    const HwUnitNo own = unit == DataBaseIdent::kOwnUnit ? m_ownIndex : unit;
    DbItemImpl* instance = getInstance(record, own);
    if (instance == nullptr) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Db id %d item error", static_cast<int>(id));
        return false;
    }
    out.set(record.numberOfItems, instance, &m_mutex);
    if (record.mirrored) {
        for (const HwUnitNo other : m_units) {
            if (other == own) {
                continue;
            }
            DbItemImpl* otherInstance = getInstance(record, other);
            if (otherInstance != nullptr) {
                out.addOtherInstance(otherInstance);
            }
        }
    }
    writable = mayWrite(record);
    return true;
}

template <class Action>
void DataBase::withSubscribable(const DataBaseIdent& key, Action action)
{
    DbTableItem* record = recordOf(key.id, __LINE__);
    if (record == nullptr) {
        return;
    }
    MutexLock lock(m_mutex);
    if (!indexValid(*record, key.index) || record->type == DB_KIND_NONE) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, key.id);
        return;
    }
    DbItemImpl* instance = getInstance(*record, unitOf(key));
    if (instance != nullptr) {
        action(*instance);
    }
}

void DataBase::subscribe(const ProcessIdent& process, const DataBaseIdent& key, bool always, bool mail)
{
    withSubscribable(key, [&](DbItemImpl& instance) { instance.subscribe(process, key.index, always, mail); });
}

void DataBase::unsubscribe(const ProcessIdent& process, const DataBaseIdent& key, bool mail)
{
    withSubscribable(key, [&](DbItemImpl& instance) { instance.unsubscribe(process, key.index, mail); });
}

bool DataBase::isWritable(const DataBaseIdent& key)
{
    const DbTableItem* record = recordOf(key.id, __LINE__);
    return record != nullptr && mayWrite(*record);
}

bool DataBase::isSettable(const DataBaseIdent& key)
{
    const DbTableItem* record = recordOf(key.id, __LINE__);
    return record != nullptr && mayWrite(*record);
}

bool DataBase::isValid(const DataBaseIdent& key)
{
    DbTableItem* record = recordOf(key.id, __LINE__);
    if (record == nullptr || !indexValid(*record, key.index)) {
        return false;
    }
    // The element exists only where its unit's copy is reachable: a write to
    // a unit this node does not hold would be dropped and a read would fail.
    const HwUnitNo unit = unitOf(key);
    return record->single || (isKnownUnit(unit) && getInstance(*record, unit) != nullptr);
}

std::int32_t DataBase::getNumberOfItems(const DataBaseIdent& key)
{
    const DbTableItem* record = recordOf(key.id, __LINE__);
    return record != nullptr ? record->numberOfItems : 0;
}

std::int32_t DataBase::getType(const DataBaseIdent& key)
{
    const DbTableItem* record = recordOf(key.id, __LINE__);
    return record != nullptr ? record->type : DB_KIND_NONE;
}

std::int32_t DataBase::getStoragePlace(const DataBaseIdent& key)
{
    const DbTableItem* record = recordOf(key.id, __LINE__);
    if (record == nullptr) {
        return -1;
    }
    if (record->type == DB_KIND_NONE) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, key.id);
        return -1;
    }
    return record->storagePlace;
}

std::uint32_t DataBase::getTimeSinceChange(const DataBaseIdent& key)
{
    DbTableItem* record = recordOf(key.id, __LINE__);
    if (record == nullptr) {
        return 0;
    }
    if (!indexValid(*record, key.index)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, key.id);
        return 0;
    }
    MutexLock lock(m_mutex);
    DbItemImpl* instance = getInstance(*record, unitOf(key));
    return instance != nullptr ? instance->getAge(key.index) : 0;
}

void DataBase::setReadRetries(std::int32_t count) { m_readRetries.store(count); }

void DataBase::setLoadPause(std::int32_t milliseconds) { m_loadPause.store(milliseconds); }

void DataBase::setBlockLoad(bool on) { m_blockLoad.store(on); }

bool DataBase::isUp() { return m_isUp.load() != 0; }
