/*
 * Turns the on/off datapoints of single motors into Started and Stopped events for the rotation,
 * feed, lube and auxiliary systems. A datapoint change lands in one handler, which stores the new
 * motor value, derives the system states from the stored values and publishes an event for each
 * state that differs from before. Flags fixed at construction decide which datapoints are
 * followed. The constructor sends the present values through the same handler, so a motor that is
 * already on is announced before the constructor returns.
 */
#include "MotorControlFSM/MotorResources.h"

#include "QuorSystem/MotorControlEvents.h"
#include "ZelBasic/AssertionFailure.h"

namespace rb::motorcontrol {

// The motor and system flags start as false, so a first value of true counts as a change and a
// first value of false publishes nothing. Pointers that belong to an unused option are neither
// checked nor followed and may be null.
MotorResources::MotorResources(bool noSeparateFeedSystem, bool lubeSystemUsed, bool extraAuxMotorUsed,
                               zel::events::IEventService* eventService,
                               zel::datapoint::BoolDatapoint* rotationMotorOn,
                               zel::datapoint::BoolDatapoint* feedMotorOn, zel::datapoint::BoolDatapoint* lubeMotorOn,
                               zel::datapoint::BoolDatapoint* extraAuxMotorOn)
    : m_noSeparateFeedSystem(noSeparateFeedSystem), m_lubeSystemUsed(lubeSystemUsed),
      m_extraAuxMotorUsed(extraAuxMotorUsed), m_pEventService(eventService), m_dpRotationMotorOn(rotationMotorOn),
      m_dpFeedMotorOn(feedMotorOn), m_dpLubeMotorOn(lubeMotorOn), m_dpExtraAuxMotorOn(extraAuxMotorOn),
      m_rotationMotorOn(false), m_feedMotorOn(false), m_lubeMotorOn(false), m_extraAuxMotorOn(false),
      m_rotationSystemStarted(false), m_feedSystemStarted(false), m_auxilarySystemStarted(false),
      m_followed(this)
{
    zel::assert::assertNotNull(m_pEventService, "MotorResources::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_dpRotationMotorOn, "MotorResources::m_dpRotationMotorOn", __FILE__, __LINE__);
    subscribeTo(m_dpRotationMotorOn);
    if (m_lubeSystemUsed) {
        zel::assert::assertNotNull(m_dpLubeMotorOn, "MotorResources::m_dpLubeMotorOn", __FILE__, __LINE__);
        subscribeTo(m_dpLubeMotorOn);
    }
    if (!m_noSeparateFeedSystem) {
        zel::assert::assertNotNull(m_dpFeedMotorOn, "MotorResources::m_dpFeedMotorOn", __FILE__, __LINE__);
        subscribeTo(m_dpFeedMotorOn);
    }
    if (m_extraAuxMotorUsed) {
        zel::assert::assertNotNull(m_dpExtraAuxMotorOn, "MotorResources::m_dpExtraAuxMotorOn", __FILE__, __LINE__);
        subscribeTo(m_dpExtraAuxMotorOn);
    }
}

// The present value arrives as the first notification.
void MotorResources::subscribeTo(zel::datapoint::BoolDatapoint* datapoint)
{
    // The pointer is dereferenced here, so the caller has to assert it first.
    m_followed.follow(*datapoint);
    onDatapointChanged(*datapoint);
}

void MotorResources::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    // Saved before the update, because the events below come from comparing old and new states and
    // not from the datapoint that changed.
    const bool oldLube = m_lubeMotorOn;
    const bool oldRotation = m_rotationSystemStarted;
    const bool oldFeed = m_feedSystemStarted;
    const bool oldAux = m_auxilarySystemStarted;

    // The option flag is tested together with the address, so the motor value of an unused option
    // stays false.
    if (m_lubeSystemUsed && &datapoint == m_dpLubeMotorOn) {
        m_lubeMotorOn = m_dpLubeMotorOn->get();
    } else if (!m_noSeparateFeedSystem && &datapoint == m_dpFeedMotorOn) {
        m_feedMotorOn = m_dpFeedMotorOn->get();
    } else if (&datapoint == m_dpRotationMotorOn) {
        m_rotationMotorOn = m_dpRotationMotorOn->get();
    } else if (m_extraAuxMotorUsed && &datapoint == m_dpExtraAuxMotorOn) {
        m_extraAuxMotorOn = m_dpExtraAuxMotorOn->get();
    }

    m_rotationSystemStarted = m_rotationMotorOn;
    // Without a separate feed system the rotation motor stands for feed as well. Its switch-on
    // then publishes rotation, feed and auxiliary started, in that order.
    m_feedSystemStarted = m_noSeparateFeedSystem ? m_rotationMotorOn : m_feedMotorOn;
    // Either source is enough. With feed and the extra motor both on, switching feed off leaves
    // this true, so only the feed stop is published.
    m_auxilarySystemStarted = m_feedSystemStarted || m_extraAuxMotorOn;

    if (m_lubeMotorOn != oldLube) {
        m_pEventService->publish(m_lubeMotorOn ? boost::intrusive_ptr<zel::events::Event>(EvLubeSystemStarted::prototype())
                                               : boost::intrusive_ptr<zel::events::Event>(EvLubeSystemStopped::prototype()));
    }
    if (m_rotationSystemStarted != oldRotation) {
        m_pEventService->publish(m_rotationSystemStarted
                                     ? boost::intrusive_ptr<zel::events::Event>(EvRotationSystemStarted::prototype())
                                     : boost::intrusive_ptr<zel::events::Event>(EvRotationSystemStopped::prototype()));
    }
    if (m_feedSystemStarted != oldFeed) {
        m_pEventService->publish(m_feedSystemStarted
                                     ? boost::intrusive_ptr<zel::events::Event>(EvFeedSystemStarted::prototype())
                                     : boost::intrusive_ptr<zel::events::Event>(EvFeedSystemStopped::prototype()));
    }
    if (m_auxilarySystemStarted != oldAux) {
        m_pEventService->publish(m_auxilarySystemStarted
                                     ? boost::intrusive_ptr<zel::events::Event>(EvAuxilarySystemStarted::prototype())
                                     : boost::intrusive_ptr<zel::events::Event>(EvAuxilarySystemStopped::prototype()));
    }
}

} // namespace rb::motorcontrol
