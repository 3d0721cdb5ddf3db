// VoDecStatus: the status frame of a decoder (TPDO 4) taken into the
// module's status items. Its parts stand little-endian one after the other
// from byte 0, each into its item on the net (the module's element, own
// unit); bit 0 or bit 1 of the first part is a fault. Packing, and a frame
// shorter than all parts, are failed checks under the source that answer
// 0 and keep the parts taken before.
#ifndef IOFSM_VODECSTATUS_H
#define IOFSM_VODECSTATUS_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Base/ModuleStatusItems.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoFrameChecks.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

// A field of a status frame: its bytes and its status item.
struct VoDecStatusField {
    int bytes;
    modulestatus::StatusItem item;
};

class VoDecStatus : public PDOBase {
public:
    // The failed-check source and lines: a frame too short, packing.
    struct Checks {
        const char* source;
        std::int32_t shortLine;
        std::int32_t packLine;
    };

    VoDecStatus(const Checks& checks, const std::vector<VoDecStatusField>& parts, std::int32_t net,
                std::int32_t moduleNumber, DataBaseAccess database);
    ~VoDecStatus() override;

    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    bool isFault() const { return (m_values[0] & 3U) != 0; }
    // The last value of field k.
    std::uint32_t value(std::size_t k) const { return m_values[k]; }

private:
    // The checks of a frame, with the length of all parts.
    VoPartChecks m_checks;
    std::vector<int> m_bytes;
    DataBaseAccess m_database;
    std::vector<DataBaseIdent> m_idents;
    std::vector<std::uint32_t> m_values;
};

#endif
