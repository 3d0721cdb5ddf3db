// The database of the simulator benchmarks: a stand-alone database over
// NV-RAM in memory, installed as the global one while it lives.
#ifndef BENCH_BENCHDATABASE_H
#define BENCH_BENCHDATABASE_H

#include "Hw/NvRam.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"

struct BenchDataBase {
    BenchDataBase() : device(6, 65536), nvRam(&device), database(DataBaseTable::instance(), &nvRam)
    {
        GlobalDataBaseFactory::instance()->setDataBase(&database);
    }
    zel::memory::BufferMemoryDevice device;
    NvRam nvRam;
    StandAloneDataBase database;
};

#endif
