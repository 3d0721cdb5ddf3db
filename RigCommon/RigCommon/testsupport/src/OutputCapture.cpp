/*
 * Funnels console lines, positioned texts and developer-log entries into one list, guarded by one
 * mutex, so that their relative order is kept. The output objects are statics that outlive each
 * capture and hold no data themselves; they pass everything to the shared state, which drops it
 * unless a capture is active. Constructing a capture empties and opens that state, and destroying
 * it closes and empties it again.
 */
#include "RigCommonTest/OutputCapture.h"

#include <mutex>

#include "Hw/IXYPrinter.h"
#include "Hw/PrintList.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelTextSink.h"

namespace rigc::test {

namespace {

struct CaptureState {
    std::mutex lock;
    bool active = false;
    std::vector<OutputCapture::Entry> entries;

    // The active flag is tested under the same lock that the constructor and destructor take, so
    // no entry slips in after a capture has ended. A null text is recorded as an empty one.
    void add(OutputCapture::Kind kind, const char* text, std::int32_t value)
    {
        std::lock_guard<std::mutex> guard(lock);
        if (active) {
            entries.push_back({kind, text != nullptr ? text : "", value});
        }
    }
};

CaptureState& captureState()
{
    static CaptureState state;
    return state;
}

// One object serves as both text sink and positioned printer. The using declaration keeps the base
// class's other writeLine overloads visible, which the override would otherwise hide.
class CaptureText : public ZelTextSink, public IXYPrinter {
public:
    using ZelTextSink::writeLine;
    bool writeLine(const char* text, bool) override
    {
        captureState().add(OutputCapture::Kind::Console, text, 0);
        return true;
    }
    // Single characters are accepted but leave no entry.
    bool writeChar(char) override { return true; }
    void printAt(int column, int, const char* text) override
    {
        captureState().add(OutputCapture::Kind::ConsoleAt, text, column);
    }
};

class CaptureDeveloperLog : public IDeveloperLogStoreBase {
public:
    void storeKind2(const ZelString& text, std::int32_t) override
    {
        captureState().add(OutputCapture::Kind::DeveloperLog, text.c_str(), 2);
    }
    void storeKind1(const ZelString& text, std::int32_t) override
    {
        captureState().add(OutputCapture::Kind::DeveloperLog, text.c_str(), 1);
    }
    void store(const ZelString& text, std::int32_t) override
    {
        captureState().add(OutputCapture::Kind::DeveloperLog, text.c_str(), 0);
    }
};

void registerCaptureOutputs()
{
    // The initialiser of a static runs once, even with several threads, so later captures do not
    // register the outputs again and record each line twice.
    static bool s_registered = [] {
        static CaptureText text;
        PrintList::instance()->addText(&text);
        PrintList::instance()->addPrinter(&text);
        return true;
    }();
    (void)s_registered;
}

CaptureDeveloperLog& captureDeveloperLog()
{
    static CaptureDeveloperLog store;
    return store;
}

} // namespace

// The state is one for the whole program: captures that overlap share their entries, a new one
// empties the list, and the first to end stops the recording for both.
OutputCapture::OutputCapture()
{
    registerCaptureOutputs();
    setDeveloperLogStore(&captureDeveloperLog());
    std::lock_guard<std::mutex> guard(captureState().lock);
    captureState().entries.clear();
    captureState().active = true;
}

OutputCapture::~OutputCapture()
{
    setDeveloperLogStore(nullptr);
    std::lock_guard<std::mutex> guard(captureState().lock);
    captureState().active = false;
    captureState().entries.clear();
}

std::vector<OutputCapture::Entry> OutputCapture::entries() const
{
    std::lock_guard<std::mutex> guard(captureState().lock);
    return captureState().entries;
}

void OutputCapture::clear()
{
    std::lock_guard<std::mutex> guard(captureState().lock);
    captureState().entries.clear();
}

} // namespace rigc::test
