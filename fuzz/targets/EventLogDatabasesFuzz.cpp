// The event report's and the DFTT log's SQLite databases as a store finds
// them at its start. The first byte picks: bit 0 the event report's table
// (0) or a DFTT log's (1); bit 1 what the rest is: rows (0) or the whole
// database file (1). A row is one value per column, each a tag byte and
// its bytes: 0 NULL, 1 an integer (8 bytes little-endian), 2 a text (a
// length byte, then the text), 3 a real (8 bytes). The store is then made
// over the table, asked for ranges of every type and, for rows, filled past
// its capacity; every range it gives walks over entries it holds. Each add
// costs statements of the database: the capacity is small and the DFTT log
// takes each of its four events twice (new, then again), which is every
// way of an add with fewer of them. The DFTT handler's system and signal
// logs, empty and emptied again at each input's end, are opened once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Base/dftteventreport/DFTTEventHandler.h"
#include "Base/dftteventreport/DFTTEventLogInSQL.h"
#include "Base/dftteventreport/sql/DFTTEventLogDbTable.h"
#include "Base/eventreport/EventLogInSQL.h"
#include "Base/eventreport/sql/EventLogDbTable.h"
#include "FuzzSupport.h"
#include "ZelGeneral/datastorage/SQLite.h"

namespace {

using zel::datastorage::sqlite::SQLite;

constexpr std::int32_t kCapacity = 4;
constexpr std::int32_t kDfttEvents = 4;

struct RowInput {
    const std::uint8_t* at;
    const std::uint8_t* end;

    bool has(std::size_t count) const { return static_cast<std::size_t>(end - at) >= count; }
    std::uint8_t byte() { return has(1) ? *at++ : 0; }
    std::uint64_t bits()
    {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) {
            value |= static_cast<std::uint64_t>(byte()) << (8 * i);
        }
        return value;
    }
};

// The rows of the input inserted into the table, each value bound as its
// tag says; a row the table refuses (NULL in a NOT NULL column) is left out.
void insertRows(SQLite& db, const char* table, const std::vector<const char*>& columns, RowInput input)
{
    std::string sql = std::string("INSERT INTO ") + table + " (";
    std::string marks;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        sql += (i > 0 ? "," : "") + std::string(columns[i]);
        marks += i > 0 ? ",?" : "?";
    }
    sql += ") VALUES (" + marks + ")";
    sqlite3_stmt* statement = nullptr;
    if (db.prepare(sql, &statement) != 0 || statement == nullptr) {
        std::abort();
    }
    while (input.has(1)) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const int position = static_cast<int>(i + 1);
            switch (input.byte() % 4) {
            case 0:
                db.bindNull(statement, position);
                break;
            case 1:
                db.bindInt64(statement, position, static_cast<std::int64_t>(input.bits()));
                break;
            case 2: {
                std::string text;
                for (int n = input.byte(); n > 0 && input.has(1); --n) {
                    text += static_cast<char>(input.byte());
                }
                db.bindText(statement, position, text);
                break;
            }
            default: {
                const std::uint64_t raw = input.bits();
                double value = 0;
                std::memcpy(&value, &raw, sizeof value);
                db.bindDouble(statement, position, value);
                break;
            }
            }
        }
        db.step(statement);
        db.reset(statement);
    }
    db.finalize(statement);
}

// The range, walked forwards from its start as the log processes walk it.
template <typename Holds>
void walks(bool known, std::int32_t count, std::int32_t start, bool reverse, std::int32_t held, Holds holds)
{
    if (!known) {
        return;
    }
    if (count < 0 || count > held) {
        std::abort();
    }
    for (std::int32_t i = 0; i < count && !reverse; ++i) {
        if (!holds(start + i)) {
            std::abort();
        }
    }
}

const std::int32_t kCounts[] = {0, 1, 5, -5, 1000, INT32_MAX, INT32_MIN};

void eventReport(SQLite& db, bool rows, const RowInput& input, std::int32_t adds)
{
    zel::eventreport::sql::EventLogDbTable table(&db);
    if (rows) {
        insertRows(db, "EventLogDbTable",
                   {"EntryId", "BoomNo", "EventId", "State", "DayStamp", "MSecStamp", "UseStringId", "StringId",
                    "StatusString"},
                   input);
    }
    zel::eventreport::EventLogInSQL store(table, kCapacity);
    zel::eventreport::EventEntry entry;
    for (int round = 0; round < 2; ++round) {
        if (store.getCount() < 0 || store.getCount() > kCapacity) {
            std::abort();
        }
        const std::int32_t next = store.getNextEntryId();
        for (std::int32_t type = -1; type <= 4; ++type) {
            for (std::int32_t count : kCounts) {
                for (std::int32_t from : {next - 3, next - 1, next, next / 2, INT32_MIN, INT32_MAX}) {
                    std::int32_t start = 0;
                    bool reverse = false;
                    std::int32_t asked = count;
                    const bool known = store.getRange(type, asked, from, start, reverse);
                    if (known != (type >= 0 && type <= 3)) {
                        std::abort();
                    }
                    walks(known, asked, start, reverse, store.getCount(),
                          [&](std::int32_t index) { return store.getEntry(entry, index); });
                }
            }
        }
        for (std::int32_t i = 0; i < adds; ++i) {
            store.add(entry);
        }
    }
    store.clear();
}

void dfttLog(SQLite& db, bool rows, const RowInput& input, std::int32_t adds)
{
    zel::dftteventreport::sql::DFTTEventLogDbTable table(&db);
    if (rows) {
        insertRows(db, "DFTTEventLogDbTable",
                   {"EntryId", "ParentModule", "ChildModule", "EventId", "State", "Counter", "FirstDayStamp",
                    "FirstMSecStamp", "LatestDayStamp", "LatestMSecStamp"},
                   input);
    }
    static SQLite systemDb(SQLite::kInMemoryPath, false, 0, false);
    static SQLite signalDb(SQLite::kInMemoryPath, false, 0, false);
    static zel::dftteventreport::sql::DFTTEventLogDbTable systemTable(&systemDb);
    static zel::dftteventreport::sql::DFTTEventLogDbTable signalTable(&signalDb);
    zel::dftteventreport::DFTTEventLogInSQL systemLog(systemTable, 0);
    zel::dftteventreport::DFTTEventLogInSQL moduleLog(table, 1);
    zel::dftteventreport::DFTTEventLogInSQL signalLog(signalTable, 2);
    zel::dftteventreport::DFTTEventHandler handler(systemLog, moduleLog, signalLog,
                                                   [] { return ZelDateTime(15000, 1000); });
    handler.enableLogging();
    zel::dftteventreport::DFTTEventEntry entry;
    for (int round = 0; round < 2; ++round) {
        const std::int32_t held = handler.getEntryCount();
        std::vector<std::int32_t> ids = {INT32_MIN, INT32_MAX, 0};
        for (std::int32_t i = 0; i < held && i < 8; ++i) {
            if (!handler.getEntry(entry, i)) {
                std::abort();
            }
            ids.push_back(entry.m_entryId);
        }
        for (std::int32_t type = -1; type <= 4; ++type) {
            for (std::int32_t count : kCounts) {
                for (std::int32_t id : ids) {
                    std::int32_t first = 0;
                    bool backwards = false;
                    std::int32_t asked = count;
                    const bool known = handler.getReadRange(type, asked, id, first, backwards);
                    walks(known, asked, first, backwards, held,
                          [&](std::int32_t index) { return handler.getEntry(entry, index); });
                }
            }
        }
        for (std::int32_t i = 0; i < adds; ++i) {
            handler.logModuleEvent(i % kDfttEvents, round, -10 - i % kDfttEvents);
        }
    }
    handler.clearLog();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    if (size == 0) {
        return 0;
    }
    const bool dftt = (data[0] & 1) != 0;
    const bool wholeFile = (data[0] & 2) != 0;
    const RowInput rows{data + 1, data + size};
    std::string path = SQLite::kInMemoryPath;
    if (wholeFile) {
        path = fuzz::writeScratchFile("logs/fuzz.db", data + 1, size - 1);
    }
    {
        SQLite db(path.c_str(), false, 0, false);
        // Rows are stored past the capacity; a file on the disk, whose
        // every write waits for the disk, is read and written once.
        if (dftt) {
            dfttLog(db, !wholeFile, rows, wholeFile ? 1 : 2 * kDfttEvents);
        } else {
            eventReport(db, !wholeFile, rows, wholeFile ? 1 : kCapacity + 1);
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(fuzz::scratchFolder() + "/logs", ignored);
    return 0;
}
