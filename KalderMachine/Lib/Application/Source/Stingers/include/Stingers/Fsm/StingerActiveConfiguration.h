// kalder::stinger::StingerActiveConfiguration: turns a level's four
// persistent active-enabled items into group membership, moving each
// stinger between the level's active and passive group. A change is taken
// only while changeable; a deactivation only while the active group holds
// more than two stingers and at least two other corners stay active on
// both levels. A refused change writes the kept state back to its item,
// once the configuration has taken a state for that stinger: until then
// there is nothing kept, and the stored choice stays as it is.
// The end of parameter loading (DBI_DB_LOADING_PARAMETERS false) re-reads
// all four items.
#ifndef STINGERS_FSM_STINGERACTIVECONFIGURATION_H
#define STINGERS_FSM_STINGERACTIVECONFIGURATION_H

#include "Stingers/Fsm/IStingerActiveConfiguration.h"
#include "Stingers/IStingerGroupHandler.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::stinger {

class StingerActiveConfiguration : public IStingerActiveConfiguration, public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned.
    StingerActiveConfiguration(IStingerGroupHandler* activeGroup, IStingerGroupHandler* passiveGroup,
                               zel::datapoint::BoolDatapoint* frontLeftEnabled,
                               zel::datapoint::BoolDatapoint* frontRightEnabled,
                               zel::datapoint::BoolDatapoint* rearLeftEnabled,
                               zel::datapoint::BoolDatapoint* rearRightEnabled,
                               zel::datapoint::BoolDatapoint* changeableOutput,
                               zel::datapoint::BoolDatapoint* loadingParameters);
    ~StingerActiveConfiguration() override;
    StingerActiveConfiguration(const StingerActiveConfiguration&) = delete;
    StingerActiveConfiguration& operator=(const StingerActiveConfiguration&) = delete;

    void forceAllActive(bool on) override;
    void setChangeable(bool changeable) override;
    bool isFrontLeftActive() override { return m_active[0]; }
    bool isFrontRightActive() override { return m_active[1]; }
    bool isRearLeftActive() override { return m_active[2]; }
    bool isRearRightActive() override { return m_active[3]; }
    void setPartner(IStingerActiveConfiguration* partner) override { m_pPartner = partner; }
    void apply() override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool canDeactivate(int index);
    void move(int index, bool on);
    void onActiveEnabledChanged(int index, bool on);

    IStingerGroupHandler* m_pActiveGroup;
    IStingerGroupHandler* m_pPassiveGroup;
    zel::datapoint::BoolDatapoint* m_pEnabled[4];
    zel::datapoint::BoolDatapoint* m_pChangeable;
    zel::datapoint::BoolDatapoint* m_pLoadingParameters;
    IStingerActiveConfiguration* m_pPartner = nullptr;
    bool m_forced[4] = {false, false, false, false};
    bool m_active[4] = {false, false, false, false};
    // active[i] has been taken from the item.
    bool m_taken[4] = {false, false, false, false};
    bool m_changeable = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::stinger

#endif
