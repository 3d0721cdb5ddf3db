// ZelList, a doubly linked list that recycles the nodes of
// removed elements through a spare chain.
#ifndef ZELBASIC_ZELLIST_H
#define ZELBASIC_ZELLIST_H

template <class T>
class ZelList {
public:
    struct Node {
        T value;
        Node* next;
        Node* previous;
        Node() : value(), next(nullptr), previous(nullptr) {}
    };
    // A position in the list: a node pointer (null for none).
    typedef Node* Position;

    ZelList() : m_spare(nullptr), m_spareHead(&m_spare), m_first(nullptr), m_last(nullptr) {}

    ZelList(const ZelList& other) : ZelList()
    {
        for (Node* n = other.m_first; n != nullptr; n = n->next) {
            addTail(n->value);
        }
    }

    virtual ~ZelList()
    {
        freeChain(m_first);
        freeChain(m_spare);
    }

    ZelList& operator=(const ZelList& other)
    {
        if (this != &other) {
            clear();
            for (Node* n = other.m_first; n != nullptr; n = n->next) {
                addTail(n->value);
            }
        }
        return *this;
    }

    // Takes the head of the spare chain (links cleared) or allocates a new
    // node; the caller links it in.
    Node* allocateNode()
    {
        Node* node = *m_spareHead;
        if (node != nullptr) {
            *m_spareHead = node->next;
            node->next = nullptr;
            node->previous = nullptr;
            return node;
        }
        return new Node();
    }

    // Appends a copy of the value at the back; returns its node.
    Node* addTail(const T& value)
    {
        Node* node = allocateNode();
        node->value = value;
        node->previous = m_last;
        if (m_last != nullptr) {
            m_last->next = node;
        } else {
            m_first = node;
        }
        m_last = node;
        return node;
    }

    // Inserts a copy of the value at the front; returns its node.
    Node* addHead(const T& value)
    {
        Node* node = allocateNode();
        node->value = value;
        node->next = m_first;
        if (m_first != nullptr) {
            m_first->previous = node;
        } else {
            m_last = node;
        }
        m_first = node;
        return node;
    }

    // Inserts before the first node whose value is greater (value < node),
    // or at the back; equal values keep their arrival order.
    Node* addSorted(const T& value)
    {
        Node* at = m_first;
        while (at != nullptr && !(value < at->value)) {
            at = at->next;
        }
        if (at == nullptr) {
            return addTail(value);
        }
        if (at == m_first) {
            return addHead(value);
        }
        Node* node = allocateNode();
        node->value = value;
        node->next = at;
        node->previous = at->previous;
        at->previous->next = node;
        at->previous = node;
        return node;
    }

    // First node whose value equals the given one.
    bool find(const T& value, Position& position) const
    {
        for (Node* n = m_first; n != nullptr; n = n->next) {
            if (n->value == value) {
                position = n;
                return true;
            }
        }
        return false;
    }

    // Unlinks the node at the position (into the spare chain); the position
    // moves to the following node (null after the last one).
    bool removeAt(Position& position)
    {
        if (m_first == nullptr || position == nullptr) {
            return false;
        }
        Node* node = position;
        if (m_first == m_last) {
            if (node != m_first) {
                return false;
            }
            m_first = m_last = nullptr;
            position = nullptr;
            toSpare(node);
            return true;
        }
        Node* following = node->next;
        if (node->previous != nullptr) {
            node->previous->next = node->next;
        } else {
            m_first = node->next;
        }
        if (node->next != nullptr) {
            node->next->previous = node->previous;
        } else {
            m_last = node->previous;
        }
        position = following;
        toSpare(node);
        return true;
    }

    // Removes the first node; false for an empty list.
    bool removeHead()
    {
        if (m_first == nullptr) {
            return false;
        }
        Node* node = m_first;
        m_first = node->next;
        if (m_first != nullptr) {
            m_first->previous = nullptr;
        } else {
            m_last = nullptr;
        }
        toSpare(node);
        return true;
    }

    // Puts the whole chain in front of the spare chain.
    void clear()
    {
        if (m_first == nullptr) {
            return;
        }
        m_last->next = *m_spareHead;
        *m_spareHead = m_first;
        m_first = m_last = nullptr;
    }

    Node* getHead() const { return m_first; }
    Node* getTail() const { return m_last; }
    bool isEmpty() const { return m_first == nullptr; }

    // Walks the chain.
    long count() const
    {
        long n = 0;
        for (Node* p = m_first; p != nullptr; p = p->next) {
            ++n;
        }
        return n;
    }
    long spareCount() const
    {
        long n = 0;
        for (Node* p = m_spare; p != nullptr; p = p->next) {
            ++n;
        }
        return n;
    }

    // Forward iteration over the values (for range-for).
    class iterator {
    public:
        explicit iterator(Node* n) : m_node(n) {}
        T& operator*() const { return m_node->value; }
        T* operator->() const { return &m_node->value; }
        iterator& operator++() { m_node = m_node->next; return *this; }
        bool operator==(const iterator& o) const { return m_node == o.m_node; }
        bool operator!=(const iterator& o) const { return m_node != o.m_node; }
        Node* node() const { return m_node; }
    private:
        Node* m_node;
    };
    class const_iterator {
    public:
        explicit const_iterator(const Node* n) : m_node(n) {}
        const T& operator*() const { return m_node->value; }
        const T* operator->() const { return &m_node->value; }
        const_iterator& operator++() { m_node = m_node->next; return *this; }
        bool operator==(const const_iterator& o) const { return m_node == o.m_node; }
        bool operator!=(const const_iterator& o) const { return m_node != o.m_node; }
    private:
        const Node* m_node;
    };
    iterator begin() { return iterator(m_first); }
    iterator end() { return iterator(nullptr); }
    const_iterator begin() const { return const_iterator(m_first); }
    const_iterator end() const { return const_iterator(nullptr); }

private:
    void toSpare(Node* node)
    {
        node->previous = nullptr;
        node->next = *m_spareHead;
        *m_spareHead = node;
    }
    static void freeChain(Node* n)
    {
        while (n != nullptr) {
            Node* next = n->next;
            delete n;
            n = next;
        }
    }

    Node* m_spare;
    Node** m_spareHead;
    Node* m_first;
    Node* m_last;
};

#endif
