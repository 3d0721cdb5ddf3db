// The program's database for the tests: a stand-alone database over the
// program's item table and an NV-RAM in memory, made once per test program
// at the first call, so that it holds every item made before. Each test
// case runs as a program of its own.
#ifndef HELVIKBASE_TESTS_TESTDATABASE_H
#define HELVIKBASE_TESTS_TESTDATABASE_H

#include "Hw/NvRam.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"

namespace helviktest {

inline void startDataBase()
{
    struct Started {
        Started() : device(6, 65536), nvRam(&device), database(DataBaseTable::instance(), &nvRam)
        {
            GlobalDataBaseFactory::instance()->setDataBase(&database);
        }
        zel::memory::BufferMemoryDevice device;
        NvRam nvRam;
        StandAloneDataBase database;
    };
    static Started* started = new Started();
    (void)started;
}

} // namespace helviktest

#endif
