#pragma once

// The field forms of GUI definition records that the general helpers do not
// cover: an owned child node. (A list left out when empty is
// serialize_optional_vector of serialize_vector.h.)

#include "engine/serialization/serialize_object.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/serialization/serializer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace velk
{
    // An owned node under a key, present only when the pointer is set.
    // Reading a present key replaces the node (and its whole subtree) with a
    // new default one read from the object; an absent key leaves the pointer
    // as it was.
    template <serializable_record T>
    void serialize_owned_node(serializer& s, std::string_view key, std::unique_ptr<T>& node)
    {
        if (s.is_reading())
        {
            bool is_present = false;
            s.get_reader().read_presence(key, is_present);
            if (is_present)
            {
                node = std::make_unique<T>();
                serialize_object(s, key, *node);
            }
            return;
        }
        const bool is_present = node != nullptr;
        s.get_writer().write_presence(key, is_present);
        if (is_present)
        {
            serialize_object(s, key, *node);
        }
    }

    // An owned node as an element of the enclosing array; a missing node is
    // made first.
    template <serializable_record T> void serialize_owned_node_element(serializer& s, std::unique_ptr<T>& node)
    {
        if (node == nullptr)
        {
            node = std::make_unique<T>();
        }
        serialize_element_object(s, *node);
    }
} // namespace velk
