// helvikbase::fbd::SDOFBDVersionPreparator: the preparator of the version
// object 0x2010:2 of a simulated IoT2 module. Before each upload it writes
// a fresh file with the 6 bytes of the engine's version, 01 00 00 00 00 00;
// the machine side requires exactly these. The file is the RAM-disk file
// the set-up named for the object (FbdTransferFile).
#ifndef HELVIKBASE_FBD_SDOFBDVERSIONPREPARATOR_H
#define HELVIKBASE_FBD_SDOFBDVERSIONPREPARATOR_H

#include <array>
#include <cstdint>

#include "HelvikBase/fbd/FbdTransferFile.h"
#include "HelvikFbd/FbdFormats.h"
#include "ZelGeneral/canopen/ICanOpenServerPreparator.h"

namespace helvikbase::fbd {

class SDOFBDVersionPreparator : public zel::can_open::ICanOpenServerPreparator {
public:
    explicit SDOFBDVersionPreparator(const ZelFileInfo& file);
    SDOFBDVersionPreparator(const SDOFBDVersionPreparator&) = delete;
    SDOFBDVersionPreparator& operator=(const SDOFBDVersionPreparator&) = delete;

    void prepare(const zel::can_open::CanOpenServerDictionaryItem& entry) override;

private:
    std::array<std::uint8_t, helvikfbd::kFbdVersionSize> m_version;
    FbdTransferFile m_file;
};

} // namespace helvikbase::fbd

#endif
