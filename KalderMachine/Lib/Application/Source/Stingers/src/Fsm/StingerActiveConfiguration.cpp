/*
 * Keeps one level's active selection in step with its four enable datapoints by moving stingers
 * between an active and a passive group. A datapoint change arrives through the watch, is judged
 * in onActiveEnabledChanged, and is either carried out or written back as the last accepted value.
 * Changes are accepted only while the level is changeable, and the partner level limits what may
 * be switched off.
 */
#include "Stingers/Fsm/StingerActiveConfiguration.h"

namespace kalder::stinger {

StingerActiveConfiguration::StingerActiveConfiguration(
    IStingerGroupHandler* activeGroup, IStingerGroupHandler* passiveGroup, zel::datapoint::BoolDatapoint* frontLeftEnabled,
    zel::datapoint::BoolDatapoint* frontRightEnabled, zel::datapoint::BoolDatapoint* rearLeftEnabled,
    zel::datapoint::BoolDatapoint* rearRightEnabled, zel::datapoint::BoolDatapoint* changeableOutput,
    zel::datapoint::BoolDatapoint* loadingParameters)
    : m_pActiveGroup(activeGroup),
      m_pPassiveGroup(passiveGroup),
      m_pEnabled{frontLeftEnabled, frontRightEnabled, rearLeftEnabled, rearRightEnabled},
      m_pChangeable(changeableOutput),
      m_pLoadingParameters(loadingParameters)
{
    for (int i = 0; i < 4; ++i) {
        m_watch.follow(*m_pEnabled[i], [this, i] { onActiveEnabledChanged(i, m_pEnabled[i]->get()); });
    }
    m_watch.follow(*m_pLoadingParameters, [this] {
        if (!m_pLoadingParameters->get()) {
            apply();
        }
    });
}

StingerActiveConfiguration::~StingerActiveConfiguration() = default;

void StingerActiveConfiguration::forceAllActive(bool on)
{
    for (int i = 0; i < 4; ++i) {
        if (on) {
            // Only corners that were off are remembered, so ending the force does not switch off
            // one that was already on.
            if (!m_pEnabled[i]->get()) {
                m_forced[i] = true;
                m_pEnabled[i]->set(true);
            }
        } else if (m_forced[i]) {
            m_forced[i] = false;
            m_pEnabled[i]->set(false);
        }
    }
}

void StingerActiveConfiguration::setChangeable(bool changeable)
{
    m_changeable = changeable;
    m_pChangeable->set(changeable);
}

// At least two other corners must be active on both levels. With all four on both, switching off
// corner 0 finds 3 held and is allowed; corner 1 then finds 2 held in a group of 3 and is allowed;
// a group of 2 refuses.
bool StingerActiveConfiguration::canDeactivate(int index)
{
    // Without a partner no corner counts as held on the other level.
    const bool partner[4] = {m_pPartner != nullptr && m_pPartner->isFrontLeftActive(),
                             m_pPartner != nullptr && m_pPartner->isFrontRightActive(),
                             m_pPartner != nullptr && m_pPartner->isRearLeftActive(),
                             m_pPartner != nullptr && m_pPartner->isRearRightActive()};
    int held = 0;
    for (int i = 0; i < 4; ++i) {
        if (i != index && m_active[i] && partner[i]) {
            ++held;
        }
    }
    return m_pActiveGroup->getStingerCount() > 2 && held >= 2;
}

void StingerActiveConfiguration::move(int index, bool on)
{
    IStingerGroupHandler* const from = on ? m_pPassiveGroup : m_pActiveGroup;
    IStingerGroupHandler* const to = on ? m_pActiveGroup : m_pPassiveGroup;
    // A repeated value finds no stinger to move.
    if (from->hasStinger(index)) {
        to->addStinger(from->removeStinger(index));
    }
}

void StingerActiveConfiguration::onActiveEnabledChanged(int index, bool on)
{
    if ((on || canDeactivate(index)) && m_changeable) {
        move(index, on);
        m_active[index] = on;
        m_taken[index] = true;
    } else if (m_taken[index]) {
        // Until a first change is accepted there is no value to restore, so a refused one is left
        // standing.
        m_pEnabled[index]->set(m_active[index]);
    }
}

void StingerActiveConfiguration::apply()
{
    for (int i = 0; i < 4; ++i) {
        onActiveEnabledChanged(i, m_pEnabled[i]->get());
    }
}

void StingerActiveConfiguration::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::stinger
