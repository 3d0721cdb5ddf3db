// The names that the headers of the SDO engines (client upload, download and
// broadcast load, server upload and download) take by pointer or reference
// only, declared once.
#ifndef ZELGENERAL_CANOPEN_SDOFWD_H
#define ZELGENERAL_CANOPEN_SDOFWD_H

class CanMail;
class ZelDataBase;

namespace zel {
namespace can {
class CanService;
class ICanService;
} // namespace can
namespace hw {
class IOsShell;
}
namespace can_open {
class CanOpenServerDictionaryItem;
class ISDOMutexProvider;
class SdoLink;
} // namespace can_open
} // namespace zel

#endif
