// The stand-alone database of the drill-cycle bench, counting every item read
// and write: those made through DataBaseAccess (the database's own get and
// set operations) and those of the datapoints, which work on the item
// instances directly (getVariable hands out counting instances that stand
// for the real ones). While recording, each scalar access is kept with its
// item, unit, element and value, so that the same accesses can be made again
// through DataBaseAccess (replay).
#ifndef BENCH_DRILLCYCLE_COUNTINGDATABASE_H
#define BENCH_DRILLCYCLE_COUNTINGDATABASE_H

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/StandAloneDataBase.h"

namespace drillbench {

enum class AccessKind { Long, Float, Bool, Word, DWord, Double, Other };

struct Access {
    AccessKind kind;
    bool write;
    std::int32_t id;
    std::int32_t unit;
    std::int32_t index;
    double value;
};

class AccessCounter {
public:
    void read(AccessKind kind, std::int32_t id, std::int32_t unit, std::int32_t index, double value);
    void write(AccessKind kind, std::int32_t id, std::int32_t unit, std::int32_t index, double value);
    void startRecording() { m_recording = true; m_log.clear(); }
    void stopRecording() { m_recording = false; }
    const std::vector<Access>& log() const { return m_log; }
    std::uint64_t reads = 0;
    std::uint64_t writes = 0;

private:
    bool m_recording = false;
    std::vector<Access> m_log;
};

// The typed reads and writes (TypedDataBase.h) are counted, then made by the
// stand-alone database.
class CountingDataBase : public zel::database::TypedDataBase<CountingDataBase, StandAloneDataBase> {
public:
    CountingDataBase(IDataBaseTable* table, zel::memory::IMemory* nvMemory);
    ~CountingDataBase() override;

    AccessCounter& counter() { return m_counter; }

    bool getVariable(DataBaseVariable& out, std::int32_t id, std::int32_t unit, std::int32_t kind,
                     bool& writable) override;

private:
    friend class zel::database::TypedDataBase<CountingDataBase, StandAloneDataBase>;

    // A scalar access is kept with its value; texts and vectors count as
    // other accesses.
    ZEL_TYPED_DATABASE_OPERATIONS;

    IDbItem* counting(IDbItem* item);

    AccessCounter m_counter;
    struct ItemDeleter {
        void operator()(IDbItem* item) const;
    };
    std::map<IDbItem*, std::unique_ptr<IDbItem, ItemDeleter>> m_items;
};

// The program's database for the bench: the base, rig-common and rig
// interface items (every option) on a counting stand-alone database, made
// at the first call and registered as the program's database.
CountingDataBase& benchDataBase();
DataBaseAccess& benchAccess();

// Makes the recorded accesses again through the handle; answers how many
// the database refused.
std::uint64_t replay(DataBaseAccess& access, const std::vector<Access>& log);

} // namespace drillbench

extern template class zel::database::TypedDataBase<drillbench::CountingDataBase, StandAloneDataBase>;

#endif
