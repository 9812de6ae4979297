#pragma once

#include "engine/resources/resource_id.h"
#include "engine/resources/resource_ptr.h"
#include "engine/serialization/serializer.h"

#include <string_view>

namespace velk
{
    // A reference travels as its id text; reading leaves the pointer
    // unresolved, with the reader's current path as the id's source.

    void serialize_resource_id(serializer& s, std::string_view key, resource_id& id);
    // The id as an element of the enclosing array.
    void serialize_resource_id_element(serializer& s, resource_id& id);
    // The element form, so that lists of ids work with the generic helpers.
    inline void serialize_element(serializer& s, resource_id& id)
    {
        serialize_resource_id_element(s, id);
    }
    // Left out when the id equals the default text; an absent key reads as
    // the default text.
    void serialize_resource_id_with_default(serializer& s, std::string_view key, resource_id& id,
                                            std::string_view default_id_text);

    namespace detail
    {
        template <typename T, typename SerializeId>
        void serialize_resource_ptr_id(serializer& s, resource_ptr<T>& ptr, SerializeId&& serialize_id)
        {
            resource_id id = ptr.get_id();
            serialize_id(id);
            if (s.is_reading())
            {
                ptr.set_id(std::move(id));
            }
        }
    } // namespace detail

    template <typename T> void serialize_resource_ptr(serializer& s, std::string_view key, resource_ptr<T>& ptr)
    {
        detail::serialize_resource_ptr_id(s, ptr, [&](resource_id& id) { serialize_resource_id(s, key, id); });
    }

    template <typename T>
    void serialize_resource_ptr_with_default(serializer& s, std::string_view key, resource_ptr<T>& ptr,
                                             std::string_view default_id_text)
    {
        detail::serialize_resource_ptr_id(
            s, ptr, [&](resource_id& id) { serialize_resource_id_with_default(s, key, id, default_id_text); });
    }

    // GUI control styles whose key is missing use the style named "default".
    template <typename T>
    void serialize_resource_ptr_allowing_default(serializer& s, std::string_view key, resource_ptr<T>& ptr)
    {
        serialize_resource_ptr_with_default(s, key, ptr, "default");
    }

    // The keyed and element forms, so that references work in vectors, maps
    // and the other generic helpers.
    template <typename T> void serialize(serializer& s, std::string_view key, resource_ptr<T>& ptr)
    {
        serialize_resource_ptr(s, key, ptr);
    }

    template <typename T> void serialize_element(serializer& s, resource_ptr<T>& ptr)
    {
        detail::serialize_resource_ptr_id(s, ptr, [&](resource_id& id) { serialize_resource_id_element(s, id); });
    }
} // namespace velk
