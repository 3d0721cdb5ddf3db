// kalder::misc::AuxValveSolenoidPair: two solenoids on the shared auxiliary
// valve that exclude each other, as the derrick's plunge lock and tilt
// support drive them. drive switches one on or off: off under the
// emergency stop and while the auxiliary system does not run, left alone
// while the positioning service function forces outputs, ignored (also a
// switching off) while the other one is on; otherwise switching on holds
// the valve as the owner's user and switching off releases it. The
// emergency stop switches both off, the first one first. The forced-output
// and emergency-stop items are subscribed for the pair's whole life.
#ifndef MISC_AUXVALVESOLENOIDPAIR_H
#define MISC_AUXVALVESOLENOIDPAIR_H

#include "Gearbox/IAuxValve.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::misc {

class AuxValveSolenoidPair : public zel::datapoint::IDatapointSubscriber {
public:
    enum Solenoid { kFirst = 0, kSecond = 1 };

    // Nothing is owned.
    AuxValveSolenoidPair(IAuxValve* auxValve, long valveUser, zel::datapoint::BoolDatapoint* first,
                         zel::datapoint::BoolDatapoint* second, zel::datapoint::BoolDatapoint* forcedOutputInput,
                         zel::datapoint::BoolDatapoint* emergencyStopInput);
    ~AuxValveSolenoidPair() override;
    AuxValveSolenoidPair(const AuxValveSolenoidPair&) = delete;
    AuxValveSolenoidPair& operator=(const AuxValveSolenoidPair&) = delete;

    void drive(Solenoid solenoid, bool on);
    // The output off at once, the valve left as it is.
    void off(Solenoid solenoid);
    void setAuxStarted(bool started) { m_auxStarted = started; }
    // The auxiliary system stopped: both outputs off at once, the one given
    // first, the valve left as it is.
    void auxStopped(Solenoid firstOff);

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    IAuxValve* m_pAuxValve;
    long m_valveUser;
    zel::datapoint::BoolDatapoint* m_pOutputs[2];
    bool m_on[2] = {false, false};
    zel::datapoint::BoolDatapoint* m_pForcedOutputInput;
    zel::datapoint::BoolDatapoint* m_pEmergencyStopInput;
    bool m_forcedOutput = false;
    bool m_emergencyStop = false;
    bool m_auxStarted = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::misc

#endif
