// DbCanLink: what the database takes from the CAN functions, which the
// program installs at start-up, before its first database
// (installFrameworkHooks of the CAN functions): the bus access of the
// configurations' frames (where none was set with
// Configuration::setCanAccess) and the maker of a stand-alone database's CAN
// service. Empty while none is installed; the database then reports a
// failed check "No CAN link installed" where it would have used it.
#ifndef ZELGENERAL_DATABASE_DBCANLINK_H
#define ZELGENERAL_DATABASE_DBCANLINK_H

#include <memory>

class ICanAccess;

namespace zel::can {
class ICanService;
} // namespace zel::can

struct DbCanLink {
    ICanAccess* bus;
    std::shared_ptr<zel::can::ICanService> (*makeService)(const char* name);
};

void installDbCanLink(const DbCanLink& link);
const DbCanLink& dbCanLink();
void reportNoDbCanLink(const char* file, int line);

#endif
