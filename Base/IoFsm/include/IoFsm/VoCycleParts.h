// The parts of the MMI, PWM and power I/O module objects with what one I/O
// cycle knows of them:
//
//     VoCycleInput   an input part and whether its frame came this cycle:
//                    take unpacks a frame into the part and updates its
//                    items, settle hands the part its status (whether the
//                    frame came) and says whether the part is done (not
//                    used, or its frame came), restart forgets the frame
//     VoCycleOutput  an output part and whether it was written this cycle:
//                    feedBack hands a used part the feedback of the cycle
//                    by the last status, then forgets the write
//
// voSettleInputs settles inputs in the order given and says whether all
// are done.
#ifndef IOFSM_VOCYCLEPARTS_H
#define IOFSM_VOCYCLEPARTS_H

#include <algorithm>
#include <iterator>
#include <utility>

#include "ZelGeneral/can/CanMail.h"

class DbParamOrder;

template <class Part>
class VoCycleInput {
public:
    template <class... Args>
    explicit VoCycleInput(Args&&... args) : m_part(std::forward<Args>(args)...)
    {
    }

    void take(CanMail& mail)
    {
        m_part.serialize(mail.data, mail.length, false);
        m_part.update();
        m_received = true;
    }
    bool settle()
    {
        m_part.setStatus(m_received);
        return !m_part.isUsed() || m_received;
    }
    void restart() { m_received = false; }
    void onParameterChange(DbParamOrder& order) { m_part.onParameterChange(order); }
    const Part& part() const { return m_part; }

private:
    Part m_part;
    bool m_received = false;
};

template <class... Parts>
bool voSettleInputs(VoCycleInput<Parts>&... inputs)
{
    const bool done[] = {inputs.settle()...};
    return std::all_of(std::begin(done), std::end(done), [](bool d) { return d; });
}

template <class Part>
class VoCycleOutput {
public:
    template <class... Args>
    explicit VoCycleOutput(Args&&... args) : m_part(std::forward<Args>(args)...)
    {
    }

    Part& part() { return m_part; }
    const Part& part() const { return m_part; }
    void setWritten() { m_written = true; }
    template <class Status>
    void feedBack(const Status& status)
    {
        if (m_part.isUsed()) {
            m_part.feedback(m_written, status);
        }
        m_written = false;
    }
    void setSupervision(bool on) { m_part.setSupervision(on); }

private:
    Part m_part;
    bool m_written = false;
};

#endif
