// WrenchCommandFlags: the wrench commands of the operator keys, one bool
// byte each, created zeroed by the drill context and shared by the key
// actions (which set a flag while its key is held and drilling is not
// active) and the wrench control (which reads them every update).
//
//     byte  flag                      key
//     0     closeFront                50
//     1     closeRear                 51
//     2     openFront                 52
//     3     openRear                  53
//     4     engageDriveheadWrench     46
//     5     retractDriveheadWrench    47
#ifndef MISC_WRENCHCOMMANDFLAGS_H
#define MISC_WRENCHCOMMANDFLAGS_H

struct WrenchCommandFlags {
    bool closeFront = false;
    bool closeRear = false;
    bool openFront = false;
    bool openRear = false;
    bool engageDriveheadWrench = false;
    bool retractDriveheadWrench = false;
};

#endif
