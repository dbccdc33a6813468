#pragma once
// The names of an enum's values as a file or a message writes them.

#include <array>
#include <cstddef>

namespace zv {

template <typename E> struct Named {
    E value;
    const char* name;
};

// The name of `value`; the first one for a value of none.
template <typename E, std::size_t N>
const char* nameOf(const std::array<Named<E>, N>& names, E value) {
    for (const Named<E>& n : names)
        if (n.value == value) return n.name;
    return names[0].name;
}

} // namespace zv
