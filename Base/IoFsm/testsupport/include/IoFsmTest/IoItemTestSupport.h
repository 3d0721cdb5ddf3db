// Test helpers of the I/O items: a stand-alone database over a small item
// table whose output items are instances on a manual clock (so their write
// age is the test's), and which records the subscriptions instead of
// mailing; change orders are made by hand.
#ifndef IOFSMTEST_IOITEMTESTSUPPORT_H
#define IOFSMTEST_IOITEMTESTSUPPORT_H

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "Hw/NvRam.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseVariable.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "Hw/ZelMutex.h"
#include "database/ItemTestSupport.h"
#include "process/ProcessTestSupport.h"

namespace iotest {

enum IoTestItem : std::int32_t {
    kRawBool = 700,    // 4 bools
    kRawLong = 701,    // 4 longs
    kValueBool = 702,  // 4 bools
    kValueFloat = 703, // 4 floats
    kInvert = 704,     // 4 bools
    kStatus = 705,     // 4 bools
    kScale = 706,      // float
    kOffset = 707,     // long
    kFilter = 708,     // float
    kOutBool = 710,    // 4 bools, clocked
    kOutAlt = 711,     // 4 bools, clocked
    kOutLong = 712,    // 4 longs, clocked
    kOutFloatA = 713,  // 4 floats, clocked
    kOutFloatB = 714,  // 4 floats, clocked
    kFeedback = 715,   // 4 bools
    kRampUp = 716,     // long ms
    kRampDown = 717,   // long ms
    kRamped = 718,     // float
    kAnalogFeedback = 719
};

inline DataBaseTableItem ioRow(std::int32_t id, std::int32_t type, double minValue = -1e6, double maxValue = 1e6)
{
    return DataBaseTableItem(id, "DBI_IO_TEST", type, 1, 0, 4, minValue, 0.0, maxValue, 0, nullptr, -1);
}

class IoTestDataBase : public StandAloneDataBase {
public:
    struct Subscription {
        std::int32_t id;
        std::int32_t index;
        bool always;
    };

    IoTestDataBase(IDataBaseTable* table, zel::memory::IMemory* memory) : StandAloneDataBase(table, memory) {}

    bool getVariable(DataBaseVariable& out, std::int32_t id, std::int32_t unit, std::int32_t kind,
                     bool& writable) override
    {
        const auto found = clocked.find(id);
        if (found == clocked.end()) {
            return StandAloneDataBase::getVariable(out, id, unit, kind, writable);
        }
        out.set(4, found->second, &mutex);
        writable = true;
        return true;
    }
    void subscribe(const ProcessIdent&, const DataBaseIdent& key, bool always, bool) override
    {
        subscriptions.push_back({key.id, key.index, always});
    }
    void unsubscribe(const ProcessIdent&, const DataBaseIdent& key, bool) override
    {
        for (auto it = subscriptions.begin(); it != subscriptions.end(); ++it) {
            if (it->id == key.id && it->index == key.index) {
                subscriptions.erase(it);
                return;
            }
        }
    }

    std::map<std::int32_t, IDbItem*> clocked;
    std::vector<Subscription> subscriptions;
    ZelMutex mutex{"IoTestDataBase"};
};

class IoItemFixture {
public:
    IoItemFixture()
    {
        proctest::ensureShell();
        table.addItem(ioRow(kRawBool, DB_KIND_BOOL, 0, 1));
        table.addItem(ioRow(kRawLong, DB_KIND_LONG));
        table.addItem(ioRow(kValueBool, DB_KIND_BOOL, 0, 1));
        table.addItem(ioRow(kValueFloat, DB_KIND_FLOAT));
        table.addItem(ioRow(kInvert, DB_KIND_BOOL, 0, 1));
        table.addItem(ioRow(kStatus, DB_KIND_BOOL, 0, 1));
        table.addItem(ioRow(kScale, DB_KIND_FLOAT));
        table.addItem(ioRow(kOffset, DB_KIND_LONG));
        table.addItem(ioRow(kFilter, DB_KIND_FLOAT));
        table.addItem(ioRow(kFeedback, DB_KIND_BOOL, 0, 1));
        table.addItem(ioRow(kRampUp, DB_KIND_LONG));
        table.addItem(ioRow(kRampDown, DB_KIND_LONG));
        table.addItem(ioRow(kRamped, DB_KIND_FLOAT));
        table.addItem(ioRow(kAnalogFeedback, DB_KIND_FLOAT));
        for (const auto& clockedRow : {ioRow(kOutBool, DB_KIND_BOOL, 0, 1), ioRow(kOutAlt, DB_KIND_BOOL, 0, 1),
                                       ioRow(kOutLong, DB_KIND_LONG), ioRow(kOutFloatA, DB_KIND_FLOAT),
                                       ioRow(kOutFloatB, DB_KIND_FLOAT)}) {
            table.addItem(clockedRow);
            outputs.push_back(items.make(clockedRow));
        }
        db = std::make_unique<IoTestDataBase>(&table, &nvRam);
        for (const auto& output : outputs) {
            db->clocked[output->getId()] = output.get();
        }
    }

    DataBaseAccess access() { return DataBaseAccess(db.get()); }

    IDbItem& output(std::int32_t id) { return *db->clocked.at(id); }
    void advance(std::uint32_t milliseconds) { items.clock.advance(milliseconds); }

    bool readBool(std::int32_t id, std::int32_t index = 0)
    {
        bool value = false;
        int error = 0;
        db->getBool(value, DataBaseIdent(id, -1, index), error);
        return value;
    }
    std::int32_t readLong(std::int32_t id, std::int32_t index = 0)
    {
        std::int32_t value = 0;
        int error = 0;
        db->getLong(value, DataBaseIdent(id, -1, index), error);
        return value;
    }
    double readFloat(std::int32_t id, std::int32_t index = 0)
    {
        float value = 0.0F;
        int error = 0;
        db->getFloat(value, DataBaseIdent(id, -1, index), error);
        return value;
    }

    // Change mails name the unit by its index, as the database sends them
    // (the items' keys hold the own-unit marker).
    static std::int32_t mailUnit() { return ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOrZero(); }
    static DbParamOrder floatOrder(std::int32_t id, float value, std::int32_t index = 0)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        DbParamOrder order;
        order.initShort(id, mailUnit(), bits, 0, DB_KIND_FLOAT, index, 1);
        return order;
    }
    static DbParamOrder longOrder(std::int32_t id, std::int32_t value, std::int32_t index = 0)
    {
        DbParamOrder order;
        order.initShort(id, mailUnit(), static_cast<std::uint32_t>(value), 0, DB_KIND_LONG, index, 1);
        return order;
    }
    static DbParamOrder boolOrder(std::int32_t id, bool value, std::int32_t index = 0)
    {
        DbParamOrder order;
        order.initShort(id, mailUnit(), value ? 1U : 0U, 0, DB_KIND_BOOL, index, 1);
        return order;
    }

    ItemFixture items;
    DataBaseTable table;
    zel::memory::BufferMemoryDevice device{6, 32768};
    NvRam nvRam{&device};
    std::unique_ptr<IoTestDataBase> db;
    ProcessIdent process{proctest::localId(4711)};
    std::vector<std::unique_ptr<DbItemImpl>> outputs;
};

} // namespace iotest

#endif
