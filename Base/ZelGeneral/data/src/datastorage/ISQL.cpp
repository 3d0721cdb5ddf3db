#include "ZelGeneral/datastorage/ISQL.h"
#include "ZelGeneral/datastorage/IDbFactory.h"

namespace zel {
namespace datastorage {

ISQL::~ISQL() = default;
IDbFactory::~IDbFactory() = default;

} // namespace datastorage
} // namespace zel
