// helvikfbd::FbdRuntime: executes the FBD commands of one simulated IoT2
// module and runs its program once per step.
//
//   command 1 Start / 2 Stop      switch the running flag                  -> 1
//   3 LoadProgram                 destroys the loaded program, then reads
//                                 the new one; a malformed record leaves
//                                 no program                               -> 1 / 0
//   4 SetParameters               constants of the program's blocks        -> 1 / 0,
//                                                                             2 without a program
//   5 EnableUpload                uploads on, a memory message at once     -> 1
//   6 DisableUpload               uploads off                              -> 1
//   anything else, no bytes       nothing changes                          -> 4
//
// A successful load resets the time record and, with uploads on, sends a
// memory message; so does a successful SetParameters. Start, Stop, the
// input and the output tables are left as they are by every load.
//
// step: with uploads on the execution timer is started; a loaded program
// of a running runtime is executed; with uploads on the timer's sample is
// added to the time record, and every ninth sample sends the 19-byte time
// message. The record keeps its partial count while uploads are off.
//
// The runtime and its program are used by one thread only.
#ifndef HELVIKFBD_FBDRUNTIME_H
#define HELVIKFBD_FBDRUNTIME_H

#include <cstdint>
#include <memory>

#include "HelvikFbd/FbdBlockFactory.h"
#include "HelvikFbd/FbdByteReader.h"
#include "HelvikFbd/FbdFormats.h"
#include "HelvikFbd/FbdIoTables.h"
#include "HelvikFbd/FbdProgram.h"
#include "HelvikFbd/FbdUploadSubject.h"

namespace helvikfbd {

class FbdRuntime {
public:
    FbdRuntime(FbdUploadSubject& upload, const FbdBlockFactory& factory, FbdExecutionTimer& timer);
    FbdRuntime(const FbdRuntime&) = delete;
    FbdRuntime& operator=(const FbdRuntime&) = delete;

    FbdResult command(const std::uint8_t* bytes, std::uint16_t length);
    void step();

    bool hasProgram() const { return m_program != nullptr; }
    const FbdProgram* getProgram() const { return m_program.get(); }
    bool isRunning() const { return m_running; }
    bool isUploadEnabled() const { return m_uploadEnabled; }

private:
    struct TimeRecord {
        std::uint8_t count;
        FbdUploadMessage buffer;
        std::size_t position;
    };
    struct MemoryRecord {
        std::uint32_t inUse;
        FbdUploadMessage buffer;
    };

    FbdResult loadProgram(FbdByteReader& reader);
    FbdResult setParameters(FbdByteReader& reader);
    void resetTimeRecord();
    void addTimeSample(std::uint16_t sample);
    void sendMemoryMessage();

    std::unique_ptr<FbdProgram> m_program;
    FbdUploadSubject& m_upload;
    const FbdBlockFactory& m_factory;
    FbdExecutionTimer& m_timer;
    TimeRecord m_time;
    MemoryRecord m_memory;
    bool m_running;
    bool m_uploadEnabled;
};

} // namespace helvikfbd

#endif
