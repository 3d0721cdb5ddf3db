#include "Base/MainUnitStatus.h"

namespace {
constexpr std::int32_t kStatusItem = -36;
constexpr std::int32_t kLayoutIdItem = -37;
} // namespace

void MainUnitStatus::update(std::int32_t ownIndex, DataBaseAccess db)
{
    int error = 0;
    db.getDWord(DataBaseIdent(kStatusItem, 0, ownIndex), m_status, error);
    db.getWord(DataBaseIdent(kLayoutIdItem, 0, ownIndex), m_layoutId, error);
}
