// zel::activecxt::IActiveSyncContext: an active context driven by the
// system's sync cycle; it adds nothing to IActiveContext but marks the kind.
#ifndef ZELGENERAL_ACTIVECXT_IACTIVESYNCCONTEXT_H
#define ZELGENERAL_ACTIVECXT_IACTIVESYNCCONTEXT_H

#include "ZelGeneral/activecxt/IActiveContext.h"

namespace zel::activecxt {

class IActiveSyncContext : public IActiveContext {
};

} // namespace zel::activecxt

#endif
