/*
 * Passes a down command on only while a permission holds, and takes back one that is held without
 * it. setMuckChuteDown() notes the request, refused or not, and a cyclic checkInterlock()
 * withdraws it. Both ask isDownPermitted(), which combines two datapoint copies with the wrench
 * control's current answer about the upper wrench.
 */
#include "Wrenches/KMMuckChuteOutputs.h"

#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/AssertionFailure.h"

namespace kalder::misc {

KMMuckChuteOutputs::KMMuckChuteOutputs(IMuckChuteOutputs* outputs, rb::IEventReport* eventReport,
                                       kalder::wrenches::WrenchControl* wrenchControl,
                                       zel::datapoint::BoolDatapoint* chute60mmUp,
                                       zel::datapoint::BoolDatapoint* interlockDisabled)
    : m_pOutputs(outputs),
      m_pEventReport(eventReport),
      m_pWrenchControl(wrenchControl),
      m_pChute60mmUp(chute60mmUp),
      m_pInterlockDisabled(interlockDisabled)
{
    zel::assert::assertNotNull(m_pOutputs, "KMMuckChuteOutputs::m_pOutputs", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "KMMuckChuteOutputs::m_pEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pWrenchControl, "KMMuckChuteOutputs::m_pWrenchControl", __FILE__, __LINE__);
    m_watch.copy(*m_pChute60mmUp, m_chute60mmUp);
    m_watch.copy(*m_pInterlockDisabled, m_interlockDisabled);
}

KMMuckChuteOutputs::~KMMuckChuteOutputs() = default;

bool KMMuckChuteOutputs::isDownPermitted() const
{
    return m_chute60mmUp || m_interlockDisabled || m_pWrenchControl->isUpperWrenchClosed();
}

bool KMMuckChuteOutputs::setMuckChuteDown(bool on)
{
    // Noted before the permission is checked, so that a refused command still reaches
    // checkInterlock() and is reported there.
    m_downRequested = on;
    if (isDownPermitted()) {
        return m_pOutputs->setMuckChuteDown(on);
    }
    return false;
}

void KMMuckChuteOutputs::checkInterlock()
{
    if (!m_downRequested || isDownPermitted()) {
        return;
    }
    m_pOutputs->setMuckChuteDown(false);
    m_pEventReport->report(kalder::wrenches::kEvUpperWrenchInterlockedMuckChute,
                           zel::eventreport::EventReporting::reportingIdent());
    // Clearing the request keeps the report to one for each command: a key held for four cycles
    // reports in the first, and the other three return early.
    m_downRequested = false;
}

void KMMuckChuteOutputs::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::misc
