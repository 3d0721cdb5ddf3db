#include "HelvikBase/HvkCanSyncProvider.h"

HvkCanSyncProvider::HvkCanSyncProvider()
    : CustomIO(0, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "CanSyncProvider", ""),
      m_enabled(false),
      m_syncSeen(false)
{
}

void HvkCanSyncProvider::onSync()
{
    if (m_enabled) {
        m_syncSeen = true;
    }
}
