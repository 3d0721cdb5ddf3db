// The J1939 parameter tables and identifiers of the simulator: per message
// (J1939MsgName) an identifier template and a map of its parameters by id,
// telling where each lies in the 8 data bytes and how it is scaled. The
// rows are data (data/J1939Parameters.csv, generated into C++ at build
// time); rows that no signal of the simulator uses keep their ids and
// messages as placeholders (byte 0, one byte, scale 1).
//
//     J1939ParameterTables tables;
//     DTCParameterInfo rpm = tables.getParameterInfo(J1939_EEC1, j1939id::kEngineSpeed);
//     std::uint32_t id = makeJ1939CanId(J1939_EEC1, 0, 255);   // 0x0CF00400
//
// Templates are (priority << 26) | (PGN << 8); a PDU1 message (PDU format
// below 0xF0) takes the destination address in bits 8 to 15, and every
// message the source address in bits 0 to 7. A message outside 0 to 67 or
// an id its map lacks is a failed check (source "J1939ParameterInfo").
// Built on the constructing thread, only read afterwards.
#ifndef HELVIKRIG_J1939PARAMETERINFO_H
#define HELVIKRIG_J1939PARAMETERINFO_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "HelvikRig/J1939Ids.h"
#include "ZelBasic/ZelMap.h"

struct DTCParameterInfo {
    double scale = 1.0;
    double offset = 0.0;
    std::int32_t startByte = 0;
    std::int32_t byteLength = 0;
    std::uint8_t bitLength = 0;
    std::uint8_t bitPosition = 0;
    std::uint8_t marker = 0;
    std::int32_t message = -1;
};

// One generated row: the parameter id and its entry.
struct J1939ParameterRow {
    std::uint16_t id;
    DTCParameterInfo info;
};

// The generated rows.
const J1939ParameterRow* getJ1939ParameterRows(std::size_t& count);

// The identifier of a message from its template and the addresses.
std::uint32_t makeJ1939CanId(std::int32_t message, std::uint8_t source, std::uint8_t destination);

class J1939ParameterTables {
public:
    // The 68 maps, each with the capacity of its message's group.
    J1939ParameterTables();

    // The row, or a failed check and the zero-scale entry of message -1.
    DTCParameterInfo getParameterInfo(std::int32_t message, std::uint16_t id) const;

private:
    std::vector<ZelMap<std::uint16_t, DTCParameterInfo>> m_maps;
};

#endif
