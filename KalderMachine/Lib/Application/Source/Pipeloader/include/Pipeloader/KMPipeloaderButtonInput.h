// KMPipeloaderButtonInput: the two plunge keys as the key handler sets
// them ('e' the first, 'f' the second). They exist only with the plunge
// mechanism: on a disabled object every getter and setter is a failed
// check, the getters answer false and the setters store nothing.
#ifndef PIPELOADER_KMPIPELOADERBUTTONINPUT_H
#define PIPELOADER_KMPIPELOADERBUTTONINPUT_H

class KMPipeloaderButtonInput {
public:
    explicit KMPipeloaderButtonInput(bool enabled) : m_enabled(enabled) {}

    bool isEnabled() const { return m_enabled; }
    void setFirstButton(bool pressed);
    void setSecondButton(bool pressed);
    bool isFirstButton() const;
    bool isSecondButton() const;

private:
    bool isUsable(int line) const;

    bool m_enabled;
    bool m_firstButton = false;
    bool m_secondButton = false;
};

#endif
