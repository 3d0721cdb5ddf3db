// GfxWrapper: what the GUI process hands to the drawing layer: keys and
// characters go on to the program's key map (which turns them into key
// mails for the GUI process), failed checks to the framework's reporting.
#ifndef GUI_GFXWRAPPER_H
#define GUI_GFXWRAPPER_H

#include "Gfx/IGfxAsserter.h"
#include "Gfx/IGfxKeyMap.h"

class GfxWrapper : public IGfxKeyMap, public IGfxAsserter {
public:
    explicit GfxWrapper(IGfxKeyMap* keyMap) : m_keyMap(keyMap) {}

    void key(int virtualKeyCode, bool up) override;
    void character(int code) override;
    void character(int code, int state) override;

    void report(const char* file, long line) override;
    void report(const char* file, long line, long value) override;
    void reportFormatted(const char* file, long line, const char* format, ...) override
        __attribute__((format(printf, 4, 5)));

private:
    IGfxKeyMap* m_keyMap;
};

#endif
