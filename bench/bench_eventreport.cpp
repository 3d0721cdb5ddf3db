// Storing event report entries in an in-memory database: EventLogInSQL::add
// (one autocommitted insert of the nine columns per entry, through the table
// layer) beside the raw SQLite C API inserting the same nine columns with
// one prepared statement, autocommitted. The store should need at most 1.5
// times the raw time per insert. The store's capacity is the number of
// entries of a run, so that no trimming of the table takes part.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Base/eventreport/EventLogInSQL.h"
#include "ZelGeneral/datastorage/SQLite.h"

namespace {

constexpr int kEntries = 5000;

void BM_EventLogInSQLAdd(benchmark::State& state)
{
    using namespace zel::eventreport;
    using zel::datastorage::sqlite::SQLite;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<SQLite>(SQLite::kInMemoryPath, false, 0, false);
        auto table = std::make_unique<sql::EventLogDbTable>(db.get());
        auto store = std::make_unique<EventLogInSQL>(*table, kEntries);
        EventEntry entry;
        entry.m_boomNo = -1;
        entry.m_timeStamp.set(15000, 3600000);
        entry.m_status.set(ZelStringUC(u"warm"), 5, false);
        state.ResumeTiming();
        for (int i = 0; i < kEntries; ++i) {
            entry.m_eventId = -99000 - i;
            entry.m_state = (i & 1) != 0;
            store->add(entry);
        }
        state.PauseTiming();
        store.reset();
        table.reset();
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}

void BM_RawSqliteInsert(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        sqlite3_exec(db,
                     "CREATE TABLE EventLogDbTable (EntryId INTEGER NOT NULL,BoomNo INTEGER NOT NULL,"
                     "EventId INTEGER NOT NULL,State INTEGER NOT NULL,DayStamp INTEGER NOT NULL,"
                     "MSecStamp INTEGER NOT NULL,UseStringId INTEGER NOT NULL,StringId INTEGER NOT NULL,"
                     "StatusString TEXT NOT NULL)",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO EventLogDbTable (EntryId,BoomNo,EventId,State,DayStamp,MSecStamp,"
                           "UseStringId,StringId,StatusString) VALUES (?,?,?,?,?,?,?,?,?)",
                           -1, &insert, nullptr);
        const std::string text = "warm";
        state.ResumeTiming();
        for (int i = 0; i < kEntries; ++i) {
            sqlite3_bind_int(insert, 1, i);
            sqlite3_bind_int(insert, 2, -1);
            sqlite3_bind_int(insert, 3, -99000 - i);
            sqlite3_bind_int(insert, 4, i & 1);
            sqlite3_bind_int(insert, 5, 15000);
            sqlite3_bind_int(insert, 6, 3600000);
            sqlite3_bind_int(insert, 7, 0);
            sqlite3_bind_int(insert, 8, 5);
            sqlite3_bind_text(insert, 9, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(insert) != SQLITE_DONE) {
                state.SkipWithError("insert failed");
                break;
            }
            sqlite3_reset(insert);
        }
        state.PauseTiming();
        sqlite3_finalize(insert);
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}

} // namespace

BENCHMARK(BM_EventLogInSQLAdd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteInsert)->Unit(benchmark::kMillisecond);
