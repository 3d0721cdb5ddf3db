// ILoadSaveTransfer: the load, save and clear steps that the load/save GUI
// process runs through the file transfer over CAN. The target names the
// worker process that loads, saves or clears its data; the key is the
// button code or file-box number. Results: 0 success, 2 the file could not
// be opened, other values failures.
//
// CanFtpLoadSaveTransfer, the program's, hands each step to the CAN
// file-transfer client (CanFtpClientProxy: commands 3, 4 and 5) and waits
// for its result.
#ifndef BASE_LOADSAVE_ILOADSAVETRANSFER_H
#define BASE_LOADSAVE_ILOADSAVETRANSFER_H

#include <cstdint>

class ProcessIdentRecord;
class ZelFileInfo;

class ILoadSaveTransfer {
public:
    virtual ~ILoadSaveTransfer() = default;
    virtual std::int32_t load(std::int32_t module, const ProcessIdentRecord& target, std::int32_t key,
                              const ZelFileInfo& file) = 0;
    virtual std::int32_t save(std::int32_t module, const ProcessIdentRecord& target, std::int32_t key,
                              const ZelFileInfo& file) = 0;
    virtual std::int32_t clear(std::int32_t module, const ProcessIdentRecord& target, std::int32_t key) = 0;
};

class CanFtpLoadSaveTransfer : public ILoadSaveTransfer {
public:
    std::int32_t load(std::int32_t module, const ProcessIdentRecord& target, std::int32_t key,
                      const ZelFileInfo& file) override;
    std::int32_t save(std::int32_t module, const ProcessIdentRecord& target, std::int32_t key,
                      const ZelFileInfo& file) override;
    std::int32_t clear(std::int32_t module, const ProcessIdentRecord& target, std::int32_t key) override;
};

#endif
