#include "ZelGeneral/canopen/CanOpenSdoTimeouts.h"

#include <initializer_list>

namespace zel::can_open {

CanOpenSdoTimeouts::Setting CanOpenSdoTimeouts::clientUpload{3000};
CanOpenSdoTimeouts::Setting CanOpenSdoTimeouts::compressedUpload{100000};
CanOpenSdoTimeouts::Setting CanOpenSdoTimeouts::clientDownload{5000};
CanOpenSdoTimeouts::Setting CanOpenSdoTimeouts::server{3000};
CanOpenSdoTimeouts::Setting CanOpenSdoTimeouts::broadcast{3000};
CanOpenSdoTimeouts::Setting CanOpenSdoTimeouts::blockRetryPause{1000};

void CanOpenSdoTimeouts::restoreDefaults()
{
    for (Setting* setting : {&clientUpload, &compressedUpload, &clientDownload, &server, &broadcast, &blockRetryPause}) {
        setting->restore();
    }
}

} // namespace zel::can_open
