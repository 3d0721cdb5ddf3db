// IPositionData: the base of a machine's position data. Once per sync
// cycle update reads the sensors (readPositions of the machine), checks
// them, keeps them as the current positions, derives the link speeds as the
// mean over a window of N cycles (N = 300 / cycle time in ms for 1 to 299
// ms, else 6) and the cylinder positions and speeds through the geometry,
// and writes the positions to DBI_MOVE_LINK_POSITIONS.
//
// Position status of a sample: 0 sensors not valid, 1 position check
// failed, 2 valid, 3 valid without check for this one cycle. The check
// passes everything during the first 10 s; then each link that does not
// skip the check must lie strictly inside its limits with tolerance and,
// after a valid cycle, move no faster than 4 x its maximum velocity. A
// speed failure is forgiven while parameters load or after an input
// calibration change (which item is then written false). A cycle time of
// 0 gives a window of 0 s: the speeds are 0 and the check tests no speed.
//
// The health counter is 2 while healthy, 0 after a failed test that
// follows a valid cycle, and one lower after every failed cycle; its value
// after the decrement chooses the reports (EVENT_POS_DATA_STATUS_WARN at 0
// for invalid sensors, EVENT_POS_DATA_STATUS_ERR at -1; for a failed check
// EVENT_POS_DATA_RELIABILITY_ERR at -1). A valid cycle clears what stands.
#ifndef POS_IPOSITIONDATA_H
#define POS_IPOSITIONDATA_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class DbParamOrder;
class IGeometryTransformations;
class PosLinkData;
class PosParameterInterface;
struct PosDeveloperCommandItems;
struct PosEventIds;
struct PosPositionItems;

struct PositionStorage {
    ZelVector<double> positions;
    std::int32_t status = 0;
};

class IPositionData {
public:
    static constexpr std::int32_t kSensorsNotValid = 0;
    static constexpr std::int32_t kCheckFailed = 1;
    static constexpr std::int32_t kValid = 2;
    static constexpr std::int32_t kValidUnchecked = 3;
    static constexpr std::int32_t kStartUpMs = 10000;

    // Neither the links, the geometry nor the parameters are owned; params
    // may be null. A null tick source is the system's tick count.
    IPositionData(const ZelVector<PosLinkData*>& links, long cylinderCount, std::int32_t cycleTimeMs,
                  IGeometryTransformations* geometry, const PosParameterInterface* params,
                  ZelStopWatch::TickSource ticks = nullptr);
    virtual ~IPositionData();
    IPositionData(const IPositionData&) = delete;
    IPositionData& operator=(const IPositionData&) = delete;

    virtual void onLinkCheckFailed(int link, bool inRange, bool speedOk);
    virtual bool isPositionDataValid();
    // 111 calls onPositionDataError.
    virtual int handleDeveloperCommand(long command);
    virtual void onPositionDataError();
    virtual bool handleOrder(const DbParamOrder& order);
    virtual void reset();
    virtual bool isHealthy() { return m_health >= 0; }
    virtual void readPositions() = 0;

    void update();
    void getPositions(ZelVector<double>& out) const;
    void getCylinderSpeeds(ZelVector<double>& out) const;
    double getPosition(short i) const { return m_currentPositions[i]; }
    double getSpeed(short i) const { return m_linkSpeeds[i]; }
    double getCylinderSpeed(short i) const { return m_cylinderSpeeds[i]; }
    double getCylinderPosition(short i) const { return m_cylinderPositions[i]; }

    // Between updates the status is that of the oldest sample of the
    // window; the checked status is that of the newest.
    std::int32_t getPositionStatus() const { return m_status; }
    std::int32_t getCheckedStatus() const { return m_checkedStatus; }
    std::int32_t getHealthCounter() const { return m_health; }
    long getHistoryLength() const { return m_windowSamples; }
    double getWindowSeconds() const { return m_windowSeconds; }
    long getLinkCount() const { return m_linkCount; }

protected:
    ZelVector<double>& rawPositions() { return m_rawPositions; }
    void setPositionStatus(std::int32_t status) { m_status = status; }
    DataBaseAccess& database() { return m_db; }
    const PosParameterInterface* params() const { return m_params; }

private:
    bool checkPositions();
    void reportPositionStatus();
    void computeSpeeds();
    void report(std::int32_t eventId, bool state);
    void reportStatusErr();

    std::int32_t m_status = kSensorsNotValid;
    std::int32_t m_previousStatus = kSensorsNotValid;
    std::int32_t m_checkedStatus = kSensorsNotValid;
    std::int32_t m_health = 2;
    bool m_reliabilityRaised = false;
    ZelVector<double> m_rawPositions;
    ZelVector<double> m_currentPositions;
    ZelVector<double> m_linkSpeeds;
    ZelVector<double> m_cylinderPositions;
    ZelVector<double> m_cylinderSpeeds;
    ZelList<PositionStorage> m_history;
    long m_windowSamples;
    double m_windowSeconds;
    double m_cycleSeconds;
    double m_speedCheckFactor = 4.0;
    ZelStopWatch m_startUp;
    ZelVector<PosLinkData*> m_links;
    long m_linkCount;
    IGeometryTransformations* m_geometry;
    const PosParameterInterface* m_params;
    const PosPositionItems* m_positionItems;
    const PosDeveloperCommandItems* m_developerItems;
    const PosEventIds* m_events;
    std::int32_t m_linkPositionsItem;
    DataBaseAccess m_db;
};

#endif
