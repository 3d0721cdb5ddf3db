#include "Hw/DDNVRam.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "Hw/DamagedFileCopy.h"
#include "Hw/OshApplicationFolders.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace {

const char kDDNVRamSource[] = "DDNVRam_NT";

std::atomic<bool> s_opened{false};
std::atomic<std::uint32_t> s_blockSize{DDNVRAM_DEFAULT_BLOCK_SIZE};

// Keeps a copy of the file that failed its check; true when the copy is
// made and the file may start blank. Either way it is said on the standard
// error; without a copy the program ends and the file stays as it is.
bool keepDamagedFile(const std::string& name, int file, const std::string& fault, DDNVRam::ProgramEnd programEnd)
{
    std::string reason;
    const std::string copyName = zel::hw::keepDamagedCopy(name, file, reason);
    if (copyName.empty()) {
        std::fprintf(stderr,
                     "The NV-RAM file %s %s and no copy of it can be kept (%s): the program ends and leaves the "
                     "file as it is\n",
                     name.c_str(), fault.c_str(), reason.c_str());
        programEnd(DDNVRam::kFileFailureExitCode);
        return false;
    }
    std::fprintf(stderr, "The NV-RAM file %s %s: it is kept as %s and the program starts with a blank NV-RAM\n",
                 name.c_str(), fault.c_str(), copyName.c_str());
    return true;
}

// The open file descriptor of the file, locked against other processes and
// with all DDNVRAM_FILE_SIZE bytes reserved on the disk, so that no write
// into the mapping can meet a full disk; -1 after a failure, which is
// reported (a file that cannot be opened or reserved also ends the program;
// its message goes to the standard error, since the program ends before the
// console could show it).
int openFile(const std::string& name, DDNVRam::ProgramEnd programEnd)
{
    // A file that is there but empty was cut to nothing; a new one starts
    // empty without a word.
    int file = ::open(name.c_str(), O_RDWR | O_CLOEXEC);
    const bool existed = file >= 0;
    if (!existed && errno == ENOENT) {
        file = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }
    if (file < 0) {
        std::fprintf(stderr, "The NV-RAM file %s cannot be opened for writing: %s\n", name.c_str(), std::strerror(errno));
        programEnd(DDNVRam::kFileFailureExitCode);
        return -1;
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        DebugInfo::reportAssert(kDDNVRamSource, 81);
        ::close(file);
        return -1;
    }
    struct stat status;
    if (::fstat(file, &status) != 0) {
        DebugInfo::reportAssert(kDDNVRamSource, 90);
        ::close(file);
        return -1;
    }
    if (existed && status.st_size == 0) {
        std::fprintf(stderr, "The NV-RAM file %s is empty: the program starts with a blank NV-RAM\n", name.c_str());
    }
    // A file of another size than a program leaves is no NV-RAM file.
    if (status.st_size != 0 && status.st_size != static_cast<off_t>(DDNVRAM_FILE_SIZE)) {
        const std::string fault = "is " + std::to_string(static_cast<long long>(status.st_size)) +
                                  " bytes long, not " + std::to_string(DDNVRAM_FILE_SIZE);
        if (!keepDamagedFile(name, file, fault, programEnd) || ::ftruncate(file, 0) != 0) {
            ::close(file);
            return -1;
        }
    }
    // A file enlarged by ftruncate alone would stay sparse: the first write
    // into a hole on a full disk would end the process with SIGBUS.
    const int reserved = ::posix_fallocate(file, 0, static_cast<off_t>(DDNVRAM_FILE_SIZE));
    if (reserved != 0) {
        if (reserved == ENOSPC || reserved == EFBIG || reserved == EDQUOT) {
            std::fprintf(stderr, "There is no room for the NV-RAM file %s (%u bytes)\n", name.c_str(),
                      static_cast<unsigned int>(DDNVRAM_FILE_SIZE));
        } else {
            std::fprintf(stderr, "The NV-RAM file %s (%u bytes) cannot be reserved: %s\n", name.c_str(),
                      static_cast<unsigned int>(DDNVRAM_FILE_SIZE), std::strerror(reserved));
        }
        ::close(file);
        programEnd(DDNVRam::kFileFailureExitCode);
        return -1;
    }
    return file;
}

} // namespace

void DDNVRam_setBlockSize(std::int32_t area, std::uint32_t blockSize)
{
    if (s_opened.load()) {
        DebugInfo::reportAssert(kDDNVRamSource, 47);
        return;
    }
    if (blockSize > DDNVRAM_AREA0_SIZE || blockSize == 0) {
        DebugInfo::reportAssertValue(kDDNVRamSource, 53, static_cast<std::int32_t>(blockSize));
        return;
    }
    if (area != 0) {
        DebugInfo::reportAssertValue(kDDNVRamSource, 59, area);
        return;
    }
    s_blockSize.store(blockSize);
}

DDNVRam* DDNVRam::instance()
{
    Singleton<DDNVRam> holder;
    return holder.instance();
}

DDNVRam::DDNVRam(ProgramEnd programEnd)
    : m_name("NVSRAM" + std::string(OSH_getApplicationName()) + ".DAT"), m_programEnd(programEnd), m_file(-1),
      m_view(MAP_FAILED)
{
    s_opened.store(true);
    m_file = openFile(m_name, programEnd);
    if (m_file < 0) {
        return;
    }
    m_view = ::mmap(nullptr, DDNVRAM_FILE_SIZE, PROT_READ | PROT_WRITE, MAP_SHARED, m_file, 0);
    if (m_view == MAP_FAILED) {
        DebugInfo::reportAssert(kDDNVRamSource, 94);
        return;
    }
    std::uint8_t* start = static_cast<std::uint8_t*>(m_view);
    const std::uint32_t blockSize = s_blockSize.load();
    m_devices[0] = std::make_unique<zel::memory::FlushingMemoryDevice>(
        static_cast<std::int32_t>(DDNVRAM_AREA0_SIZE / blockSize), blockSize, start);
    m_devices[1] = std::make_unique<zel::memory::FlushingMemoryDevice>(1, DDNVRAM_AREA1_SIZE,
                                                                       start + DDNVRAM_AREA0_SIZE);
}

DDNVRam::~DDNVRam()
{
    m_devices[0].reset();
    m_devices[1].reset();
    if (m_view != MAP_FAILED) {
        ::msync(m_view, DDNVRAM_FILE_SIZE, MS_SYNC);
        ::munmap(m_view, DDNVRAM_FILE_SIZE);
    }
    if (m_file >= 0) {
        ::close(m_file);
    }
}

bool DDNVRam::startBlank(const std::string& fault)
{
    if (m_view == MAP_FAILED || !keepDamagedFile(m_name, m_file, fault, m_programEnd)) {
        return false;
    }
    std::memset(m_view, 0, DDNVRAM_FILE_SIZE);
    ::msync(m_view, DDNVRAM_FILE_SIZE, MS_SYNC);
    return true;
}

void DDNVRam::sayJournalIgnored(const std::string& fault) const
{
    std::fprintf(stderr, "The NV-RAM file %s %s: the journal is ignored and the stored values are kept\n",
                 m_name.c_str(), fault.c_str());
}

zel::memory::FlushingMemoryDevice* DDNVRam::getDevice(int index) const
{
    if (index < 0 || index > 1) {
        return nullptr;
    }
    return m_devices[index].get();
}

void DDNVRam::resetForTesting()
{
    s_opened.store(false);
    s_blockSize.store(DDNVRAM_DEFAULT_BLOCK_SIZE);
}
