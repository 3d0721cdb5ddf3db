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

#include "Base/items/DbItemRow.h"

class IDataBaseTable;

class BaseDbTable {
public:
    static constexpr std::size_t kRowCount = 419;

    // Into the program's DataBaseTable.
    BaseDbTable();
    explicit BaseDbTable(IDataBaseTable& table);
};

const DbItemRow* getBaseDbRows(std::size_t& count);

#endif
