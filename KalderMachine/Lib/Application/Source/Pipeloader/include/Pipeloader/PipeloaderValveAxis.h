// kalder::pipeloader::PipeloaderValveAxis: what the pipe loader's swing and
// zoom valves share. update checks a motion command in this order: nothing
// is written while the output is forced; a speed outside -100..100 or a
// direction other than 0, 1 and 2 is a failed check and stops the valve;
// no direction, or a machine that may not move, stops it. In the emergency
// mode (no sensors) the valve is driven without asking the position;
// otherwise it stops at the direction's end, is slowed to the low-area speed
// percentage near that end, and is driven at the command's speed elsewhere.
// The valve keeps the latest values of its settings (the current ranges of
// both directions, the low-area speed percentage, the emergency mode),
// subscribed from its construction to its destruction.
#ifndef PIPELOADER_PIPELOADERVALVEAXIS_H
#define PIPELOADER_PIPELOADERVALVEAXIS_H

#include <cstdint>

#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "Pipeloader/IKMPipeloaderInput.h"
#include "Pipeloader/PipeloaderPosition.h"
#include "Tools/IDebugLogger.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::pipeloader {

class PipeloaderValveAxis : public zel::datapoint::IDatapointSubscriber {
public:
    PipeloaderValveAxis(const PipeloaderValveAxis&) = delete;
    PipeloaderValveAxis& operator=(const PipeloaderValveAxis&) = delete;

    // The valve's items: the output, the current ranges of the first and
    // the second direction, the low-area speed percentage and the
    // emergency mode.
    struct Points {
        zel::datapoint::LongDatapoint* output;
        zel::datapoint::LongDatapoint* firstMin;
        zel::datapoint::LongDatapoint* firstMax;
        zel::datapoint::LongDatapoint* secondMin;
        zel::datapoint::LongDatapoint* secondMax;
        zel::datapoint::LongDatapoint* lowAreaSpeedPercent;
        zel::datapoint::BoolDatapoint* emergencyMode;
    };

    // True when a current was set.
    bool update(const PipeloaderMotionCommand& command);

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

protected:
    // The debug screen's rows and texts of the command and of a stop.
    struct Texts {
        int inputRow;
        const char* inputFormat;
        int stopRow;
        const char* stopText;
    };

    // Null collaborators throw AssertNotNullFailure naming the member as
    // "<owner>::m_p...". Writes 0 to the output, then subscribes.
    PipeloaderValveAxis(const char* owner, IPipeloaderPosition* position,
                        IMovingMechanicsCommonDataSupplier* commonData, const Points& points,
                        ruDedu::tools::IDebugLogger* debugLogger, const Texts& texts);
    ~PipeloaderValveAxis() override;

    // Direction 2 (the second) or 1 (the first): at its end position, near it.
    virtual bool isAtEnd(bool second) const = 0;
    virtual bool isNearEnd(bool second) const = 0;
    // Sets the current of a direction and speed; false where it stopped.
    virtual bool drive(std::int32_t direction, std::int32_t speed) = 0;

    bool stop();

    IPipeloaderPosition& position() const { return *m_pPipeloaderPosition; }
    zel::datapoint::LongDatapoint& output() const { return *m_points.output; }
    ruDedu::tools::IDebugLogger& debugLogger() const { return *m_pDebugLogger; }

    // The current of a direction at the speed, between its minimum and
    // maximum.
    std::int32_t directionCurrent(bool second, std::int32_t speed) const;

private:
    IPipeloaderPosition* m_pPipeloaderPosition;
    IMovingMechanicsCommonDataSupplier* m_pCommonData;
    Points m_points;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
    Texts m_texts;
    std::int32_t m_firstMin = 0;
    std::int32_t m_firstMax = 0;
    std::int32_t m_secondMin = 0;
    std::int32_t m_secondMax = 0;
    std::int32_t m_lowAreaSpeedPercent = 0;
    bool m_emergencyMode = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::pipeloader

#endif
