// The three mails of the sync protocol, sent by a sync process to the master
// of its group. None carries a payload.
//
//     SyncRegisterMail   -6  once, when the process joins its group
//     SyncReadyMail      -5  after each sync work
//     PostRunReadyMail   -7  after each post-run work
#ifndef ZELGENERAL_MAIL_SYNCMAILS_H
#define ZELGENERAL_MAIL_SYNCMAILS_H

#include "ZelGeneral/mail/EmptyMail.h"

class SyncReadyMail : public EmptyMail {
public:
    static constexpr std::int32_t kMessageId = -5;
    SyncReadyMail() : EmptyMail(kMessageId) {}
};

class SyncRegisterMail : public EmptyMail {
public:
    static constexpr std::int32_t kMessageId = -6;
    SyncRegisterMail() : EmptyMail(kMessageId) {}
};

class PostRunReadyMail : public EmptyMail {
public:
    static constexpr std::int32_t kMessageId = -7;
    PostRunReadyMail() : EmptyMail(kMessageId) {}
};

#endif
