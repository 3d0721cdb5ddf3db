// The jog input: the operator's jog gesture on one lever, reduced to a jog
// command, a signed feed current and a few lever facts.
//
// Position filter: without feed the row is forced to 2 (feed centred),
// then without rotation the column to 1 (rotation centred).
//
// Jog command from the filtered position p and the Z direction z (0 when
// Z is disabled):
//
//     trigger mode, z 0:  p 6 -> 3, 8 -> 6, 1 or 4 -> 11, 10 or 13 -> 12,
//                         otherwise 1 (also for any z != 0)
//     z 0:   7 -> 0, 6 -> 2, 8 -> 5, 0 3 9 12 -> 4, 2 5 11 14 -> 7,
//            1 4 10 -> 8, 13 -> 13 (full backward: fast traverse)
//     z != 0: 6 -> 19 (z +1) or 18 (z -1), 0 3 9 12 -> 15, 2 5 11 14 -> 16,
//            1 4 10 13 -> 17, 7 -> 20, 8 -> 21
//
// Jog current (JogInputOpPanelLeverForwardTowardsRock): 0 without feed;
// otherwise the lever's scaled feed between the fast-traverse minimum and
// maximum currents of the direction, negated when the drill direction item
// (DBI_KM_DRILL_DIRECTION_UPWARDS) is set and DBI_SW_FEED_DIRECTION is 1.
#ifndef MAINDRILLFSM_JOGINPUT_H
#define MAINDRILLFSM_JOGINPUT_H

#include <cstdint>

#include "MainDrillFSM/IFastTraverseCurrent.h"
#include "MainDrillFSM/FeedDirection.h"
#include "MainDrillFSM/RBLever.h"

namespace rb::drillfsm {

class IJogInputPanel {
public:
    virtual ~IJogInputPanel() = default;
    virtual int getJogCommand() = 0;
    // 10 for the lever's rows 0 and 1 (forward), 9 for rows 3 and 4, else 0.
    virtual int getLeverFeedDirection() = 0;
    virtual double getRotationValue() = 0;
    virtual int getRotationCommand(int min, int max) = 0;
    virtual int getJogCurrent() = 0;
    virtual bool isNeutral() = 0;
    virtual bool update() = 0;
    virtual bool isValid() = 0;
    virtual void setEnabled(bool feed, bool rotation, bool z) = 0;
    virtual void setTriggerMode(bool on) = 0;
};

// A jog panel that is neutral and valid and commands nothing: the jog input
// while no operator panel gives one.
class JogInputIdle : public IJogInputPanel {
public:
    int getJogCommand() override { return 0; }
    int getLeverFeedDirection() override { return 0; }
    double getRotationValue() override { return 0.0; }
    int getRotationCommand(int, int) override { return 0; }
    int getJogCurrent() override { return 0; }
    bool isNeutral() override { return true; }
    bool update() override { return true; }
    bool isValid() override { return true; }
    void setEnabled(bool, bool, bool) override {}
    void setTriggerMode(bool) override {}
};

class JogInputCommon {
public:
    // A null settings object throws AssertNotNullFailure.
    explicit JogInputCommon(const rb::drillControl::IFastTraverseCurrent* fastTraverseCurrent);
    virtual ~JogInputCommon() = default;

    virtual int filterPosition(int position, bool feedEnabled, bool rotationEnabled);
    long getMinCurrent(bool upward) const;
    long getMaxCurrent(bool upward) const;

private:
    const rb::drillControl::IFastTraverseCurrent* m_pFastTraverseCurrent;
};

class JogInputOpPanel : public IJogInputPanel, public JogInputCommon {
public:
    // Nothing is owned; a null lever throws AssertNotNullFailure.
    JogInputOpPanel(RBLever* lever, const rb::drillControl::IFastTraverseCurrent* fastTraverseCurrent);
    JogInputOpPanel(const JogInputOpPanel&) = delete;
    JogInputOpPanel& operator=(const JogInputOpPanel&) = delete;

    int getJogCommand() override;
    int getLeverFeedDirection() override;
    double getRotationValue() override;
    int getRotationCommand(int min, int max) override;
    int getJogCurrent() override;
    bool isNeutral() override { return m_pRbLever->isNeutral(); }
    bool update() override { return m_pRbLever->update(); }
    bool isValid() override { return m_pRbLever->isValid(); }
    void setEnabled(bool feed, bool rotation, bool z) override;
    void setTriggerMode(bool on) override { m_triggerMode = on; }

    bool isFeedEnabled() const { return m_feedEnabled; }
    bool isRotationEnabled() const { return m_rotationEnabled; }
    bool isZEnabled() const { return m_zEnabled; }
    bool isTriggerMode() const { return m_triggerMode; }

protected:
    RBLever& lever() const { return *m_pRbLever; }

private:
    RBLever* m_pRbLever;
    bool m_feedEnabled = true;
    bool m_rotationEnabled = true;
    bool m_zEnabled = true;
    bool m_triggerMode = false;
};

class JogInputOpPanelLeverForwardTowardsRock : public JogInputOpPanel {
public:
    // upwardsItemId: the bool item that says the drill direction is upwards.
    JogInputOpPanelLeverForwardTowardsRock(RBLever* lever,
                                           const rb::drillControl::IFastTraverseCurrent* fastTraverseCurrent,
                                           std::int32_t upwardsItemId);

    int getJogCurrent() override;

private:
    std::int32_t m_upwardsItemId;
    rb::drillControl::FeedDirection m_feedDirection;
};

} // namespace rb::drillfsm

#endif
