// zel::fsm::AbstractFsmElement<I, Fsm>: the base of every concrete element.
// I is the element interface it implements; Fsm is the owner type whose data
// and operations the element's hooks use (the machine class, IFsm, or the
// machine's data object). The owner may be null for elements that never use
// it.
//
// An element also owns other elements: a builder creates and registers an
// element in one expression,
//
//     auto* pIdle = fsm.addElement(new Idle("Idle", &data));
//
// and the element dies with its owner, in the order of registration.
#ifndef ZELGENERAL_FSM_ABSTRACTFSMELEMENT_H
#define ZELGENERAL_FSM_ABSTRACTFSMELEMENT_H

#include <algorithm>
#include <memory>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/fsm/IFsmElement.h"

namespace zel::fsm {

template <class I, class Fsm>
class AbstractFsmElement : public I {
public:
    AbstractFsmElement(const ZelString& name, Fsm* pFsm) : m_name(name), m_pFsm(pFsm) {}
    AbstractFsmElement(const AbstractFsmElement&) = delete;
    AbstractFsmElement& operator=(const AbstractFsmElement&) = delete;

    // Releases the owned elements in the order in which they were added.
    ~AbstractFsmElement() override
    {
        for (std::shared_ptr<IFsmElement>& element : m_elements) {
            element.reset();
        }
    }

    const ZelString& getName() const override { return m_name; }

    // Takes ownership of the element and returns it. A null element throws
    // AssertNotNullFailure ("pElement"). An element already owned here is
    // not taken a second time, so it is still destroyed once.
    template <class E>
    E* addElement(E* pElement)
    {
        zel::assert::assertNotNull(pElement, "pElement", __FILE__, __LINE__);
        IFsmElement* const element = pElement;
        const bool owned = std::any_of(m_elements.begin(), m_elements.end(),
                                       [element](const std::shared_ptr<IFsmElement>& e) { return e.get() == element; });
        if (!owned) {
            m_elements.push_back(std::shared_ptr<IFsmElement>(element));
        }
        return pElement;
    }

protected:
    // The owner; a null owner throws AssertNotNullFailure ("m_pFsm").
    Fsm* getFsm() const
    {
        zel::assert::assertNotNull(m_pFsm, "m_pFsm", __FILE__, __LINE__);
        return m_pFsm;
    }

private:
    ZelString m_name;
    Fsm* m_pFsm;
    std::vector<std::shared_ptr<IFsmElement>> m_elements;
};

} // namespace zel::fsm

#endif
