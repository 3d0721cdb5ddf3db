// A mapped POSIX shared-memory object.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace trevo {

class SharedMemory {
public:
    enum class Mode {
        OpenOrCreate,  // grows the object to the size when it is smaller
        CreateNew,     // fails when the object exists
        OpenExisting,  // fails when it is missing or smaller than the size
    };

    // The mapping, or null. With OpenOrCreate the file is locked (flock)
    // until unlockFile() or the mapping's end, so that its creator can
    // initialise it alone.
    static std::unique_ptr<SharedMemory> open(const std::string& name, std::size_t size, Mode mode);
    static void unlink(const std::string& name);

    ~SharedMemory();
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;

    void* data() const { return m_data; }
    void unlockFile();

private:
    SharedMemory(int fd, void* data, std::size_t size);

    int m_fd;
    void* m_data;
    std::size_t m_size;
};

}  // namespace trevo
