// Conditions made of two others:
//   SDDriveRunning            active once the condition held while the
//                             drive ran, and held until the condition
//                             itself clears (self-hold across a stop);
//   SDDriveRunningNoSelfhold  the condition AND the drive running; both
//                             are asked at every call;
//   SensorDigitalResetTimerPair  the first OR the second, left to right
//                             (an active first one spares the second);
//                             reset resets both, first then second.
// The members are borrowed.
#ifndef DIAGNOSTICS_PRIMITIVES_SDCOMBINATIONS_H
#define DIAGNOSTICS_PRIMITIVES_SDCOMBINATIONS_H

#include <cstdint>

#include "Diagnostics/Primitives/ISensorDigital.h"

namespace rb::diagnostics {

class SDDriveRunning : public ISensorDigital {
public:
    SDDriveRunning(ISensorDigital* condition, ISensorDigital* driveRunning, std::int32_t id);
    bool isActive() override;

private:
    ISensorDigital* m_pISensorBool;
    ISensorDigital* m_pDriveRunningSensorDigital;
    [[maybe_unused]] std::int32_t m_id;
    bool m_latched;
};

class SDDriveRunningNoSelfhold : public ISensorDigital {
public:
    SDDriveRunningNoSelfhold(ISensorDigital* condition, ISensorDigital* driveRunning, std::int32_t id);
    bool isActive() override;

private:
    ISensorDigital* m_pISensorBool;
    ISensorDigital* m_pDriveRunningSensorDigital;
    [[maybe_unused]] std::int32_t m_id;
};

class SensorDigitalResetTimerPair : public ISensorDigitalResetTimer {
public:
    SensorDigitalResetTimerPair(ISensorDigitalResetTimer* first, ISensorDigitalResetTimer* second,
                                std::int32_t id);
    bool isActive() override;
    void reset() override;

private:
    ISensorDigitalResetTimer* m_pSensorDigitalResetTimer1;
    ISensorDigitalResetTimer* m_pSensorDigitalResetTimer2;
    [[maybe_unused]] std::int32_t m_id;
};

} // namespace rb::diagnostics

#endif
