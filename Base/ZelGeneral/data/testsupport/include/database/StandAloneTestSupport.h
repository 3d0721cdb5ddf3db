// Test helpers of the stand-alone database: a small item table, the parts
// of a stand-alone database over an NV-RAM in memory, which keeps its
// content from one program start to the next, and a fixture that runs such
// starts over the small table on a boom module (type 0, index 1).
#ifndef ZELGENERAL_TESTS_DATABASE_STANDALONETESTSUPPORT_H
#define ZELGENERAL_TESTS_DATABASE_STANDALONETESTSUPPORT_H

#include <cstdint>
#include <memory>

#include "Hw/NvRam.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "database/KeyModuleInfo.h"
#include "process/ProcessTestSupport.h"

namespace satest {

enum ItemId : std::int32_t {
    kLong = 10,     // NV, 3 elements 0..100, default 5
    kFloat = 11,    // NV, 1 element -10..10, default 1.5
    kBool = 12,     // RAM, 2 elements, default true
    kText = 13,     // NV, text of at most 11 characters, default "abc"
    kWord = 14,     // NV, 1 element 0..100000, default 7
    kDWord = 15,    // RAM, 1 element 0..1e10, default 9
    kDouble = 16,   // NV, 2 elements -1e6..1e6, default 0.25
    kTextUC = 17,   // RAM, 16-bit text of at most 5 units, default "xy"
    kNvLocal = 18,  // NV on the owner but not in images (memType 2), default 3
    kText2 = 19,    // RAM, text of at most 11 characters, empty
    kUnknown = 99
};

// The rows above; the defaults of the long item can be changed.
inline void fillTable(IDataBaseTable& table, double longDefault = 5.0)
{
    table.addItem(DataBaseTableItem(kLong, "DBI_TEST_LONG", 0, 0, 0, 3, 0.0, longDefault, 100.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kFloat, "DBI_TEST_FLOAT", 1, 0, 0, 1, -10.0, 1.5, 10.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kBool, "DBI_TEST_BOOL", 2, 1, 0, 2, 0.0, 1.0, 1.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kText, "DBI_TEST_TEXT", 0, 0, 11, ZelString("abc"), 0, -1));
    table.addItem(DataBaseTableItem(kWord, "DBI_TEST_WORD", 5, 0, 0, 1, 0.0, 7.0, 100000.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kDWord, "DBI_TEST_DWORD", 6, 1, 0, 1, 0.0, 9.0, 1e10, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kDouble, "DBI_TEST_DOUBLE", 7, 0, 0, 2, -1e6, 0.25, 1e6, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kTextUC, "DBI_TEST_TEXT_UC", 1, 0, 5, ZelStringUC(u"xy"), 0, -1));
    table.addItem(DataBaseTableItem(kNvLocal, "DBI_TEST_NV_LOCAL", 0, 2, 0, 1, 0.0, 3.0, 10.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(kText2, "DBI_TEST_TEXT_2", 1, 0, 11, ZelString(""), 0, -1));
}

inline DataBaseIdent key(std::int32_t id, std::int32_t index = 0) { return DataBaseIdent(id, -1, index); }

// A stand-alone database over an NV-RAM in memory (six blocks of the size)
// on a module of the given type and index, over the table that the test
// fills before the start.
struct StandAloneParts {
    StandAloneParts(std::int32_t moduleType, std::int32_t moduleIndex, std::uint32_t nvBlockSize = 4096)
        : info(moduleType, moduleIndex), installed(info), device(6, nvBlockSize)
    {
    }

    // A program start: a fresh NV-RAM object over the kept bytes and a new
    // database over it (the previous one is gone first).
    StandAloneDataBase& start(IDataBaseTable* over = nullptr)
    {
        db.reset();
        nvRam = std::make_unique<NvRam>(&device);
        db = std::make_unique<StandAloneDataBase>(over != nullptr ? over : &table, nvRam.get());
        return *db;
    }

    KeyModuleInfo info;
    InstalledModuleInfo installed;
    DataBaseTable table;
    zel::memory::BufferMemoryDevice device;
    std::unique_ptr<NvRam> nvRam;
    std::unique_ptr<StandAloneDataBase> db;
};

// The items above on a boom module (type 0, index 1).
class StandAloneFixture : public StandAloneParts {
public:
    StandAloneFixture() : StandAloneParts(0, 1, 32768)
    {
        proctest::ensureShell();
        fillTable(table);
    }

    // The database's signature as stored (its first NV item).
    std::int32_t storedSignature()
    {
        unsigned char word[4] = {};
        nvRam->readElement(0, word, 0);
        return static_cast<std::int32_t>(zel::bytes::load32(word));
    }
};

} // namespace satest

#endif
