/*
 * Decides which lever axes may act and hands out the panel with these enables applied. Two block
 * datapoints switch everything off, and a gear change holds back rotation until the lever has been
 * neutral. The enables are worked out only when getJogInputPanel is called, so callers should
 * fetch the panel anew for each reading.
 */
#include "MainDrillFSM/JogInputManager.h"

#include "ZelBasic/AssertionFailure.h"

namespace rb::drillfsm {

JogInputManagerBaseClass::JogInputManagerBaseClass(zel::events::IEventService* eventService, bool subscribeBlocks,
                                                   bool followGearChanges, zel::datapoint::BoolDatapoint* blockA,
                                                   zel::datapoint::BoolDatapoint* blockB)
{
    zel::assert::assertNotNull(eventService, "JogInputManagerBaseClass::m_pEventService", __FILE__, __LINE__);
    // Blocks are followed only as a pair: if one datapoint is missing, neither is followed.
    if (subscribeBlocks && blockA != nullptr && blockB != nullptr) {
        m_followed.copy(*blockA, m_blockedByA);
        m_followed.copy(*blockB, m_blockedByB);
    }
    m_pGearEventHandler = std::make_unique<GearEventHandler>(*this);
    // The handler exists in either case but is entered with the event service only on request.
    if (followGearChanges) {
        m_gearEntry.enter(eventService, m_pGearEventHandler.get());
    }
}

void JogInputManagerBaseClass::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

void JogInputManagerBaseClass::onGearChangeEnded()
{
    m_gearChangeActive = false;
    // A lever still deflected when the gear change ends must not start rotation at once, so
    // rotation waits for neutral.
    if (!currentPanel().isNeutral()) {
        m_waitForNeutral = true;
    }
}

void JogInputManagerBaseClass::refreshEnables(JogInputOpPanel& panel)
{
    // Done before the enables are chosen, so a neutral lever gets rotation back in this same call,
    // and the wait also ends while a block is active.
    if (panel.isNeutral()) {
        m_waitForNeutral = false;
    }
    // Blocks come first: during a gear change with a block active, feed and z are off as well.
    if (m_blockedByA || m_blockedByB) {
        panel.setEnabled(false, false, false);
    } else if (m_gearChangeActive || m_waitForNeutral) {
        panel.setEnabled(true, false, true);
    } else {
        panel.setEnabled(true, true, true);
    }
}

JogInputManagerOnlyOpPanel::JogInputManagerOnlyOpPanel(zel::events::IEventService* eventService,
                                                       JogInputOpPanel* panel, bool subscribeBlocks,
                                                       bool followGearChanges, bool useTriggerMode,
                                                       zel::datapoint::BoolDatapoint* blockA,
                                                       zel::datapoint::BoolDatapoint* blockB,
                                                       zel::datapoint::BoolDatapoint* triggerMode)
    : JogInputManagerBaseClass(eventService, subscribeBlocks, followGearChanges, blockA, blockB),
      m_pJogInputOpPanel(panel),
      m_useTriggerMode(useTriggerMode && triggerMode != nullptr),
      m_pTriggerMode(triggerMode)
{
    // Checked before the trigger mode is followed, because its notification goes straight to the
    // panel.
    zel::assert::assertNotNull(m_pJogInputOpPanel, "JogInputManagerOnlyOpPanel::m_pJogInputOpPanel", __FILE__,
                               __LINE__);
    // True only with a datapoint present, so m_pTriggerMode can be used here and in
    // onDatapointChanged without a further null check.
    if (m_useTriggerMode) {
        m_followedTriggerMode.follow(*m_pTriggerMode);
    }
}

IJogInputPanel& JogInputManagerOnlyOpPanel::getJogInputPanel()
{
    refreshEnables(*m_pJogInputOpPanel);
    return *m_pJogInputOpPanel;
}

void JogInputManagerOnlyOpPanel::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (m_useTriggerMode && &datapoint == m_pTriggerMode) {
        m_pJogInputOpPanel->setTriggerMode(m_pTriggerMode->get());
        return;
    }
    JogInputManagerBaseClass::onDatapointChanged(datapoint);
}

} // namespace rb::drillfsm
