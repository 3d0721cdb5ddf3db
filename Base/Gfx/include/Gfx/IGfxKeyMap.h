// IGfxKeyMap: the receiver of the window's keyboard input. Keys arrive as
// Windows virtual-key numbers (8 backspace, 9 tab, 13 return, 27 escape,
// 33..40 page and arrow keys, 45 insert, 46 delete, '0'..'9', 'A'..'Z',
// 112..123 F1..F12, ...); characters as code page 1252 codes. The window
// never passes the character 13: Enter arrives as its key only.
#ifndef GFX_IGFXKEYMAP_H
#define GFX_IGFXKEYMAP_H

class IGfxKeyMap {
public:
    virtual ~IGfxKeyMap() = default;
    // A key went down (up false) or up (up true).
    virtual void key(int virtualKeyCode, bool up) = 0;
    // A character was typed.
    virtual void character(int code) = 0;
    // A character with a key state; the window does not call it.
    virtual void character(int code, int state) = 0;
};

#endif
