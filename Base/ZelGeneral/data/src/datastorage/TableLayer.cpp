#include "ZelGeneral/datastorage/DbRecord.h"
#include "ZelGeneral/datastorage/SelectPolicy.h"

namespace zel {
namespace datastorage {

IDbRecord::~IDbRecord() = default;
ISelectPolicy::~ISelectPolicy() = default;

} // namespace datastorage
} // namespace zel
