// StandAloneDataBase: the database a program gets when none was installed:
// the items of one table for the own module only, without a task, a
// mailbox, remote modules, a message log or access control. At most one
// exists in a process.
//
//     StandAloneDataBase db(DataBaseTable::instance(), NvRamProxy::instance());
//
// Rows of memType 0 and 2 keep their values in the NV memory, the others in
// a Ram of the database's own. The NV memory's first item of the database is
// a signature, the table's checksum: when it differs at construction, the NV
// memory is cleared and every item starts from its defaults, so a changed
// table never reads the values of another one. Items are allocated in table
// order, which makes the NV layout follow the table.
//
// Writes never propagate to other modules. A refused access (unknown id,
// wrong kind, bad index, wrong vector size, missing item) is a failed check
// with the item id; get operations then answer false with the error code
// (DataBaseReadError.h): single elements check id (1), kind (2), index (3)
// and item (1); vectors id (1), size (4), kind (2) and item (1); texts id
// (1), kind (2) and item (1). Every item is reached under the mutex
// "StandAloneDataBase.m_mutex"; building and restoring images also hold
// "StandAloneDataBase.m_fileMutex", taken first.
#ifndef ZELGENERAL_DATABASE_STANDALONEDATABASE_H
#define ZELGENERAL_DATABASE_STANDALONEDATABASE_H

#include <cstdint>
#include <memory>

#include "Hw/IMemory.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/can/ICanService.h"
#include "ZelGeneral/database/DbItem.h"
#include "ZelGeneral/database/IDataBaseTable.h"
#include "ZelGeneral/database/InstanceCount.h"
#include "ZelGeneral/database/Ram.h"
#include "ZelGeneral/database/TypedDataBase.h"
#include "ZelGeneral/database/ZelDataBase.h"

// The entry of one item id.
struct DbTableItemSA {
    std::shared_ptr<DbItem> item;
    std::int32_t numberOfItems = 0;
    // -1 until the item has been created.
    std::int32_t type = -1;
};

// The typed reads and writes (TypedDataBase.h): the vector writes limit with
// checkLimits; propagate is not used.
class StandAloneDataBase : public zel::database::TypedDataBase<StandAloneDataBase> {
public:
    // Over the table and the NV memory (neither owned). A second instance
    // throws AssertLessEqualFailure, a null table or memory
    // AssertNotNullFailure. The items share the CAN service
    // "StandAlongDataBase" of the global CAN service factory. A row with id
    // -1 is reported and ends the construction: only the rows before it get
    // items.
    StandAloneDataBase(IDataBaseTable* table, zel::memory::IMemory* nvMemory);
    ~StandAloneDataBase() override;
    StandAloneDataBase(const StandAloneDataBase&) = delete;
    StandAloneDataBase& operator=(const StandAloneDataBase&) = delete;

    // Binds the own instance (the unit is not looked at); writable is always
    // true and there are no other instances. Reported: "Db id %d does not
    // exist", "Db id %d wrong type", "Db id %d item error".
    bool getVariable(DataBaseVariable& out, std::int32_t id, std::int32_t unit, std::int32_t kind,
                     bool& writable) override;
    // No modules to connect: these do nothing.
    void disconnectModule(std::int32_t moduleNumber) override;
    // Only kept: there is no message log.
    void setCanLogging(bool on) override;
    void addModuleListener(ProcessIdent process) override;
    void setModuleConnected(HwUnitNo unit, bool connected) override;

    // Need a valid index of a created item.
    void subscribe(const ProcessIdent& process, const DataBaseIdent& key, bool always, bool mail) override;
    void unsubscribe(const ProcessIdent& process, const DataBaseIdent& key, bool mail) override;

    // No access control: always true.
    bool isWritable(const DataBaseIdent& key) override;
    bool isSettable(const DataBaseIdent& key) override;
    bool isValid(const DataBaseIdent& key) override;
    // 0 for an unknown id (reported).
    std::int32_t getNumberOfItems(const DataBaseIdent& key) override;
    // -1 for an unknown id (reported).
    std::int32_t getType(const DataBaseIdent& key) override;
    // The own module type, whatever the id.
    std::int32_t getStoragePlace(const DataBaseIdent& key) override;

    // The elements of the NV items (memType 0) under the keys (id, -3,
    // index); the image keeps only the keys it already has. Restoring writes
    // an item of one element when the image has it, a vector item whole and
    // only when the image has its last element (missing earlier elements
    // are written as zero), each followed by a pause of 5 ms. Both answer
    // true.
    bool saveImage(ZelDataBaseImage& image) override;
    bool loadImage(ZelDataBaseImage& image) override;
    bool isUp() override;
    // For float elements only; 0 when the element cannot be looked up.
    std::uint32_t getTimeSinceChange(const DataBaseIdent& key) override;
    void setReadRetries(std::int32_t count) override;
    void setLoadPause(std::int32_t milliseconds) override;
    void setBlockLoad(bool on) override;

private:
    friend class zel::database::TypedDataBase<StandAloneDataBase>;

    // Creates the items in table order with the reset flag as their
    // defaults flag; false when a row with id -1 ended it.
    bool createItems(bool reset);

    // The checks of a typed access: the entry, the vector's size, the kind,
    // the element's index, the item. 0 and the entry, or the error code after
    // a failed check at the line.
    int lookUp(const DataBaseIdent& key, std::int32_t kind, zel::database::Extent extent, long count,
               DbTableItemSA*& entry, int line);
    // The typed operations of TypedDataBase: the lookup, then the item's
    // typed operation under the mutex.
    ZEL_TYPED_DATABASE_OPERATIONS;
    // The entry of the id; null after a failed check at the line.
    DbTableItemSA* entryOf(std::int32_t id, int line);
    // Texts have index 0 only.
    static bool indexValid(const DbTableItemSA& entry, std::int32_t index);
    // The entry of a row that takes part in images; null for the others.
    DbTableItemSA* imageEntry(const DataBaseTableItem& row);
    // The action on every row and entry that take part in images, in table
    // order, under the file mutex.
    template <class Action>
    void forEachImageEntry(Action action);
    // The entry of a key that may be subscribed to; null after a failed check
    // at the line.
    DbTableItemSA* subscriptionEntry(const DataBaseIdent& key, int line);

    bool m_canLogging;
    ZelMutex m_mutex;
    ZelMutex m_fileMutex;
    IDataBaseTable* m_pDbTable;
    zel::memory::Ram m_ram;
    zel::memory::IMemory* m_pNvRam;
    std::shared_ptr<zel::can::ICanService> m_canService;
    // Declared after the memories and the CAN service that the items use.
    ZelMap<std::int32_t, DbTableItemSA> m_items;
    zel::database::InstanceCount<StandAloneDataBase> m_instanceCount;
};

extern template class zel::database::TypedDataBase<StandAloneDataBase>;

#endif
