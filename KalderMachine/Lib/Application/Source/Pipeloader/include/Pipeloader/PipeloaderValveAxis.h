// kalder::pipeloader::PipeloaderValveAxis: what the pipe loader's swing and
// zoom valves share. update checks a motion command in this order: nothing
// is written while the output is forced; a speed outside -100..100 or a
// direction other than 0, 1 and 2 is a failed check and stops the valve;
// no direction, or a machine that may not move, stops it. In the emergency
// mode (no sensors) the valve is driven without asking the position;
// otherwise it stops at the direction's end, is slowed to the low-area speed
// percentage near that end, and is driven at the command's speed elsewhere.
#ifndef PIPELOADER_PIPELOADERVALVEAXIS_H
#define PIPELOADER_PIPELOADERVALVEAXIS_H

#include <cstdint>

#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "Pipeloader/IKMPipeloaderInput.h"
#include "Pipeloader/PipeloaderPosition.h"
#include "Tools/IDebugLogger.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder {
namespace pipeloader {

class PipeloaderValveAxis : public zel::datapoint::IDatapointSubscriber {
public:
    PipeloaderValveAxis(const PipeloaderValveAxis&) = delete;
    PipeloaderValveAxis& operator=(const PipeloaderValveAxis&) = delete;

    // True when a current was set.
    bool update(const PipeloaderMotionCommand& command);

protected:
    // The debug screen's rows and texts of the command and of a stop.
    struct Texts {
        int inputRow;
        const char* inputFormat;
        int stopRow;
        const char* stopText;
    };

    // Null collaborators throw AssertNotNullFailure naming the member as
    // "<owner>::m_p...". Writes 0 to the output.
    PipeloaderValveAxis(const char* owner, IPipeloaderPosition* position,
                        IMovingMechanicsCommonDataSupplier* commonData, zel::datapoint::LongDatapoint* output,
                        ruDedu::tools::IDebugLogger* debugLogger, const Texts& texts);
    ~PipeloaderValveAxis() override = default;

    // Direction 2 (the second) or 1 (the first): at its end position, near it.
    virtual bool isAtEnd(bool second) const = 0;
    virtual bool isNearEnd(bool second) const = 0;
    // Sets the current of a direction and speed; false where it stopped.
    virtual bool drive(std::int32_t direction, std::int32_t speed) = 0;

    bool stop();

    IPipeloaderPosition& position() const { return *m_pPipeloaderPosition; }
    zel::datapoint::LongDatapoint& output() const { return *m_pOutput; }
    ruDedu::tools::IDebugLogger& debugLogger() const { return *m_pDebugLogger; }

    std::int32_t m_lowAreaSpeedPercent = 0;
    bool m_emergencyMode = false;

private:
    IPipeloaderPosition* m_pPipeloaderPosition;
    IMovingMechanicsCommonDataSupplier* m_pCommonData;
    zel::datapoint::LongDatapoint* m_pOutput;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
    Texts m_texts;
};

} // namespace pipeloader
} // namespace kalder

#endif
