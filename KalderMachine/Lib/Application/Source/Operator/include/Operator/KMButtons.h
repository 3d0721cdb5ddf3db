// KMButtons: the operator keys that act on machine objects directly, from
// the KMKeyEvents that the operating-mode routing dispatches on the drill
// context's event service. Press is key state 0, release state 1 (for keys
// 56, 57, 82 and 84 any state but 0); each key's LED is numbered like it.
//
//     33      drive motor: on or starting -> report EV_ROTATION_ON_AT_STOP_DRIVE
//             while DBI_ROTATION_MOTOR_RUNNING, else rotation power off
//             and stop; off -> rotation power on and start (every state)
//     34      thrust motor: on or starting -> report EV_THRUST_ON_AT_STOP_MOTOR
//             while DBI_GUI_THRUST_ON, else stop; off -> start at once
//     37, 89  drill commands 1 and 7 (37 with its LED; 89 on press only)
//     46 47 50 51 52 53   the wrench flags, while drilling is not active
//     56, 57  rotation speed up / down, repeated every 333 ms while held
//     63      the horn;  72, 73  their LEDs only
//     76 .. 79  the muck chute and stinger outputs (LED only when accepted)
//     81, 83  the pipe counter up / down;  82, 84  the drill stop watch
//     86, 105 the wrench-open and clamp interlocks lifted while held
//     92      the rotation motor's preset speed
//     101, 102  the pipe loader's key flags (plunge mechanism, no remote
//             panel, water system option not 1)
//     106     DBI_RB_SECOND_FUNCTION_PRESSED
//
// Any other code is ignored; code 0 and a motor status outside 0 .. 2 are
// reported as failed checks. Runs on the drill context's thread.
#ifndef OPERATOR_KMBUTTONS_H
#define OPERATOR_KMBUTTONS_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "DrillControl/RBDrillParam.h"
#include "Hw/ZelStopWatch.h"
#include "MainDrillFSM/IDrillCommandBroker.h"
#include "Misc/IRemotePanelActivator.h"
#include "Pipeloader/KMPipeloaderButtonInput.h"
#include "Wrenches/WrenchCommandFlags.h"
#include "Operator/IKMKeyLeds.h"
#include "Operator/KMButtonMotors.h"
#include "Operator/KMKeyEvents.h"
#include "PeripheralDevices/MuckChuteOutputs.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/event/EventHandler.h"

class KMButtons : public zel::events::EventHandler<boost::mpl::vector<km::KMKeyEvent>> {
public:
    static constexpr std::int32_t kRepeatTimeMs = 333;

    // Nothing is owned. A null pointer throws AssertNotNullFailure naming
    // the member. The LEDs default to the program's key-LED facade, the
    // repeat watch's ticks to the OS tick.
    KMButtons(zel::events::IEventService* eventService, rb::IEventReport* eventReport,
              km::IKMThrustMotor* thrustMotor, km::IKMDriveMotor* driveMotor, km::IKMRotationMotor* rotationMotor,
              DrillStopWatch* drillStopWatch, IMuckChuteOutputs* muckChuteOutputs,
              KMPipeloaderButtonInput* pipeloaderButtonInput, kalder::wrenches::WrenchCommandFlags* wrenchInput,
              IDrillCommandBroker* drillCommandBroker, IRemotePanelActivator* remotePanelActivator,
              bool plungeOption, bool waterOption1, km::IKMKeyLeds* keyLeds = km::KMKeyLeds::instance(),
              ZelStopWatch::TickSource ticks = nullptr);
    ~KMButtons() override;
    KMButtons(const KMButtons&) = delete;
    KMButtons& operator=(const KMButtons&) = delete;

    using EventHandler::handle;
    void handle(const km::KMKeyEvent& event) override;

private:
    void toggleDriveMotor();
    void toggleThrustMotor();
    void wrenchKey(bool& flag, std::int32_t code, std::int32_t state);
    void speedKey(bool decrease, std::int32_t code, std::int32_t state);
    void muckChuteKey(bool (IMuckChuteOutputs::*output)(bool), std::int32_t code, std::int32_t state);
    void pipeloaderKey(void (KMPipeloaderButtonInput::*set)(bool), std::int32_t code, std::int32_t state);
    void itemKey(std::int32_t item, bool onPress, std::int32_t code, std::int32_t state);
    void ledKey(std::int32_t code, std::int32_t state);
    void stepPipes(std::int32_t step, std::int32_t code, std::int32_t state);

    bool readBool(std::int32_t item);
    void writeBool(std::int32_t item, bool value);

    zel::events::IEventService* m_pEventService;
    rb::IEventReport* m_pEventReport;
    km::IKMThrustMotor* m_pThrustMotor;
    km::IKMDriveMotor* m_pDriveMotor;
    km::IKMRotationMotor* m_pRotationMotor;
    IMuckChuteOutputs* m_pMuckChuteOutputs;
    DrillStopWatch* m_pDrillStopWatch;
    ZelStopWatch m_repeatWatch;
    KMPipeloaderButtonInput* m_pPipeloaderButtonInput;
    kalder::wrenches::WrenchCommandFlags* m_pWrenchInput;
    IDrillCommandBroker* m_pDrillCommandBroker;
    IRemotePanelActivator* m_pRemotePanelActivator;
    bool m_plungeOption;
    bool m_waterOption1;
    bool m_firstRepeat = true;
    km::IKMKeyLeds* m_pKeyLeds;
    DataBaseAccess m_db;
};

#endif
