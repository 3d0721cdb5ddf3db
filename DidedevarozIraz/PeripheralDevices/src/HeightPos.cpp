/*
 * Combines the crosshead position with an optional chuck position into a height and stores it in a
 * datapoint. The factory chooses between a HeightPos with or without a chuck sensor and a dummy
 * for a rig without a length sensor. HeightPos keeps plain pointers to its sensors and asks them
 * anew on each call, so they must outlive it. The direction item decides whether the chuck
 * position is added or subtracted.
 */
#include "PeripheralDevices/HeightPos.h"

#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"

namespace {

constexpr const char* kHeightPosSource = "HeightPos";
constexpr const char* kHeightPosStorerSource = "HeightPosStorer";

} // namespace

HeightPos::HeightPos(const ICrossheadPos* lengthSensor, bool useDirectionItem,
                     zel::datapoint::LongDatapoint& direction)
    : m_pLenghtSensor(lengthSensor),
      m_pChuckSensor(nullptr),
      m_useDirectionItem(useDirectionItem),
      m_direction(direction),
      m_withChuckSensor(false)
{
    zel::assert::assertNotNull(m_pLenghtSensor, "HeightPos::m_pLenghtSensor", kHeightPosSource, 32);
    followDirection();
}

HeightPos::HeightPos(const ICrossheadPos* lengthSensor, const IChuckSensor* chuckSensor, bool useDirectionItem,
                     zel::datapoint::LongDatapoint& direction)
    : m_pLenghtSensor(lengthSensor),
      m_pChuckSensor(chuckSensor),
      m_useDirectionItem(useDirectionItem),
      m_direction(direction),
      m_withChuckSensor(true)
{
    zel::assert::assertNotNull(m_pLenghtSensor, "HeightPos::m_pLenghtSensor", kHeightPosSource, 54);
    zel::assert::assertNotNull(m_pChuckSensor, "HeightPos::m_pChuckSensor", kHeightPosSource, 55);
    followDirection();
}

void HeightPos::followDirection()
{
    if (m_useDirectionItem) {
        // The item is read once here so that the sign fits before its first change. The value 1
        // adds the chuck position, other values subtract it. Without the direction flag the sign
        // keeps its initial setting.
        m_addChuckPosition = m_direction.get() == 1;
        m_followed.follow(m_direction);
    }
}

void HeightPos::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (m_useDirectionItem && &datapoint == &m_direction) {
        m_addChuckPosition = m_direction.get() == 1;
    }
}

bool HeightPos::isOk() const
{
    if (!m_withChuckSensor) {
        return m_pLenghtSensor->isOk();
    }
    // The length sensor is not asked when the chuck sensor has already failed, so a CrossheadPos
    // behind it reports no condition in that call.
    return m_pChuckSensor->isOk() && m_pLenghtSensor->isOk();
}

double HeightPos::getHeight() const
{
    // A failed length sensor gives 0.0, which looks like a real height of zero; isOk() tells the
    // two apart.
    if (!m_pLenghtSensor->isOk()) {
        return 0.0;
    }
    const double position = m_pLenghtSensor->getPosition();
    if (!m_withChuckSensor) {
        return position;
    }
    // A failed chuck sensor counts as 0, so a height is still returned although isOk() is false.
    // With position 5000 and chuck 120 the result is 5120 when adding, 4880 when subtracting and
    // 5000 when the chuck sensor fails.
    const double chuck = m_pChuckSensor->isOk() ? m_pChuckSensor->getPosition() : 0.0;
    return m_addChuckPosition ? position + chuck : position - chuck;
}

bool DummyHeightPos::isOk() const
{
    DebugInfo::reportAssert(kHeightPosSource, 143);
    return false;
}

double DummyHeightPos::getHeight() const
{
    DebugInfo::reportAssert(kHeightPosSource, 149);
    return 0.0;
}

HeightPosStorer::HeightPosStorer(const IHeightPos* heightPos, zel::datapoint::FloatDatapoint& height)
    : m_pHeightPos(heightPos), m_height(height)
{
    zel::assert::assertNotNull(m_pHeightPos, "HeightPosStorer::m_pHeightPos", kHeightPosStorerSource, 23);
}

void HeightPosStorer::store()
{
    // The height is written without a look at isOk(), so the datapoint gets 0 while the length
    // sensor fails.
    m_height.set(static_cast<float>(m_pHeightPos->getHeight()));
}

HeightPosFactory::HeightPosFactory(bool hasLengthSensor, bool hasChuckSensor, bool useDirectionItem,
                                   const ICrossheadPos* lengthSensor, const IChuckSensor* chuckSensor,
                                   zel::datapoint::IDatapointServer& server)
{
    // The chuck sensor is left unused in this case, and the direction item is not requested from
    // the server.
    if (!hasLengthSensor) {
        m_heightPos = std::make_unique<DummyHeightPos>();
        return;
    }
    zel::datapoint::LongDatapoint& direction = server.getLongDatapoint(
        zel::datapoint::DbDatapointConfig(DataBaseIdent::own(DBI_SW_ROTATION)));
    if (hasChuckSensor) {
        m_heightPos = std::make_unique<HeightPos>(lengthSensor, chuckSensor, useDirectionItem, direction);
    } else {
        m_heightPos = std::make_unique<HeightPos>(lengthSensor, useDirectionItem, direction);
    }
}
