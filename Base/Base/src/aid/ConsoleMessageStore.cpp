#include "Base/aid/ConsoleMessageStore.h"

#include "Hw/PrintList.h"
#include "ZelBasic/Singleton.h"

ConsoleMessageData& ConsoleMessageStore::data() { return Singleton<ConsoleMessageStore>::getInstance()->m_data; }

ConsoleMessageStore::ConsoleMessageStore() { PrintList::instance()->addText(&m_data); }
