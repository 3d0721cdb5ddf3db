// The database items of the simulated operator units, by name: the panels
// and test tools write the inputs (joystick, keys, status), the units
// write what App sends them (LEDs, texts, GUI viewports). createMuItems
// adds them to the program's item table once, with ids of DbIdFactory
// (memory type 1, storage place 7); the units find them by name when they
// are set up. Vector items hold the elements of both unit indexes:
//
//     name                      kind        elements  min    default  max
//     MU_JOYSTICK               long        16        -100   0        100
//     MU_JOYSTICK_BUTTONS       bool        64        0      0        1
//     MU_STATUS_DATA            word        2         0      1        127
//     MU_JOG_DIAL               long        2         -8000  0        8000
//     MU_MESSAGE_COUNTER        long        2         0      0        127
//     MU_SUPPLY_VOLTAGE         word        2         0      120      255
//     MU_CODE_VERSION_HIGH/LOW  word        2         0      version  255
//     MU_LAYOUT_ID_HIGH/LOW     word        2         0      5 / 232  255
//     MU_FAULT_CODE             word        2         0      0        255
//     MU_STATUS_BITS            word        2         0      0        255
//     MU_KEYS                   bool        104       0      0        1
//     MU_LEDS                   bool        100       0      0        1
//     MU1_TEXT1 .. MU2_TEXT2    16-bit text 20 characters, empty
//     MU_4WAY_SELECTOR          long        2         0      0        3
//     MU_FLAGS                  word        2         0      0        255
//     MU_SHUTDOWN_TIME          word        2         0      0        255
//     MU_GUI_MENU_ID            word        2         0      0        127
//     MU<m>_GUI_VIEWPORT<v>     8-bit text  20 characters, empty (m 1-2, v 1-6)
//
// The code version defaults are the major and minor number of the
// operator units' software version (module type 13) installed before. The
// shutdown time takes every byte value of App's LED frame (60 and more
// among them), so its limit is 255.
#ifndef HELVIKBASE_MUDATABASEITEMS_H
#define HELVIKBASE_MUDATABASEITEMS_H

void createMuItems();

#endif
