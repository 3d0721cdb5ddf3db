// PipeloaderControl: the pipe loader. It builds the arm sensors, the
// position and its indicator, the swing, the zoom, the clamp and, with the
// plunge mechanism, the plunge and its gripper over the machine's items;
// update, once per cycle, drives them all from the selected input and holds
// valve user 3 in exactly the cycles in which a drive moved. The drill
// context hands it the auxiliary valve with the plunge mechanism, else the
// load valve's auxiliary-valve adapter.
//
// Everything runs on the drill context's thread.
#ifndef PIPELOADER_PIPELOADERCONTROL_H
#define PIPELOADER_PIPELOADERCONTROL_H

#include <cstdint>
#include <memory>

#include "Gearbox/IAuxValve.h"
#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "Pipeloader/IKMPipeloaderInput.h"
#include "Pipeloader/KMPipeloaderSwing.h"
#include "Pipeloader/KMPipeloaderZoom.h"
#include "Pipeloader/PipeloaderArmSensors.h"
#include "Pipeloader/PipeloaderDigitalSignals.h"
#include "Pipeloader/PipeloaderPosition.h"
#include "Pipeloader/PipeloaderPositionIndicator.h"
#include "QuorSystem/IEventReport.h"
#include "Tools/IDebugLogger.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

namespace kalder::pipeloader {

// EV_PIPELOADER_ZOOM_IN_POS, EV_PIPELOADER_SWING_IN_POS,
// EV_PIPELOADER_FREE_FROM_CROSSHEAD, EV_PIPELOADER_NO_SENSORS_EMERGENCY_MODE
// and EV_PIPELOADER_NO_SENSORS_EMERGENCY_MODE_EVENTLOG.
inline constexpr PipeloaderPositionIndicator::EventIds kPipeloaderPositionEvents{20651, 20652, 20654, 20655, 20656};

} // namespace kalder::pipeloader

class PipeloaderControl {
public:
    static constexpr std::int32_t kValveUser = 3;

    // Nothing is owned but the parts it builds; null collaborators throw
    // AssertNotNullFailure with the member's name.
    PipeloaderControl(zel::events::IEventService* eventService, rb::IEventReport* eventReport,
                      IMovingMechanicsCommonDataSupplier* commonData, zel::datapoint::IDatapointServer* datapointServer,
                      ::IAuxValve* auxValve, kalder::pipeloader::IKMPipeloaderInput* input,
                      ruDedu::tools::IDebugLogger* debugLogger, bool plungeMechanism);
    ~PipeloaderControl();
    PipeloaderControl(const PipeloaderControl&) = delete;
    PipeloaderControl& operator=(const PipeloaderControl&) = delete;

    void update();
    kalder::pipeloader::PipeloaderPosition* getPipeloaderPosition() const { return m_pPosition.get(); }

private:
    zel::datapoint::IDatapointServer* m_pDatapointServer;
    zel::events::IEventService* m_pEventService;
    rb::IEventReport* m_pEventReport;
    IMovingMechanicsCommonDataSupplier* m_pCommonData;
    kalder::pipeloader::IKMPipeloaderInput* m_pInput;
    ::IAuxValve* m_pAuxValve;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
    bool m_plungeMechanism;
    std::unique_ptr<kalder::pipeloader::PipeloaderArmSensors> m_pArmSensors;
    std::unique_ptr<kalder::pipeloader::PipeloaderPosition> m_pPosition;
    std::unique_ptr<kalder::pipeloader::PipeloaderPositionIndicator> m_pIndicator;
    std::unique_ptr<kalder::pipeloader::KMPipeloaderSwing> m_pSwing;
    std::unique_ptr<kalder::pipeloader::KMPipeloaderZoom> m_pZoom;
    std::unique_ptr<kalder::pipeloader::KMPipeloaderClamp> m_pClamp;
    std::unique_ptr<kalder::pipeloader::KMPipeloaderPlunge> m_pPlunge;
    std::unique_ptr<kalder::pipeloader::KMPipeloaderPlungeGripper> m_pPlungeGripper;
};

#endif
