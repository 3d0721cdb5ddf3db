// DataBase: the control program's parameter database. It creates one item
// instance for every table row on every boom unit that holds it, answers
// the database interface by finding the instance and calling it, keeps the
// items of the rig's modules consistent with database messages on CAN, and
// copies the NV items to and from a database image.
//
//     DataBase* db = new DataBase(DataBaseTable::instance());
//     GlobalDataBaseFactory::instance()->setDataBase(db);
//     OSH_start();                          // its task starts with the others
//     while (!db->isUp()) { OSH_sleep(100); }
//
// Rows and instances. A row of storage place 0 has an instance per
// configured boom unit (the owner's is local, the others remote copies); it
// is mirrored when its configFlags bit 0 is set (every element write goes to
// every unit's instance), single when bit 1 is set (one instance, on a boom
// module only). Rows of storage places 1, 6 and 7 have one instance on a
// module of that type and none elsewhere (reported). Local NV rows (memType 0
// and 2) keep their values in the NV memory, everything else in the
// database's RAM. The NV memory's first item of the database is a signature,
// the table's checksum plus 16777216 per configured unit: a changed table or
// a changed number of units clears the NV memory and builds every item from
// its defaults.
//
// Access. Keys with unit -1 mean the own module's index. The access bits of
// the own module type are tested on every read and write; a module type
// other than 0, 1, 6 and 7 has none. Refused accesses are failed checks with
// the item id; reads answer the DataBaseReadError code (1 unknown id, 2
// kind, 3 index, 4 any refused vector read, 5 no read access, 6 the owner
// did not answer within the retry budget and its unit is now disconnected,
// 7 no instance: the unit is configured but not active, or not connected).
// A unit of a module that is not alive is marked disconnected after a read
// ran out of retries, and connected again by the next access once the
// module is alive.
//
// Start-up. The task collects the other active control modules. Module 0,
// the master, waits for a "database up" message of each of them, then sends
// every mirrored item once more, sends "database started" and is up. The
// others send "database up" every 200 ms until "database started" arrives;
// a module alone, and the simulators (120, 121), are up at once. From then on
// the task hands every received message to the instances of its item.
//
// Threads and locks. Any thread may call the operations. "DataBase.m_mutex"
// guards every call into an instance, the listeners and the handling of a
// received message; reads release it between retries. "DataBase.m_fileMutex"
// is held through saveImage and loadImage and taken first. The records do
// not change after construction, so the lookups take no lock. Nothing
// throws after construction; a second DataBase in one process throws
// AssertLessEqualFailure ("DataBase: Duplicated DataBase"), a null table
// AssertNotNullFailure ("DataBase: Missing DataBaseTable").
#ifndef BASE_DATABASE_DATABASE_H
#define BASE_DATABASE_DATABASE_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "Base/database/IDataBaseServices.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/database/DbItemImpl.h"
#include "ZelGeneral/database/DbMessage.h"
#include "ZelGeneral/database/IDataBaseTable.h"
#include "ZelGeneral/database/InstanceCount.h"
#include "ZelGeneral/database/Ram.h"
#include "ZelGeneral/database/TypedDataBase.h"
#include "ZelGeneral/database/ZelDataBase.h"
#include "ZelGeneral/task/Task.h"

class DataBaseTable;

// The typed reads and writes are those of TypedDataBase.h.
class DataBase : public Task, public zel::database::TypedDataBase<DataBase> {
public:
    static constexpr std::int32_t kReadRetries = 100;
    static constexpr std::int32_t kLoadPause = 5;
    // Sent by the non-master modules until the master has started.
    static constexpr std::uint32_t kUpInterval = 200;
    static constexpr std::uint32_t kMailWait = 20;
    static constexpr std::int32_t kMasterModule = 0;
    // DBI_DB_IS_PARAM_LOADED of the base items, set after every loadImage.
    static constexpr std::int32_t kParamLoadedItem = -89;
    static constexpr std::int32_t kBooms = 4;

    // Over the table (not owned) with the program's services.
    explicit DataBase(DataBaseTable* table);
    // Over the table and the services (neither owned).
    DataBase(IDataBaseTable* table, IDataBaseServices& services);
    ~DataBase() override;

    bool getVariable(DataBaseVariable& out, std::int32_t id, std::int32_t unit, std::int32_t kind,
                     bool& writable) override;
    void disconnectModule(std::int32_t moduleNumber) override;
    void setCanLogging(bool on) override;
    void addModuleListener(ProcessIdent process) override;
    void setModuleConnected(HwUnitNo unit, bool connected) override;

    void subscribe(const ProcessIdent& process, const DataBaseIdent& key, bool always, bool mail) override;
    void unsubscribe(const ProcessIdent& process, const DataBaseIdent& key, bool mail) override;

    bool isWritable(const DataBaseIdent& key) override;
    bool isSettable(const DataBaseIdent& key) override;
    bool isValid(const DataBaseIdent& key) override;
    std::int32_t getNumberOfItems(const DataBaseIdent& key) override;
    std::int32_t getType(const DataBaseIdent& key) override;
    std::int32_t getStoragePlace(const DataBaseIdent& key) override;

    // The NV elements (memType 0) of every unit's non-volatile instance,
    // under the keys (id, unit, index); an element whose owner does not
    // answer is left out ("Lost id = %ld") and its unit disconnected.
    bool saveImage(ZelDataBaseImage& image) override;
    // Writes the image's elements of the memType-0 rows back (a mirrored
    // row from unit 0's keys to every unit), then sets item -89 true on
    // every active boom unit.
    bool loadImage(ZelDataBaseImage& image) override;
    bool isUp() override;
    std::uint32_t getTimeSinceChange(const DataBaseIdent& key) override;
    void setReadRetries(std::int32_t count) override;
    void setLoadPause(std::int32_t milliseconds) override;
    void setBlockLoad(bool on) override;

    // The task body: beginRun, awaitModules until done, then serveNext for
    // ever.
    void run() override;
    // The body in steps, for the task and for a driver that feeds it mail
    // by mail. beginRun collects the other active control modules and makes
    // a module that waits for nobody up. awaitModules (the master only;
    // true at once on the others) takes mails until every module has
    // reported, then re-broadcasts, sends "database started" and is up;
    // false when the mail source ran dry first. serveNext waits for one mail
    // (while not up: sending "database up" every 200 ms and waiting at most
    // 20 ms) and handles it; false when none came.
    void beginRun();
    bool awaitModules();
    bool serveNext();

private:
    friend class zel::database::TypedDataBase<DataBase>;

    // The record of one row; single records hold their instance under unit 0.
    struct DbTableItem {
        ZelMap<HwUnitNo, DbItemImpl*> instances;
        std::int32_t accessControl = -1;
        std::int32_t storagePlace = -1;
        bool single = false;
        std::int32_t numberOfItems = 0;
        bool mirrored = false;
        std::int32_t type = DB_KIND_NONE;
        std::int32_t memType = 0;
    };

    DataBase(IDataBaseTable* table, std::unique_ptr<IDataBaseServices> own, IDataBaseServices* services);

    void createRecords(bool reset);
    void addInstance(DbTableItem& record, const DataBaseTableItem& row, HwUnitNo unit, bool reset);
    void registerReceivers();

    // The instance of the unit, or null (inactive, not connected, none).
    DbItemImpl* getInstance(DbTableItem& record, HwUnitNo unit);
    // The same, looked up under the lock.
    DbItemImpl* lockedInstance(DbTableItem& record, HwUnitNo unit);
    // Runs action(instance) under the lock on the instance of the key's
    // element for a subscription; a failed check instead for an unknown id,
    // an invalid index or an item not created.
    template <class Action>
    void withSubscribable(const DataBaseIdent& key, Action action);
    bool isKnownUnit(HwUnitNo unit) const;
    HwUnitNo unitOf(const DataBaseIdent& key) const;
    static bool indexValid(const DbTableItem& record, std::int32_t index);
    bool mayRead(const DbTableItem& record) const { return (record.accessControl & m_readMask) != 0; }
    bool mayWrite(const DbTableItem& record) const { return (record.accessControl & m_writeMask) != 0; }
    // The record of the id; null after a failed check at the line.
    DbTableItem* recordOf(std::int32_t id, int line);

    using Extent = zel::database::Extent;
    // The checks of a typed access in their order: the record, the extent,
    // the kind, the read or write bit. 0 and the record, or the read error of
    // the first check that failed, after its failed check.
    int checkAccess(const DataBaseIdent& key, std::int32_t kind, Extent extent, long size, bool write,
                    DbTableItem*& record);
    // The read checks, then the key's unit's instance: 0 and the instance,
    // or the error (7 without an instance).
    int instanceToRead(const DataBaseIdent& key, std::int32_t kind, Extent extent, long size, DbItemImpl*& instance);

    // The instances a change of the unit's element goes to, under the lock
    // the caller holds: every unit's instance of a mirrored record, as
    // visit(instance, instance is the unit's, true), else the unit's
    // instance, as visit(instance, true, false).
    template <class Visit>
    void forTargets(DbTableItem& record, HwUnitNo unit, Visit visit);
    // The read with retries: error 0, or 6 after disconnecting the owner.
    template <class Read>
    int readWithRetries(DbItemImpl& instance, Read read);
    // The typed operations of TypedDataBase: the checks, then the access to
    // the instances; refused ones are reported once more here.
    ZEL_TYPED_DATABASE_OPERATIONS;

    void rebroadcastMirrored();
    void sendMessage(const DbMessage& message);
    void logMessage(const DbMessage& message);
    // Decodes a received mail; false for one that holds no message.
    bool decode(const CanMail& mail, DbMessage& message);
    void handleMessage(const DbMessage& message);
    void restartUpWatch();
    bool upWatchExpired();
    void markUp() { m_isUp.store(1); }

    void loadElementWise(DbTableItem& record, const DataBaseTableItem& row, ZelDataBaseImage& image);
    void loadBlockWise(DbTableItem& record, const DataBaseTableItem& row, ZelDataBaseImage& image);
    void loadPause();
    // One write of a load under the lock, then the load pause.
    template <class Write>
    void loadStep(Write write);
    // Calls load(instance, image unit) for each instance a load writes: a
    // mirrored item's one instance from unit 0's image, otherwise each
    // unit's own instance from its own image.
    template <class Load>
    void forEachLoadTarget(DbTableItem& record, Load load);
    // The load steps of one write(propagate): a mirrored item's instance is
    // written once for each unit, propagated for unit 0 only.
    template <class Write>
    void loadForUnits(const DbTableItem& record, Write write);

    std::unique_ptr<IDataBaseServices> m_ownServices;
    IDataBaseServices& m_services;
    zel::database::InstanceCount<DataBase> m_instanceCount;
    std::int32_t m_writeMask;
    std::int32_t m_readMask;
    ZelList<ProcessIdent> m_listeners;
    std::atomic<std::int32_t> m_isUp;
    IDataBaseTable* m_pTable;
    std::atomic<bool> m_canLogging;
    std::unique_ptr<ZelText> m_logFile;
    bool m_logOpen;
    ZelList<HwUnitNo> m_units;
    ZelMap<std::int32_t, DbTableItem*> m_items;
    ZelMutex m_mutex;
    ZelMutex m_fileMutex;
    std::int32_t m_ownIndex;
    std::int32_t m_ownType;
    std::int32_t m_ownNumber;
    zel::memory::Ram m_ram;
    zel::memory::IMemory* m_pNvRam;
    std::shared_ptr<zel::can::ICanService> m_canService;
    std::atomic<std::int32_t> m_readRetries;
    std::atomic<std::int32_t> m_loadPause;
    std::atomic<bool> m_blockLoad;
    // Per boom unit: configured (has an entry), active, connected.
    bool m_configured[kBooms];
    bool m_active[kBooms];
    std::atomic<bool> m_connected[kBooms];
    // The active control modules that have not reported yet (task only).
    ZelList<std::int32_t> m_waitingModules;
    std::uint32_t m_upWatchStart;
    bool m_upWatchRunning;
    // Owners of the records and instances.
    std::vector<std::unique_ptr<DbTableItem>> m_records;
    std::vector<std::unique_ptr<DbItemImpl>> m_instances;
};

extern template class zel::database::TypedDataBase<DataBase>;

template <class Visit>
void DataBase::forTargets(DbTableItem& record, HwUnitNo unit, Visit visit)
{
    if (record.mirrored) {
        for (const HwUnitNo each : m_units) {
            DbItemImpl* instance = getInstance(record, each);
            if (instance != nullptr) {
                visit(*instance, each == unit, true);
            }
        }
        return;
    }
    DbItemImpl* instance = getInstance(record, unit);
    if (instance != nullptr) {
        visit(*instance, true, false);
    }
}

#endif
