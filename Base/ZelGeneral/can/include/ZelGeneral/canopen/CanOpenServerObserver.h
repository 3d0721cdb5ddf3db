// zel::can_open::CanOpenServerObserver: told by the SDO server task how the
// transfers of a server entry ended; called on the server task's thread.
#ifndef ZELGENERAL_CANOPEN_CANOPENSERVEROBSERVER_H
#define ZELGENERAL_CANOPEN_CANOPENSERVEROBSERVER_H

namespace zel::can_open {

class CanOpenServerDictionaryItem;

class CanOpenServerObserver {
public:
    // After every expedited or segmented request and block upload request
    // for the entry, and after a successful block or broadcast download.
    virtual void transferDone(const CanOpenServerDictionaryItem& entry) = 0;
    // After a failed block or broadcast download.
    virtual void transferFailed(const CanOpenServerDictionaryItem& entry) = 0;

protected:
    ~CanOpenServerObserver() = default;
};

} // namespace zel::can_open

#endif
