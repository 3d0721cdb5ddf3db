// zel::can_open::ICanOpenServerPreparator: readies the value of a server
// entry before the server task answers an upload request for it.
#ifndef ZELGENERAL_CANOPEN_ICANOPENSERVERPREPARATOR_H
#define ZELGENERAL_CANOPEN_ICANOPENSERVERPREPARATOR_H

namespace zel::can_open {

class CanOpenServerDictionaryItem;

class ICanOpenServerPreparator {
public:
    virtual void prepare(const CanOpenServerDictionaryItem& entry) = 0;

protected:
    ~ICanOpenServerPreparator() = default;
};

} // namespace zel::can_open

#endif
