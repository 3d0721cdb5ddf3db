// kalder::wrenches::WrenchCommandFlags: the wrench requests as levels, six
// bytes in this order. The operator keys set and clear them ('2' close
// front, '3' close rear, '4' open front, '5' open rear, '.' engage and '/'
// retract the drivehead wrench) and so do WrenchControl's operations;
// WrenchControl::update acts on them every cycle while they are set. The
// drill context owns the one record.
#ifndef WRENCHES_WRENCHCOMMANDFLAGS_H
#define WRENCHES_WRENCHCOMMANDFLAGS_H

namespace kalder::wrenches {

struct WrenchCommandFlags {
    bool closeFront = false;
    bool closeRear = false;
    bool openFront = false;
    bool openRear = false;
    bool engageDriveheadWrench = false;
    bool retractDriveheadWrench = false;
};

static_assert(sizeof(WrenchCommandFlags) == 6, "six bool bytes");

} // namespace kalder::wrenches

#endif
