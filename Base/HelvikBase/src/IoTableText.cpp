/*
 * Passes the key straight to the I/O table singleton's text lookup.
 */
#include "IoTableText.h"

#include "Base/iotable/IoTable.h"

ZelString ioTableChannelText(std::int32_t key) { return IoTable::instance()->getChannelText(key); }
