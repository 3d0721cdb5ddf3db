// IMouseActionListener: a receiver of the window's pointer actions.
//
// | action | cause                                               |
// |--------|-----------------------------------------------------|
// | 0      | left button down                                    |
// | 1      | left button up                                      |
// | 2      | moved with a button down (only with reporting on)   |
// | 3      | left double click (the second press of two)         |
// | 4      | wheel turned away from the user                     |
// | 5      | wheel turned towards the user                       |
// | 6      | middle button down                                  |
// | 7      | middle button up                                    |
//
// x and y are pixels of the window's client area. The right button opens
// the window's popup and is not reported.
#ifndef GFX_IMOUSEACTIONLISTENER_H
#define GFX_IMOUSEACTIONLISTENER_H

class IMouseActionListener {
public:
    virtual ~IMouseActionListener() = default;
    virtual void onMouseAction(int x, int y, int action) = 0;
};

#endif
