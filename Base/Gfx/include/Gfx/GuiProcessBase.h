// GuiProcessBase: what the drawing layer and its window ask of the GUI
// process. Every operation may be called from any thread and only posts a
// mail to the GUI process, where the work is done.
#ifndef GFX_GUIPROCESSBASE_H
#define GFX_GUIPROCESSBASE_H

class GuiProcessBase {
public:
    // Asks for the menu capture (the popup's "&Capture Menues").
    virtual void captureMenus() = 0;
    // Asks the GUI process to repaint its current menu.
    virtual void requestPaint() = 0;
    // Hands a display command (101..109, the window popup's ids) to the GUI
    // process, which carries it out on its own thread.
    virtual void customMail(int command) = 0;
    virtual ~GuiProcessBase() = default;
};

#endif
