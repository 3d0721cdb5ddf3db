// IGfxAsserter: where the drawing layer sends its failed checks. The GUI
// process hands one over at start-up (its wrapper forwards to the
// framework's failed-check reporting); until then the layer reports nothing.
#ifndef GFX_IGFXASSERTER_H
#define GFX_IGFXASSERTER_H

class IGfxAsserter {
public:
    virtual ~IGfxAsserter() = default;
    // A failed check at file and line.
    virtual void report(const char* file, long line) = 0;
    // The same with a value (a bitmap id, for example).
    virtual void report(const char* file, long line, long value) = 0;
    // The same with a printf-style message of at most 299 characters.
    virtual void reportFormatted(const char* file, long line, const char* format, ...)
        __attribute__((format(printf, 4, 5))) = 0;
};

#endif
