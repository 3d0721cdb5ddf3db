/*
 * Defines the destructors of the ISQL and IDbFactory interfaces.
 */
#include "ZelGeneral/datastorage/ISQL.h"
#include "ZelGeneral/datastorage/IDbFactory.h"

namespace zel::datastorage {

ISQL::~ISQL() = default;
IDbFactory::~IDbFactory() = default;

} // namespace zel::datastorage
