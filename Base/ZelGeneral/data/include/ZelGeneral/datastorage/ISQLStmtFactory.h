// ISQLStmtFactory: makes the statements of a connection.
#ifndef ZELGENERAL_DATASTORAGE_ISQLSTMTFACTORY_H
#define ZELGENERAL_DATASTORAGE_ISQLSTMTFACTORY_H

#include <memory>
#include <string>

#include "ZelGeneral/datastorage/ISQL.h"
#include "ZelGeneral/datastorage/ISQLStmt.h"

namespace zel::datastorage {

class ISQLStmtFactory {
public:
    virtual ~ISQLStmtFactory();
    // A new statement of the SQL text, not prepared yet; the connection must
    // outlive it.
    virtual std::shared_ptr<ISQLStmt> create(ISQL& connection, const std::string& sql) = 0;
};

} // namespace zel::datastorage

#endif
