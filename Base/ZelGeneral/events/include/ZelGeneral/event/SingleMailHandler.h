// zel::mail::SingleMailHandler<E>: the handler of one typed mail event E (a
// zel::mail::ZelMailEvent): handle answers false for any event that is not
// an E or a descendant, and otherwise passes it to the typed handle of the
// deriving class and answers true.
//
//     class DbParamHandler
//         : public zel::mail::SingleMailHandler<zel::mail::ZelMailEvent<DbParamOrder, -20>> {
//         void handle(const zel::mail::ZelMailEvent<DbParamOrder, -20>& event) override;
//     };
#ifndef ZELGENERAL_EVENT_SINGLEMAILHANDLER_H
#define ZELGENERAL_EVENT_SINGLEMAILHANDLER_H

#include "ZelGeneral/event/SingleEventHandler.h"

namespace zel::mail {

template <class E>
class SingleMailHandler : public zel::events::SingleEventHandler<E> {
public:
    using zel::events::SingleEventHandler<E>::handle;
};

} // namespace zel::mail

#endif
