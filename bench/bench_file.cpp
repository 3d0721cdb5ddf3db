// Writing a 64 MiB file in 4 KiB writes through ZelFile (a disk file with its
// text buffer, over the file shell) beside plain write(2) calls, in a
// temporary folder.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Hw/OsShell.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"

namespace {

// The file size is a whole multiple of the block, so an iteration makes exactly 67108864 / 4096 =
// 16384 writes.
constexpr std::int32_t kBlock = 4096;
constexpr std::int64_t kFileSize = 64LL << 20;

// A temporary folder as the Slot1 disk.
class BenchFolder : public zel::hw::OsShell {
public:
    BenchFolder()
    {
        // mkdtemp replaces the six X in place, so the pattern must be a writable string. If it
        // fails, both paths stay empty.
        std::string pattern = (std::filesystem::temp_directory_path() / "benchfileXXXXXX").string();
        if (::mkdtemp(&pattern[0]) != nullptr) {
            m_native = pattern;
            m_root = pattern + "\\";
        }
    }
    ~BenchFolder() override
    {
        // The error_code overload reports a failed removal without throwing a filesystem error,
        // which a destructor must not let out.
        std::error_code ignored;
        std::filesystem::remove_all(m_native, ignored);
    }
    // Only disk 2 has a path here. The returned pointer leads into m_root and is valid only as
    // long as this folder object.
    const char* OSH_getDiskPath(int disk) override { return disk == 2 ? m_root.c_str() : ""; }
    std::string native(const char* name) const { return m_native + "/" + name; }

private:
    std::string m_native;
    std::string m_root;
};

const std::vector<char>& block()
{
    static const std::vector<char> data(kBlock, 'k');
    return data;
}

void BM_ZelFileWrite(benchmark::State& state)
{
    // Declared first so that it is destroyed last: info and the disk are given its address, and
    // the directory is removed only after file is gone.
    BenchFolder folder;
    ZelFileInfo info(FILE_TYPE_DISK, DISK_SLOT1, ZelString("BENCH.BIN"), FORMAT_STANDARD, false, &folder);
    ZelDiskFile file(info, std::make_shared<IDisk>(nullptr, &folder));
    const char* data = block().data();
    for (auto _ : state) {
        if (!file.open(ZelText::BinaryWrite)) {
            state.SkipWithError("cannot open");
            break;
        }
        for (std::int64_t written = 0; written < kFileSize; written += kBlock) {
            benchmark::DoNotOptimize(file.write(data, 1, kBlock));
        }
        file.close();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFileSize);
}

void BM_PlainWrite(benchmark::State& state)
{
    BenchFolder folder;
    std::string path = folder.native("PLAIN.BIN");
    const char* data = block().data();
    for (auto _ : state) {
        // O_TRUNC empties the file left by the iteration before, so each one writes from length
        // zero.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) {
            state.SkipWithError("cannot open");
            break;
        }
        for (std::int64_t written = 0; written < kFileSize; written += kBlock) {
            benchmark::DoNotOptimize(::write(fd, data, kBlock));
        }
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFileSize);
}

// Wall-clock time is used because time spent blocked in the file system does not count as CPU
// time.
BENCHMARK(BM_ZelFileWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace
