// KMPipeloaderButtonInput: the pipe loader's two operator key flags, set
// by the key actions and read by the pipe loader's operator-panel input.
// The object exists with or without the plunge mechanism; without it
// (enabled false) every setter and getter reports a failed check, the
// setters store nothing and the getters answer false.
#ifndef MISC_KMPIPELOADERBUTTONINPUT_H
#define MISC_KMPIPELOADERBUTTONINPUT_H

class KMPipeloaderButtonInput {
public:
    explicit KMPipeloaderButtonInput(bool enabled) : m_enabled(enabled) {}

    bool isEnabled() const { return m_enabled; }
    void setFirstButton(bool pressed);
    void setSecondButton(bool pressed);
    bool getFirstButton() const;
    bool getSecondButton() const;

private:
    bool m_enabled;
    bool m_firstButton = false;
    bool m_secondButton = false;
};

#endif
