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

class CountingDataBase : public StandAloneDataBase {
public:
    CountingDataBase(IDataBaseTable* table, zel::memory::IMemory* nvMemory);
    ~CountingDataBase() override;

    AccessCounter& counter() { return m_counter; }

    bool getVariable(DataBaseVariable& out, std::int32_t id, std::int32_t unit, std::int32_t kind,
                     bool& writable) override;

    void setFloat(float value, const DataBaseIdent& key) override;
    void setDWord(std::uint32_t value, const DataBaseIdent& key) override;
    void setWord(std::uint16_t value, const DataBaseIdent& key) override;
    void setDouble(const double& value, const DataBaseIdent& key) override;
    void setLong(std::int32_t value, const DataBaseIdent& key) override;
    void setBool(bool value, const DataBaseIdent& key) override;
    void setString(const ZelString& text, const DataBaseIdent& key) override;
    void setStringUC(const ZelStringUC& text, const DataBaseIdent& key) override;
    void setLongVector(const ZelVector<std::int32_t>& values, const DataBaseIdent& key, bool checkLimits,
                       bool propagate) override;
    void setFloatVector(const ZelVector<float>& values, const DataBaseIdent& key, bool checkLimits,
                        bool propagate) override;
    void setBoolVector(const ZelVector<bool>& values, const DataBaseIdent& key, bool propagate) override;

    bool getFloat(float& out, const DataBaseIdent& key, int& error) override;
    bool getDWord(std::uint32_t& out, const DataBaseIdent& key, int& error) override;
    bool getWord(std::uint16_t& out, const DataBaseIdent& key, int& error) override;
    bool getDouble(double& out, const DataBaseIdent& key, int& error) override;
    bool getLong(std::int32_t& out, const DataBaseIdent& key, int& error) override;
    bool getBool(bool& out, const DataBaseIdent& key, int& error) override;
    bool getString(ZelString& out, const DataBaseIdent& key, int& error) override;
    bool getStringUC(ZelStringUC& out, const DataBaseIdent& key, int& error) override;
    bool getLongVector(ZelVector<std::int32_t>& out, const DataBaseIdent& key, int& error) override;
    bool getFloatVector(ZelVector<float>& out, const DataBaseIdent& key, int& error) override;
    bool getBoolVector(ZelVector<bool>& out, const DataBaseIdent& key, int& error) override;

private:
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

#endif
