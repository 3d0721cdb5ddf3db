// DMainStateJogAutoTraverse: the automatic traverse of the drill string
// with rotation while the auto-traverse key is held. The first jog command
// picks the direction (2, 18, 19: direction 1; 5, 21: direction 2), which
// then stays; each cycle jogs the feed and watches the crosshead position,
// cut to the configured length accuracy: a length standing still for more
// than the maximum still time (cycles) stops the rotation, the next change
// starts it again (never stopped with activate once). A lost position is
// reported with the configured event and ends in pump on, as does the
// key's release.
#ifndef MAINDRILLFSM_DMAINSTATEJOGAUTOTRAVERSE_H
#define MAINDRILLFSM_DMAINSTATEJOGAUTOTRAVERSE_H

#include "MainDrillFSM/DrillingState.h"

class ICrossheadPos;
class IGeneralDrive;

namespace rb::drillControl {
class IFeedDirection;
} // namespace rb::drillControl

class DMainStateJogAutoTraverse : public DrillingState {
public:
    struct Options {
        bool feedInverted = false;
        bool rotationInverted = false;
        int lostLengthEvent = 346;
    };

    // None of the references is owned; a null drive throws
    // zel::assert::AssertNotNullFailure "DMainStateJogAutoTraverse::pDrive is NULL".
    DMainStateJogAutoTraverse(ManAutDrillFSM* drillFsm, IGeneralDrive* drive, const ICrossheadPos* crosshead,
                              const rb::drillControl::IFeedDirection* feedDirection, const Options& options);

    void onEntry() override;
    void onExit() override;
    void onCycle() override;
    void onKey(int keyCode, int keyState) override;

private:
    double cutLength(double position) const;
    void traverseStep();

    IGeneralDrive* m_pDrive;
    const ICrossheadPos* m_pCrosshead;
    const rb::drillControl::IFeedDirection* m_pFeedDirection;
    Options m_options;
    int m_direction = 0;
    int m_jogCurrent = 0;
    int m_rotationSpeed = 0;
    double m_traverseTorque = 0.0;
    int m_lengthAccuracy = 1;
    int m_maxStillTime = 0;
    bool m_activateOnce = false;
    int m_stillCounter = 0;
    double m_lastLength = 0.0;
};

#endif
