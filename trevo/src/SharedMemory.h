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

    // Why open() gave no mapping.
    enum class Failure {
        None,
        Missing, // there is no object of the name
        Empty,   // OpenExisting: the object was made but never given a size
        NoSpace, // /dev/shm has no room for the object's pages (said on the standard error)
        Other,   // the system refused, the object is too small or its lock stayed taken
    };

    // The mapping, or null (with the reason in *failure when given). An
    // object given its size here has all its pages reserved, or it is not
    // mapped (NoSpace); an object left without a size is unlinked. With
    // OpenOrCreate the file is locked (flock) until unlockFile() or the
    // mapping's end, so that its creator can initialise it alone; a lock
    // that another process keeps longer than the lock limit fails the open.
    static std::unique_ptr<SharedMemory> open(const std::string& name, std::size_t size, Mode mode,
                                              Failure* failure = nullptr);
    static void unlink(const std::string& name);
    // True when the object exists and no process holds a lock on it (see
    // lockShared): nobody uses it, and no process can map it meanwhile when
    // every mapper locks under a mutex that the caller holds.
    static bool isUnused(const std::string& name);

    ~SharedMemory();
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;

    void* data() const { return m_data; }
    void unlockFile();
    // Holds a shared lock on the object for the mapping's life, the sign for
    // isUnused that a process uses it; false when it stayed locked
    // exclusively longer than the lock limit.
    bool lockShared();
    // True while the name still stands for this mapping's object (it was
    // neither unlinked nor replaced by an object of the same name).
    bool isNamed(const std::string& name) const;

private:
    SharedMemory(int fd, void* data, std::size_t size);

    int m_fd;
    void* m_data;
    std::size_t m_size;
};

}  // namespace trevo
