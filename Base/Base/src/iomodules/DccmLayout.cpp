#include "Base/iomodules/DccmLayout.h"

namespace dccm {

const std::int32_t kDigitalChannels[kDigitalInputs] = {135, 136, 137, 138, 139, 140, 141, 142, 143,
                                                       145, 146, 147, 148, 149, 150, 151, 152, 153};
const std::int32_t kAnalogChannels[kAnalogInputs] = {155, 156, 157, 158, 159, 160};
const std::int32_t kOutputChannels[kOutputs] = {144, 154};

} // namespace dccm
