/*
 * Drives two solenoid outputs that may not be on together and couples them to one user's request
 * on the auxiliary valve. drive() checks emergency stop, forced output, auxiliary system and the
 * other solenoid, in that order, before it touches an output.
 */
#include "Misc/AuxValveSolenoidPair.h"

namespace kalder::misc {

AuxValveSolenoidPair::AuxValveSolenoidPair(IAuxValve* auxValve, long valveUser, zel::datapoint::BoolDatapoint* first,
                                           zel::datapoint::BoolDatapoint* second,
                                           zel::datapoint::BoolDatapoint* forcedOutputInput,
                                           zel::datapoint::BoolDatapoint* emergencyStopInput)
    : m_pAuxValve(auxValve),
      m_valveUser(valveUser),
      m_pOutputs{first, second},
      m_pForcedOutputInput(forcedOutputInput),
      m_pEmergencyStopInput(emergencyStopInput)
{
    m_watch.copy(*m_pForcedOutputInput, m_forcedOutput);
    m_watch.follow(*m_pEmergencyStopInput, [this] {
        m_emergencyStop = m_pEmergencyStopInput->get();
        if (m_emergencyStop) {
            off(kFirst);
            off(kSecond);
        }
    });
}

AuxValveSolenoidPair::~AuxValveSolenoidPair() = default;

// Leaves the request on the auxiliary valve as it is.
void AuxValveSolenoidPair::off(Solenoid solenoid)
{
    m_pOutputs[solenoid]->set(false);
    m_on[solenoid] = false;
}

void AuxValveSolenoidPair::auxStopped(Solenoid firstOff)
{
    m_auxStarted = false;
    off(firstOff);
    off(firstOff == kFirst ? kSecond : kFirst);
}

void AuxValveSolenoidPair::drive(Solenoid solenoid, bool on)
{
    if (m_emergencyStop) {
        off(solenoid);
        return;
    }
    // Checked after the emergency stop, which therefore wins; otherwise a forced output is left
    // alone.
    if (m_forcedOutput) {
        return;
    }
    if (!m_auxStarted) {
        off(solenoid);
        return;
    }
    // 1 - solenoid is the other index. With the first on, even drive(kSecond, false) stops here,
    // which keeps it from releasing the valve request that the first still needs.
    if (m_on[1 - solenoid]) {
        return;
    }
    m_pOutputs[solenoid]->set(on);
    m_on[solenoid] = on;
    if (on) {
        m_pAuxValve->request(m_valveUser);
    } else {
        m_pAuxValve->release(m_valveUser);
    }
}

void AuxValveSolenoidPair::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::misc
