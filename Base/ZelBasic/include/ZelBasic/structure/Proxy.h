// zel::structure::Proxy<I, S, D>: the base of objects that implement the
// interface I by passing its operations on to a subject S (usually I
// itself). The subject is given at construction or, when that is null,
// supplied on first use by createRealSubject, which a derived class
// overrides to find or make it; a null answer is not final, so the next use
// asks again. Once held, a subject is never replaced.
//
// A derived class forwards every operation through getRealSubject:
//
//     std::int32_t get() const override { return getRealSubject()->get(); }
//     void set(const std::int32_t& v) override { getRealSubject()->set(v); }
//
// Without a subject, getRealSubject throws zel::assert::AssertNotNullFailure
// "m_pRealSubject" (source ProxyImpl, line 44 for the form used by changing
// operations, 59 for the const form used by reading ones) and the operation
// is not performed. D, the delete policy, decides what destruction does to
// the subject: NoDelete<S> leaves it alone, and whoever owns the subject
// keeps it alive as long as the proxy uses it. The proxy has no lock: it is
// used by one thread at a time, or given its subject at construction.
#ifndef ZELBASIC_STRUCTURE_PROXY_H
#define ZELBASIC_STRUCTURE_PROXY_H

#include "ZelBasic/AssertionFailure.h"

namespace zel::structure {

template <class T>
struct NoDelete {
    void operator()(T* /*subject*/) const {}
};

template <class I, class S = I, class D = NoDelete<S>>
class Proxy : public I {
public:
    explicit Proxy(S* subject) : m_pRealSubject(subject) {}
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;
    ~Proxy() override { D()(m_pRealSubject); }

protected:
    // Finds or makes the subject when the proxy is used without one; the
    // default has none.
    virtual S* createRealSubject() const { return nullptr; }

    // The subject, for operations that change its state.
    S* getRealSubject()
    {
        ensureSubject();
        zel::assert::assertNotNull(m_pRealSubject, "m_pRealSubject", "ProxyImpl", 44);
        return m_pRealSubject;
    }
    // The subject, for operations that only read it.
    S* getRealSubject() const
    {
        ensureSubject();
        zel::assert::assertNotNull(m_pRealSubject, "m_pRealSubject", "ProxyImpl", 59);
        return m_pRealSubject;
    }

private:
    void ensureSubject() const
    {
        if (m_pRealSubject == nullptr) {
            m_pRealSubject = createRealSubject();
        }
    }

    mutable S* m_pRealSubject;
};

} // namespace zel::structure

#endif
