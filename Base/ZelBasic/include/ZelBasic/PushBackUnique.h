// PushBackUnique, appends an element to a std::vector unless an
// equal one is already in it; true when appended.
#ifndef ZELBASIC_PUSHBACKUNIQUE_H
#define ZELBASIC_PUSHBACKUNIQUE_H

#include <algorithm>
#include <vector>

template <class T, class A>
bool pushBackUnique(std::vector<T, A>& vector, const T& element)
{
    if (std::find(vector.begin(), vector.end(), element) != vector.end()) {
        return false;
    }
    vector.push_back(element);
    return true;
}

#endif
