// The NV-RAM file: the PC stand-in for battery-backed RAM. The file
// "NVSRAM<application name>.DAT" in the working directory (1 MiB, created
// with zeros) is mapped into the process and offered as two memory devices:
//
//     device 0  offset 0       786432 bytes  the NV-RAM, blocks of the
//                                            configured size (default 131072)
//     device 1  offset 786432  262144 bytes  the reserved area, one block
//
// Writes land in the mapping at once, so they survive the end of the process
// however it ends; each write is also flushed to the file. Only one process
// at a time may hold the file: a second one fails to open it.
//
// The file's blocks are reserved on the disk when it is opened. A file that
// cannot be opened for writing ("The NV-RAM file %s cannot be opened for
// writing: %s\n") or for which the disk has no room ("There is no room for
// the NV-RAM file %s (%u bytes)\n") is reported on the standard error and ends
// the program with DDNVRam::kFileFailureExitCode through
// DDCanNet::endProgram (a key awaited first when the standard input is a
// terminal, then OSH_endProgram: the lock files removed, the terminal
// restored); the way the program ends can be replaced (tests).
//
// A file that fails a check, at the open one of another size than 1 MiB,
// later one whose content the NV-RAM's user finds damaged (startBlank), is
// kept as a copy beside it ("<name>.damaged", "<name>.damaged2" ...) and
// the program starts with a blank NV-RAM, said on the standard error:
// "The NV-RAM file %s %s: it is kept as %s and the program starts with a
// blank NV-RAM\n" (the name, what is wrong, the copy). When no copy can be
// made the file is left as it is and the program ends as above.
#ifndef HW_DDNVRAM_H
#define HW_DDNVRAM_H

#include <cstdint>
#include <memory>
#include <string>

#include "Hw/DDCanNet.h"
#include "Hw/FlushingMemoryDevice.h"

constexpr std::uint32_t DDNVRAM_FILE_SIZE = 1048576;
constexpr std::uint32_t DDNVRAM_AREA0_SIZE = 786432;
constexpr std::uint32_t DDNVRAM_AREA1_SIZE = 262144;
constexpr std::uint32_t DDNVRAM_DEFAULT_BLOCK_SIZE = 131072;

// Configures the block size of device 0 before the file is opened. Refused
// with a failed check: after the open, a size of 0 or above 786432, any area
// but 0. A size that does not divide 786432 leaves the rest unused.
void DDNVRam_setBlockSize(std::int32_t area, std::uint32_t blockSize);

class DDNVRam {
public:
    // The program's NV-RAM file, opened on first use under the singleton lock.
    static DDNVRam* instance();

    static constexpr int kFileFailureExitCode = 1;
    // Ends the program after the file could not be made; must not return in
    // a program (a test's replacement returns: the object has no devices).
    typedef void (*ProgramEnd)(int exitCode);

    // Opens or creates the file and maps it. A file held by another process
    // or a failed mapping is a failed check; either failure leaves the object
    // without devices.
    explicit DDNVRam(ProgramEnd programEnd = &DDCanNet::endProgram);
    ~DDNVRam();
    DDNVRam(const DDNVRam&) = delete;
    DDNVRam& operator=(const DDNVRam&) = delete;

    // The file failed the check that the fault names ("is ..."): kept as a
    // copy, then every byte zero. False when not mapped or no copy could be
    // made (the program end was called).
    bool startBlank(const std::string& fault);
    // The write journal of the file fails the check that the fault names
    // ("holds ..."), and is not replayed: said on the standard error, "The
    // NV-RAM file %s %s: the journal is ignored and the stored values are
    // kept\n" (the name, what is wrong); the file is left as it is.
    void sayJournalIgnored(const std::string& fault) const;

    // Device 0 or 1; null for another index or when the file is not mapped.
    zel::memory::FlushingMemoryDevice* getDevice(int index) const;

    // For tests only: forgets the opened flag and the configured block size.
    // The instance, when one was made, is kept.
    static void resetForTesting();

private:
    std::string m_name;
    ProgramEnd m_programEnd;
    int m_file;
    void* m_view;
    std::unique_ptr<zel::memory::FlushingMemoryDevice> m_devices[2];
};

#endif
