/*
 * Byte messages pass through two database vectors, one for each direction, with the length in
 * element 0 and the bytes from element 1 on. setData fills the receive vector and notifies the
 * observers, while getData copies out the message found in the send vector. One mutex guards the
 * local copies of both vectors.
 */
#include "HelvikBase/SimulatedSComItem.h"

#include <mutex>

#include "HelvikBase/DbIdFactory.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"

namespace {

const char kSimulatedSComItemSource[] = "HelvikBase/Source/SimulatedSComItem";
constexpr std::int32_t kCapacityCheck = 76;
constexpr std::int32_t kLengthCheck = 102;

// Each call takes a new id, so the two directions get separate entries. The elements are longs
// limited to 0 to 255, the range of one byte.
DataBaseIdent bufferItem()
{
    const std::int32_t id = DbIdFactory::instance()->nextId();
    DataBaseTable::instance()->addItem(DataBaseTableItem(id, "", DB_KIND_LONG, 1, 7, SimulatedSComItem::kElements,
                                                         0.0, 0.0, 255.0, 0, nullptr, -1));
    return DataBaseIdent::own(id);
}

} // namespace

SimulatedSComItem::SimulatedSComItem(const ItemDescriptor& descriptor)
    : SimulatedItem(descriptor),
      m_sendIdent(bufferItem()),
      m_sendBuffer(kElements),
      m_receiveIdent(bufferItem()),
      m_receiveBuffer(kElements),
      m_mutex("SimulatedSComItem")
{
}

void SimulatedSComItem::setData(const std::uint8_t* data, std::uint8_t length)
{
    // A refused message leaves the buffer and the database as they were, and no observer is told.
    if (data == nullptr || length < 1 || length > kMaxData) {
        DebugInfo::reportAssert(kSimulatedSComItemSource, kLengthCheck);
        return;
    }
    {
        std::lock_guard<ZelMutex> lock(m_mutex);
        // The bytes 5, 6, 7 are stored as 3, 5, 6, 7. Elements behind them keep what a longer
        // message left there, so a reader must go by element 0.
        m_receiveBuffer[0] = length;
        for (std::int32_t i = 0; i < length; ++i) {
            m_receiveBuffer[1 + i] = data[i];
        }
        DataBaseAccess().setLongVector(m_receiveIdent, m_receiveBuffer, false, false);
    }
    // The lock is released by now, so an observer may call getData from its notification.
    setChanged();
    notifyObservers();
}

std::uint8_t SimulatedSComItem::getData(std::uint8_t* out, std::uint8_t capacity)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    ZelVector<std::int32_t> sent(kElements);
    // If the read fails or gives another size, the vector taken over last is used again.
    if (DataBaseAccess().getLongVector(m_sendIdent, sent) && sent.getSize() == kElements) {
        m_sendBuffer = sent;
    }
    // The length comes from the database as a long, so its range is checked before it serves as a
    // count. A bad length gives 0 silently, whereas a null or too small out buffer is also
    // reported.
    const std::int32_t length = m_sendBuffer[0];
    if (length < 0 || length > kMaxData) {
        return 0;
    }
    if (out == nullptr || capacity < length) {
        DebugInfo::reportAssert(kSimulatedSComItemSource, kCapacityCheck);
        return 0;
    }
    for (std::int32_t i = 0; i < length; ++i) {
        out[i] = static_cast<std::uint8_t>(m_sendBuffer[1 + i]);
    }
    return static_cast<std::uint8_t>(length);
}
