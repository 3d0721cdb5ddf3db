// BaseDbTable: the 419 database items that every program built on the base
// system has (operator allocations, machine unit panel data, module status
// words, polling switches, performance figures, start-up state, log-group
// switches, network and login settings, software versions, operator panel
// LEDs, levers and buttons, supply voltage supervision, hardware module
// information, database load flags). The rows are data
// (data/BaseDbTable.csv, generated into C++ at build time); constructing the
// builder adds them to the item table in table order. It keeps no state.
#ifndef BASE_ITEMS_BASEDBTABLE_H
#define BASE_ITEMS_BASEDBTABLE_H

#include <cstddef>
#include <cstdint>

#include "Base/items/DbItemRow.h"

class IDataBaseTable;

class BaseDbTable {
public:
    static constexpr std::size_t kRowCount = 419;

    // The items that functions beyond their writer name. The operator
    // (0..7, -2 free) holding each boom unit's main allocation and its
    // options 1 and 2, written by the operator control:
    static constexpr std::int32_t DBI_ALLOC_BY_OP_NO = -29;
    static constexpr std::int32_t DBI_OPT_1_ALLOC_BY_OP_NO = -30;
    static constexpr std::int32_t DBI_OPT_2_ALLOC_BY_OP_NO = -31;
    // The machine unit's status word and its panel layout id.
    static constexpr std::int32_t DBI_MU_STATUS_STATUS = -36;
    static constexpr std::int32_t DBI_MU_STATUS_LAYOUT_ID = -37;
    // True while the database process loads a parameter file.
    static constexpr std::int32_t DBI_DB_LOADING_PARAMETERS = -88;
    // Each module's code revision (element: module number).
    static constexpr std::int32_t DB_CODE_REVISION = -306;

    // Into the program's DataBaseTable.
    BaseDbTable();
    explicit BaseDbTable(IDataBaseTable& table);
};

const DbItemRow* getBaseDbRows(std::size_t& count);

#endif
