// ThreadInfo: what a thread body tells its exception handler about the
// thread: its name and its ProcessIdent.
#ifndef ZELGENERAL_EXCEPTION_THREADINFO_H
#define ZELGENERAL_EXCEPTION_THREADINFO_H

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::exception {

class ThreadInfo {
public:
    ThreadInfo(const ZelString& name, const ProcessIdent& ident) : m_name(name), m_ident(ident) {}

    const ZelString& getName() const { return m_name; }
    const ProcessIdent& getIdent() const { return m_ident; }
    // "PId=%d HwU=%d Inst=%d": process id, module index, instance.
    ZelString toText() const;

private:
    ZelString m_name;
    ProcessIdent m_ident;
};

} // namespace zel::exception

#endif
