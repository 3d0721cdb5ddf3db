// The crash dump: one text record in a non-volatile memory, so that a text
// written before a failure survives a restart. The record always ends with at
// least one zero byte.
//
//     GlobalCrashDumpProvider::instance()->install(nvRam);   // start-up
//     GlobalCrashDumpProvider::instance()->get()->write(text, length);
#ifndef ZELGENERAL_CRASHDUMP_CRASHDUMP_H
#define ZELGENERAL_CRASHDUMP_CRASHDUMP_H

#include <cstdint>

#include "Hw/IMemory.h"

namespace zel::memory {

class ICrashDump {
public:
    virtual ~ICrashDump();
    virtual void write(const char* text, std::int32_t length) = 0;
    virtual void read(char* buffer, std::int32_t length) = 0;
    virtual void clear() = 0;
};

class CrashDump : public ICrashDump {
public:
    // Size 0 throws AssertNotEqualFailure "No buffer size", a null memory
    // AssertNotNullFailure "pMemory is null"; then one element of size bytes
    // is allocated in the memory.
    CrashDump(IMemory* memory, std::int32_t size);

    // The first min(length, size - 1) bytes of the text, zero-filled.
    void write(const char* text, std::int32_t length) override;
    // min(length, size) bytes of the record, always NUL-terminated within
    // the length; a length below 1 or a null buffer is a failed check.
    void read(char* buffer, std::int32_t length) override;
    void clear() override;

    std::int32_t getSize() const { return m_size; }

private:
    IMemory* m_memory;
    std::int32_t m_elementId;
    std::int32_t m_size;
};

// A memory that keeps nothing: every operation succeeds (allocation gives 1)
// except the two zero tests, which answer false.
class DummyMemory : public IMemory {
public:
    bool read(std::int32_t, void*) override { return true; }
    bool write(std::int32_t, const void*) override { return true; }
    bool equals(std::int32_t, const void*) override { return true; }
    bool equalsElement(std::int32_t, const void*, std::int32_t) override { return true; }
    std::int32_t allocate(std::int32_t, std::int32_t, const void*) override { return 1; }
    bool matches(std::int32_t, std::int32_t, std::int32_t) override { return true; }
    std::int32_t getSize(std::int32_t) override { return 0; }
    std::int32_t getElementSize(std::int32_t) override { return 0; }
    bool readElement(std::int32_t, void*, std::int32_t) override { return true; }
    bool writeElement(std::int32_t, const void*, std::int32_t) override { return true; }
    void flush() override {}
    void clear() override {}
    bool isElementZero(std::int32_t, std::int32_t) override { return false; }
    bool isZero(std::int32_t) override { return false; }
};

} // namespace zel::memory

// Hands out the program's crash dump: the one installed over the NV-RAM, or
// until then a dummy that stores nothing.
class GlobalCrashDumpProvider {
public:
    static constexpr std::int32_t kRecordSize = 2000;

    // Created on first use under the singleton lock.
    static GlobalCrashDumpProvider* instance();

    GlobalCrashDumpProvider();
    ~GlobalCrashDumpProvider();
    GlobalCrashDumpProvider(const GlobalCrashDumpProvider&) = delete;
    GlobalCrashDumpProvider& operator=(const GlobalCrashDumpProvider&) = delete;

    // A crash dump of 2000 bytes over the memory (not owned). A null memory
    // throws AssertNotNullFailure "No memory pointer", a second installation
    // AssertNullFailure "Double creation".
    void install(zel::memory::IMemory* memory);
    zel::memory::ICrashDump* get();

private:
    zel::memory::ICrashDump* m_installed;
    zel::memory::DummyMemory m_dummyMemory;
    zel::memory::CrashDump m_default;
};

#endif
