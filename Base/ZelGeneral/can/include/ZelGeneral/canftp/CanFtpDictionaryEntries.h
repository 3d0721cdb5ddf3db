#ifndef ZELGENERAL_CANFTP_CANFTPDICTIONARYENTRIES_H
#define ZELGENERAL_CANFTP_CANFTPDICTIONARYENTRIES_H

namespace zel::can_open {
class ICanOpenClientDictionary;
class ICanOpenServerDictionary;
} // namespace zel::can_open

// The object-dictionary entries of the file transfer over CAN, all on net 0,
// index 0x2000: the client's block, segmented, expedited and broadcast
// entries (server module from item -110001) and the server's entries that
// receive and serve the moved files.
namespace CanFtpDictionaryEntries {

constexpr unsigned kIndex = 0x2000;
constexpr unsigned kNet = 0;

void addClientEntries(zel::can_open::ICanOpenClientDictionary& dictionary);
void addServerEntries(zel::can_open::ICanOpenServerDictionary& dictionary);

} // namespace CanFtpDictionaryEntries

#endif
