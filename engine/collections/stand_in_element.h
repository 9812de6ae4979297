#pragma once

#include <cstdlib>
#include <memory>
#include <type_traits>

namespace velk::detail
{
    // What an element accessor hands out after its index check failed and the
    // assertion handler answered "continue": a per-thread default value, made
    // afresh on every use. Reads see a default element and writes land in the
    // stand-in, never outside the container's storage or on a live element.
    // A type without a default value has nothing that could stand in for it,
    // so the process stops rather than touch memory that holds no element.
    template <typename T> T& stand_in_element()
    {
        using element_type = std::remove_const_t<T>;
        if constexpr (std::is_default_constructible_v<element_type>)
        {
            thread_local element_type element{};
            std::destroy_at(&element);
            std::construct_at(&element);
            return element;
        }
        else
        {
            std::abort();
        }
    }
} // namespace velk::detail
