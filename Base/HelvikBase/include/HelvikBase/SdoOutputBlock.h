// SdoOutputBlock: the outputs of one output frame of an SDO-configured
// module (SdoConfiguredModule.h), as the module's run sees them: each
// output frame of the block is taken (receive), and the outputs fall to 0
// when the block's watchdog runs out (clear).
#ifndef HELVIKBASE_SDOOUTPUTBLOCK_H
#define HELVIKBASE_SDOOUTPUTBLOCK_H

#include "ZelGeneral/can/CanMail.h"

class SdoOutputBlock {
public:
    virtual void receive(const CanMail& frame) = 0;
    virtual void clear() = 0;

protected:
    SdoOutputBlock() = default;
    SdoOutputBlock(const SdoOutputBlock&) = default;
    SdoOutputBlock& operator=(const SdoOutputBlock&) = default;
    ~SdoOutputBlock() = default;
};

#endif
