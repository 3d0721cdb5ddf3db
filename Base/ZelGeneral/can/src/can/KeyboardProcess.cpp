#include "ZelGeneral/can/KeyboardProcess.h"

#include "ZelGeneral/can/IConsoleKeySink.h"

namespace {

constexpr std::int32_t kCharacterKey = 0;
constexpr std::int32_t kVirtualKey = 1;

} // namespace

KeyboardProcess::KeyboardProcess(IConsoleKeySink& sink, zel::hw::IOsShell& shell)
    : ZelProcess(kSetup, "KeyboardProcess", nullptr, false),
      m_sink(sink),
      m_shell(shell)
{
}

void KeyboardProcess::run()
{
    OSH_ConsoleKey key{};
    // A console whose input has ended answers at once for ever.
    while (m_shell.OSH_readConsoleKey(key)) {
        const bool released = key.released != 0;
        if (key.kind == kCharacterKey) {
            m_sink.onCharacter(key.code, released);
        } else if (key.kind == kVirtualKey) {
            m_sink.onKey(key.code, released);
        }
    }
}
