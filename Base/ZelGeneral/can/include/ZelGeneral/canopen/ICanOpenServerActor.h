// zel::can_open::ICanOpenServerActor: serves the objects of server entries
// that name it, in place of their database items. Called on the server
// task's thread.
#ifndef ZELGENERAL_CANOPEN_ICANOPENSERVERACTOR_H
#define ZELGENERAL_CANOPEN_ICANOPENSERVERACTOR_H

#include <cstdint>

class ZelText;

namespace zel::can_open {

class CanOpenServerDictionaryItem;

class ICanOpenServerActor {
public:
    // Puts at most room bytes of the object's value into the buffer (an
    // upload); answers the number put.
    virtual std::int32_t readValue(const CanOpenServerDictionaryItem& entry, unsigned char* buffer,
                                   std::int32_t room) = 0;
    // Takes the bytes of a download; answers the number taken.
    virtual std::int32_t writeValue(const CanOpenServerDictionaryItem& entry, const unsigned char* bytes,
                                    std::int32_t count) = 0;
    // The stream a block transfer reads from (upload, size set to the bytes
    // it holds) or writes into (download, size the announced one); null
    // when the object has none.
    virtual ZelText* getBlockText(const CanOpenServerDictionaryItem& entry, std::uint32_t& size) = 0;

protected:
    ~ICanOpenServerActor() = default;
};

} // namespace zel::can_open

#endif
