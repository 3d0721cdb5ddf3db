// SComTableItem: one serial channel carried by a decoder module (channel
// type 24): the port index (0-based) with its line settings and the port
// object of the serial-port factory (not owned).
#ifndef BASE_IOTABLE_SCOMTABLEITEM_H
#define BASE_IOTABLE_SCOMTABLEITEM_H

#include <cstdint>

class IAsynchIOUser;
class IDDSCom;

struct SComTableItem {
    SComTableItem() = default;
    // Argument order: table id, port index, baud rate, stop bits, format,
    // timeout, serial port.
    SComTableItem(std::int32_t tableId, std::int32_t port, std::int32_t baudRate, std::int32_t stopBits,
                  std::int32_t format, std::int32_t timeoutMs, IDDSCom* serialPort)
        : m_pSerialPort(serialPort), m_lTableId(tableId), m_lPort(port), m_lBaudRate(baudRate),
          m_lStopBits(stopBits), m_lFormat(format), m_lTimeoutMs(timeoutMs)
    {
    }

    IDDSCom* m_pSerialPort = nullptr;
    // The serial user of a decoder port, given the port's channel.
    IAsynchIOUser* m_pUser = nullptr;
    std::int32_t m_lTableId = -2;
    std::int32_t m_lPort = -1;
    std::int32_t m_lBaudRate = 1200;
    std::int32_t m_lStopBits = 1;
    std::int32_t m_lFormat = 1;
    std::int32_t m_lTimeoutMs = 0;
};

#endif
