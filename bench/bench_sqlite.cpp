// Inserting 100,000 rows of three columns (integer, real, text) into an
// in-memory database with one prepared statement in one transaction: through
// the framework's SQLite wrapper and statement, and through the raw SQLite C
// API. The wrapper should need at most 1.2 times the raw time.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ZelGeneral/datastorage/SQLite.h"
#include "ZelGeneral/datastorage/SQLiteStmt.h"

namespace {

constexpr int kRows = 100000;
constexpr const char* kCreate = "CREATE TABLE samples (id INTEGER, value REAL, name TEXT)";
constexpr const char* kInsert = "INSERT INTO samples VALUES (?, ?, ?)";

// The lambda fills the 16 texts once, on the first call, and later calls return the same vector,
// so both benchmarks bind identical strings. Row i takes entry i % 16: row 17 gets "sample name
// 1".
const std::vector<std::string>& names()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> list;
        for (int i = 0; i < 16; ++i) {
            list.push_back("sample name " + std::to_string(i));
        }
        return list;
    }();
    return texts;
}

void BM_WrapperInsert(benchmark::State& state)
{
    using namespace zel::datastorage;
    const std::vector<std::string>& texts = names();
    for (auto _ : state) {
        // A new database each iteration lets the CREATE TABLE succeed every time; opening it and
        // preparing the insert are part of the measured time.
        sqlite::SQLite db(sqlite::SQLite::kInMemoryPath, false, 0, false);
        db.exec(kCreate);
        // Declared after db, the factory and the statement are destroyed before it.
        sqlite::SQLiteStmtFactory factory;
        std::shared_ptr<ISQLStmt> insert = factory.create(db, kInsert);
        insert->prepare();
        db.beginTransaction();
        for (int i = 0; i < kRows; ++i) {
            insert->bind(1, static_cast<std::int64_t>(i));
            insert->bind(2, i * 0.5);
            insert->bind(3, texts[static_cast<std::size_t>(i) % texts.size()]);
            if (insert->step() != ISQLStmt::kDone) {
                state.SkipWithError("insert failed");
                break;
            }
            insert->reset();
        }
        db.commitTransaction();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_RawInsert(benchmark::State& state)
{
    const std::vector<std::string>& texts = names();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        // The table must exist by now, because SQLite resolves its name while compiling the
        // insert. The -1 makes it read the SQL up to the terminating null.
        sqlite3_prepare_v2(db, kInsert, -1, &insert, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < kRows; ++i) {
            const std::string& text = texts[static_cast<std::size_t>(i) % texts.size()];
            sqlite3_bind_int64(insert, 1, i);
            sqlite3_bind_double(insert, 2, i * 0.5);
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text during the call; the
            // length is in bytes, without the terminator.
            sqlite3_bind_text64(insert, 3, text.c_str(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            if (sqlite3_step(insert) != SQLITE_DONE) {
                state.SkipWithError("insert failed");
                break;
            }
            // A stepped statement must be reset before it takes new bindings. Reset keeps the old
            // values, but the next row overwrites all three.
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // Finalizing comes first: sqlite3_close refuses with SQLITE_BUSY while a statement is
        // still open.
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }
    // Counts rows, not iterations, so the reported rate is rows per second: 3 iterations give
    // 300,000 items.
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

BENCHMARK(BM_RawInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WrapperInsert)->Unit(benchmark::kMillisecond);
