// The macros through which an event class joins the single-inheritance
// chain (see Event.h). Placed first in the class body; they leave the
// access at public.
//
// IMPLEMENT_SINGLE_INHERITANCE_CHAIN(Class, Parent): isExactType (true only
// when Class is the dynamic class), inheritanceDistance (0 for Class, the
// parent's distance + 1 for an ancestor, -1 for anything else), clone (a
// copy from the given pool), and accept / acceptConst (a Visitor of Class
// if the visitor is one, else the parent's accept).
//
// IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Class, Parent): the same for a
// class without data members, whose one shared instance is
// Class::prototype(); clone returns that instance (one reference more), and
// isSharedInstance tells it from other objects of the class.
#ifndef ZELGENERAL_EVENT_SINGLEINHERITANCECHAIN_H
#define ZELGENERAL_EVENT_SINGLEINHERITANCECHAIN_H

#include <typeinfo>

#include <boost/intrusive_ptr.hpp>

#include "ZelBasic/IMemoryPool.h"
#include "ZelBasic/TypeInfo.h"
#include "ZelGeneral/event/SharedEventPrototype.h"
#include "ZelGeneral/event/Visitor.h"

#define ZEL_SINGLE_INHERITANCE_CHAIN_LINKS(ThisClass, ParentClass)                                        \
public:                                                                                                   \
    static int staticInheritanceDistance(const ::zel::util::TypeInfo& type)                               \
    {                                                                                                     \
        if (type == ::zel::util::TypeInfo(typeid(ThisClass))) {                                           \
            return 0;                                                                                     \
        }                                                                                                 \
        const int parentDistance = ParentClass::staticInheritanceDistance(type);                          \
        return parentDistance < 0 ? -1 : parentDistance + 1;                                              \
    }                                                                                                     \
    bool isExactType() const override { return typeid(*this) == typeid(ThisClass); }                      \
    int inheritanceDistance(const ::zel::util::TypeInfo& type) const override                             \
    {                                                                                                     \
        return staticInheritanceDistance(type);                                                           \
    }                                                                                                     \
    void acceptConst(::zel::behavior::IVisitor& visitor) const override                                   \
    {                                                                                                     \
        if (auto* typed = dynamic_cast<::zel::behavior::Visitor<const ThisClass, void>*>(&visitor)) {     \
            typed->visit(*this);                                                                          \
        } else {                                                                                          \
            ParentClass::acceptConst(visitor);                                                            \
        }                                                                                                 \
    }                                                                                                     \
    void accept(::zel::behavior::IVisitor& visitor) override                                              \
    {                                                                                                     \
        if (auto* typed = dynamic_cast<::zel::behavior::Visitor<ThisClass, void>*>(&visitor)) {           \
            typed->visit(*this);                                                                          \
        } else {                                                                                          \
            ParentClass::accept(visitor);                                                                 \
        }                                                                                                 \
    }

#define IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ThisClass, ParentClass)                                        \
    ZEL_SINGLE_INHERITANCE_CHAIN_LINKS(ThisClass, ParentClass)                                            \
    ::boost::intrusive_ptr<::zel::events::Event> clone(::zel::memory::IMemoryPool* pool = nullptr)        \
        const override                                                                                    \
    {                                                                                                     \
        return ::boost::intrusive_ptr<::zel::events::Event>(new (pool) ThisClass(*this));                 \
    }

#define IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(ThisClass, ParentClass)                                 \
    ZEL_SINGLE_INHERITANCE_CHAIN_LINKS(ThisClass, ParentClass)                                            \
    static const ::boost::intrusive_ptr<ThisClass>& prototype()                                           \
    {                                                                                                     \
        return ::zel::events::SharedEventPrototype<ThisClass>::get();                                     \
    }                                                                                                     \
    ::boost::intrusive_ptr<::zel::events::Event> clone(::zel::memory::IMemoryPool* /*pool*/ = nullptr)    \
        const override                                                                                    \
    {                                                                                                     \
        return ::boost::intrusive_ptr<::zel::events::Event>(prototype());                                 \
    }                                                                                                     \
    bool isSharedInstance() const override { return this == prototype().get(); }

#endif
