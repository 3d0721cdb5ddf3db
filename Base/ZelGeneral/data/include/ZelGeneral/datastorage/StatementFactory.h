// The statement factory in use by the program's tables: the one installed,
// else the process-wide SQLite factory, which the first request installs.
#ifndef ZELGENERAL_DATASTORAGE_STATEMENTFACTORY_H
#define ZELGENERAL_DATASTORAGE_STATEMENTFACTORY_H

#include "ZelGeneral/datastorage/ISQLStmtFactory.h"

namespace zel::datastorage {

// The factory in use; never null.
ISQLStmtFactory& getStatementFactory();
// Installs the factory the tables made from now on use (not owned: it must
// live as long as they do).
void installStatementFactory(ISQLStmtFactory& factory);

} // namespace zel::datastorage

#endif
