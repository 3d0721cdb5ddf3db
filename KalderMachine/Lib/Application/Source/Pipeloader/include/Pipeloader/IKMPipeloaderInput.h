// kalder::pipeloader::IKMPipeloaderInput: the operator's pipe-loader
// commands, from the operator panel or the crane radio remote.
//
// PipeloaderMotionCommand: direction 0 (none), 1 or 2 and the speed in
// percent (valid from -100 to 100). For the swing, 1 is toward the drill
// center and 2 toward the plunge position; for the zoom, 1 extends and 2
// retracts. Clamp, plunge and gripper give 0 (none), 1 (clamp close, plunge
// up, gripper close) or 2 (clamp open, plunge down, gripper open).
#ifndef PIPELOADER_IKMPIPELOADERINPUT_H
#define PIPELOADER_IKMPIPELOADERINPUT_H

#include <cstdint>

namespace kalder::pipeloader {

struct PipeloaderMotionCommand {
    static constexpr std::int32_t kNone = 0;
    static constexpr std::int32_t kFirst = 1;
    static constexpr std::int32_t kSecond = 2;

    std::int32_t direction = kNone;
    std::int32_t speed = 0;
};

class IKMPipeloaderInput {
public:
    virtual ~IKMPipeloaderInput() = default;
    virtual PipeloaderMotionCommand getSwingCommand() = 0;
    virtual PipeloaderMotionCommand getZoomCommand() = 0;
    virtual int getClampCommand() = 0;
    virtual int getPlungeCommand() = 0;
    virtual int getGripperCommand() = 0;
    // No command given.
    virtual bool isNeutral() = 0;
};

} // namespace kalder::pipeloader

#endif
