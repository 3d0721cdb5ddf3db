// DDSComGeneral: a serial line that the I/O table addresses by a port number
// above the platform's own ports and that forwards every read and write to
// another serial line attached to it later (not owned). Until a line is
// attached, each operation is a failed-check report naming "DDSComGeneral";
// reads and timed writes then answer -1 (readAvailable 0, readByte a zero
// byte) and write sends nothing.
#ifndef HW_DDSCOMGENERAL_H
#define HW_DDSCOMGENERAL_H

#include <cstdint>

#include "Hw/IDDSCom.h"

class DDSComGeneral : public IDDSCom {
public:
    DDSComGeneral() = default;
    DDSComGeneral(const DDSComGeneral&) = delete;
    DDSComGeneral& operator=(const DDSComGeneral&) = delete;

    // The line the operations go to from now on; null detaches.
    void setLine(IDDSCom* line) { m_line = line; }
    IDDSCom* getLine() const { return m_line; }

    std::int32_t readTimeout(void* buffer, std::int32_t count, std::uint32_t milliseconds) override;
    std::int32_t readAvailable(void* buffer, std::int32_t count) override;
    std::int32_t readByte() override;
    std::int32_t writeTimeout(const void* bytes, std::int32_t count, std::uint32_t milliseconds) override;
    void write(const void* bytes, std::int32_t count) override;

private:
    IDDSCom* m_line = nullptr;
};

#endif
