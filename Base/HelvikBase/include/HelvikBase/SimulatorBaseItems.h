// The simulator's own base items and process entries. The framework's GUI,
// console, language and log services expect a few base database items and
// process map entries that App defines in its start-up; the simulator
// defines its own set:
//
//     id       kind  min       default  max      App's item of the same id
//     -100000  bool  0         0        0
//     -100001  long  -1000000  0        1000000   (and -100002, -100003)
//     -100004  long  0         0        7
//     -100010  long  0         0        1000
//     -100008  long  0         0        10
//     -100009  long  0         0        1
//     -100007  long  0         0        2.1      LDBI_LOAD_SAVE_UNIT
//     -100011  long  0         10       1000
//     -100012  long  -2^31     0        2^31-1
//     -100020  long  0         0        300
//     -100080  long  0         120      300      CON_SEL_MOD
//     -100102  long  0         0        2        LDBI_SELECTED_LANGUAGE
//     -110062  bool  0         0        1        LDBRG_IS_BACKGROUND_LIGHT_INITIALIZED
//     -100141  bool  0         0        1        LDBI_GLOBAL_SYSTEM_LOG_GROUP
//     -100142  bool  0         0        1        LDBI_GLOBAL_SYSTEM_LOG_WRITE
//     -100110  long  0         0        5000
//
// each nameless, RAM (memory type 1), storage place 7, one element, no
// configuration flags, open to every module type; and the processes 10031,
// 10029, 10030, 10032 to 10038 of module type 7.
#ifndef HELVIKBASE_SIMULATORBASEITEMS_H
#define HELVIKBASE_SIMULATORBASEITEMS_H

class SimulatorBaseItems {
public:
    // The first call adds the items to the program's item table, in the
    // order above, under the singleton lock; later calls return at once.
    static SimulatorBaseItems* instance();

    SimulatorBaseItems(const SimulatorBaseItems&) = delete;
    SimulatorBaseItems& operator=(const SimulatorBaseItems&) = delete;

private:
    SimulatorBaseItems();

    template <class T>
    friend class Singleton;
};

// Adds the simulator's processes to the program's process map, in the order
// above, then its console commander (BaseGuiAidProcess_S); once, during
// start-up.
void addSimulatorProcessEntries();

#endif
