// The pipe loader's lever sources behind ILeverLeft and ILeverPair:
// LeverLeftAdaperOpPanel, the first lever of the operator panel's pair;
// LeverLeftAdaperRemotePanel, the first lever of a remote panel with the
// push buttons DK26 / DK27 as its third axis; LeverPairAdaperHetronicSmall,
// both levers of the small radio remote (the second with DK28 / DK29),
// the second lever read outside crane mode.
#ifndef DRILLCONTROL_PIPELOADERLEVERADAPTERS_H
#define DRILLCONTROL_PIPELOADERLEVERADAPTERS_H

#include "DrillControl/ILeverLeft.h"
#include "DrillControl/RemoteLeverPair.h"
#include "RigCommon/LeverData.h"

namespace rb::pipeloader {

class LeverLeftAdaperOpPanel : public ILeverLeft {
public:
    LeverLeftAdaperOpPanel();

    long getZDirection() const override { return m_pair.first().zDirection(); }
    bool read() override { return m_pair.read(); }
    double getY() const override { return m_pair.first().getY(); }
    double getX() const override { return m_pair.first().getX(); }
    bool isSingleAxis() const override { return isSingleAxisCode(leverPositionCode(getX(), getY())); }

private:
    LeverPair m_pair;
};

// The first lever of a remote panel behind Lever, the push buttons DK26 /
// DK27 its third axis. Made for ILeverLeft and ILeverPair only (the
// constructor, which names the buttons' items, is in the source file).
template <class Lever>
class RemotePanelFirstLever : public Lever {
public:
    long getZDirection() const override { return m_remote.getFirstLeverButtonDirection(); }
    bool read() override { return m_remote.update(); }
    double getY() const override { return m_remote.getFirstLeverY(); }
    double getX() const override { return m_remote.getFirstLeverX(); }
    bool isSingleAxis() const override { return isSingleAxisCode(leverPositionCode(getX(), getY())); }

protected:
    RemotePanelFirstLever();

    RemoteLeverPair m_remote;
};

class LeverLeftAdaperRemotePanel : public RemotePanelFirstLever<ILeverLeft> {};

class LeverPairAdaperHetronicSmall : public RemotePanelFirstLever<ILeverPair> {
public:
    LeverPairAdaperHetronicSmall();

    double getRightX() override { return m_remote.getSecondLeverX(false); }
    double getRightY() override { return m_remote.getSecondLeverY(false); }
    bool isRightSingleAxis() override { return isSingleAxisCode(leverPositionCode(getRightX(), getRightY())); }
};

} // namespace rb::pipeloader

#endif
