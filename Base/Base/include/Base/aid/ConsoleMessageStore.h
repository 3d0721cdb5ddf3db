// ConsoleMessageStore: the program's ConsoleMessageData, the store of the
// console's recent lines. Made on first use under the singleton lock; it
// registers the data as a text output of the program's print list, so
// every printed line is kept from then on (numbered, in its queue 0).
#ifndef BASE_AID_CONSOLEMESSAGESTORE_H
#define BASE_AID_CONSOLEMESSAGESTORE_H

#include "ZelGeneral/mail/BaseMessageData.h"

class ConsoleMessageStore {
public:
    static ConsoleMessageData& data();

    ConsoleMessageStore();
    ConsoleMessageStore(const ConsoleMessageStore&) = delete;
    ConsoleMessageStore& operator=(const ConsoleMessageStore&) = delete;

private:
    ConsoleMessageData m_data;
};

#endif
