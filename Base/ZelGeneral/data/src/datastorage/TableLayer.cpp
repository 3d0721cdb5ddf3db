#include "ZelGeneral/datastorage/DbRecord.h"
#include "ZelGeneral/datastorage/SelectPolicy.h"

namespace zel::datastorage {

IDbRecord::~IDbRecord() = default;
ISelectPolicy::~ISelectPolicy() = default;

} // namespace zel::datastorage
