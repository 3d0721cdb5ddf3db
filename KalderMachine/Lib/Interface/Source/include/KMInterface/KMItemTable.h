// KMItemTable: the Kalder machine's database items, 681 definitions with
// ids from 20041 to 20970: the raw values, calibration, scaled values and
// status of every I/O point (named DBI_INP_ or DBI_OUT_, a member letter R,
// K, L, V, I, OK or F and the signal), and the parameters and state values
// of the machine functions. The rows are data (data/KMItemTable.csv,
// generated into C++ at build time); constructing the builder adds them to
// the item table in table order and keeps nothing.
//
// Twelve items exist only with diesel engine type 2: the engine control
// module's display values 20926 to 20933 and the input DH_GEAR_ACTIVE
// (20898 to 20901). Without that engine the table holds 669 items.
//
// The database's signature covers every definition, so changing a row (an
// id, a kind, a limit or a default by a whole unit) clears the NV-RAM at
// the next start: the stored parameters would no longer fit.
#ifndef KMINTERFACE_KMITEMTABLE_H
#define KMINTERFACE_KMITEMTABLE_H

#include <cstddef>

#include "Base/items/DbItemRow.h"

class IDataBaseTable;

namespace kalder {
class IKMConfiguration;
}

struct KMItemRow {
    DbItemRow row;
    // Added only with diesel engine type 2.
    bool engineType2Only;
};

class KMItemTable {
public:
    static constexpr std::size_t kRowCount = 681;
    static constexpr std::size_t kEngineType2RowCount = 12;

    // Into the program's DataBaseTable.
    explicit KMItemTable(const kalder::IKMConfiguration& configuration);
    KMItemTable(const kalder::IKMConfiguration& configuration, IDataBaseTable& table);
};

// The generated rows in table order.
const KMItemRow* getKMItemRows(std::size_t& count);

#endif
