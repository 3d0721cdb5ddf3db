// MenuStack: the open menus of one menu tree, at most 40, the root at the
// bottom; MenuTree: a tree id with its own stack (the home tree is -1).
#ifndef GUI_MENUSTACK_H
#define GUI_MENUSTACK_H

class Menu;

class MenuStack {
public:
    static constexpr int kCapacity = 40;

    void clear() { m_depth = 0; }
    // A full stack refuses the push with a failed check.
    void push(Menu* menu);
    // Only the root left: refused with a failed check.
    void pop();
    Menu* top() const { return m_depth > 0 ? m_menus[m_depth - 1] : nullptr; }
    bool isAtRoot() const { return m_depth == 1; }
    void resetToRoot()
    {
        if (m_depth > 1) m_depth = 1;
    }
    int depth() const { return m_depth; }

private:
    Menu* m_menus[kCapacity] = {};
    int m_depth = 0;
};

class MenuTree {
public:
    explicit MenuTree(long id) : m_id(id) {}
    long getId() const { return m_id; }
    MenuStack& stack() { return m_stack; }

private:
    long m_id;
    MenuStack m_stack;
};

#endif
