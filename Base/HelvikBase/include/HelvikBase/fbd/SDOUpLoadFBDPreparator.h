// helvikbase::fbd::SDOUpLoadFBDPreparator: the preparator of the upload
// object 0x2010:1 of a simulated IoT2 module, and the receiver of the
// module's upload messages.
//
// handle (on the FBD context's thread) queues a copy of each
// HelvikFbdUploadMsgEvent of its module; the queue keeps the 10 newest,
// dropping the oldest. prepare (on the SDO server task's thread, before
// the upload) writes a fresh file with the queued messages back to back,
// oldest first, and empties the queue; with nothing queued the file is
// empty. When the file does not open, the queue stays as it was. The mutex
// "SDOUpLoadFBDPreparator" guards every push and the whole draining. The
// file is the RAM-disk file the set-up named for the object
// (FbdTransferFile).
#ifndef HELVIKBASE_FBD_SDOUPLOADFBDPREPARATOR_H
#define HELVIKBASE_FBD_SDOUPLOADFBDPREPARATOR_H

#include <cstddef>
#include <cstdint>
#include <deque>

#include "HelvikBase/fbd/FbdTransferFile.h"
#include "HelvikBase/fbd/HelvikFbdMessageEvents.h"
#include "Hw/ZelMutex.h"
#include "ZelGeneral/canopen/ICanOpenServerPreparator.h"
#include "ZelGeneral/event/SingleEventHandler.h"

namespace helvikbase::fbd {

class SDOUpLoadFBDPreparator : public zel::can_open::ICanOpenServerPreparator,
                               public zel::events::SingleEventHandler<HelvikFbdUploadMsgEvent> {
public:
    static constexpr std::size_t kQueueSize = 10;

    SDOUpLoadFBDPreparator(std::uint16_t net, std::int32_t moduleNumber, const ZelFileInfo& file);
    SDOUpLoadFBDPreparator(const SDOUpLoadFBDPreparator&) = delete;
    SDOUpLoadFBDPreparator& operator=(const SDOUpLoadFBDPreparator&) = delete;

    void prepare(const zel::can_open::CanOpenServerDictionaryItem& entry) override;
    using zel::events::SingleEventHandler<HelvikFbdUploadMsgEvent>::handle;
    void handle(const HelvikFbdUploadMsgEvent& event) override;

    std::uint16_t getNet() const { return m_net; }
    std::int32_t getModuleNumber() const { return m_moduleNumber; }

private:
    FbdTransferFile m_file;
    std::uint16_t m_net;
    std::int32_t m_moduleNumber;
    std::deque<FbdBytes> m_queue;
    ZelMutex m_mutex;
};

} // namespace helvikbase::fbd

#endif
