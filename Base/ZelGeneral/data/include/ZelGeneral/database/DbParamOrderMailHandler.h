// The mail event of the database's change mail and the handler of that one
// event: handle answers false for every other event and passes a
// DbParamOrderMailEvent (or a descendant) to the deriving class.
//
//     class ItemWatcher : public DbParamOrderMailHandler {
//         void handle(const DbParamOrderMailEvent& event) override;
//     };
#ifndef ZELGENERAL_DATABASE_DBPARAMORDERMAILHANDLER_H
#define ZELGENERAL_DATABASE_DBPARAMORDERMAILHANDLER_H

#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/event/SingleMailHandler.h"
#include "ZelGeneral/event/ZelMailEvent.h"

typedef zel::mail::ZelMailEvent<DbParamOrder, DbParamOrder::kMessageId> DbParamOrderMailEvent;
typedef zel::mail::SingleMailHandler<DbParamOrderMailEvent> DbParamOrderMailHandler;

#endif
