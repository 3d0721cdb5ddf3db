/*
 * Reads a four-way lever and its button from database items. Each read first works out the array
 * element from the lever number and the selector item, so a changed selector takes effect at the
 * next read.
 */
#include "MainDrillFSM/DigitalLever.h"

#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

std::int32_t readDigitalLeverItem(std::int32_t itemId, std::int32_t element)
{
    DataBaseAccess db;
    bool ok = false;
    return db.getLong(DataBaseIdent(itemId, DataBaseIdent::kOwnUnitAtConstruction, element), ok);
}

} // namespace

DigitalLever::DigitalLever(std::int32_t leverNumber, std::int32_t xItemId, std::int32_t yItemId,
                           std::int32_t buttonItemId, std::int32_t selectorItemId)
    : m_leverNumber(leverNumber),
      m_xItemId(xItemId),
      m_yItemId(yItemId),
      m_buttonItemId(buttonItemId),
      m_selectorItemId(selectorItemId)
{
}

std::int32_t DigitalLever::element()
{
    const std::int32_t selector = readDigitalLeverItem(m_selectorItemId, 0);
    // Any other selector value keeps the set accepted last.
    if (selector == 0 || selector == 1) {
        m_set = selector;
    }
    // The sets lie two elements apart: lever 1 with selector 1 reads element 3.
    return m_leverNumber + 2 * m_set;
}

bool DigitalLever::isButtonPressed()
{
    return readDigitalLeverItem(m_buttonItemId, element()) > 0;
}

int DigitalLever::getPosition()
{
    const std::int32_t index = element();
    const std::int32_t x = readDigitalLeverItem(m_xItemId, index);
    const std::int32_t y = readDigitalLeverItem(m_yItemId, index);
    if (x == 0 && y == 1) {
        return 1;
    }
    if (x == 0 && y == 2) {
        return 2;
    }
    if (x == 1 && y == 0) {
        return 3;
    }
    if (x == 2 && y == 0) {
        return 4;
    }
    // Diagonals and unknown values, such as x 1 with y 1, give 0.
    return 0;
}
