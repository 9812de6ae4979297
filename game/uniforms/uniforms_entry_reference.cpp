#include "game/uniforms/uniforms_entry_reference.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"

namespace velk
{
    u64 uniforms_entry_reference::get_resolved_uniforms_index() const
    {
        VELK_ASSERT(_uniforms_index.has_value());
        return _uniforms_index.value_or(0);
    }

    bool uniforms_entry_reference::is_same_resolved_entry(const uniforms_entry_reference& rhs) const
    {
        VELK_ASSERT(_uniforms_index.has_value() && rhs._uniforms_index.has_value());
        return _uniforms_index == rhs._uniforms_index;
    }

    void serialize_uniforms_entry_reference(serializer& s, std::string_view key, uniforms_entry_reference& reference)
    {
        hashed_string name = reference.get_name();
        serialize(s, key, name);
        if (s.is_reading())
        {
            reference.set_name(std::move(name));
        }
    }

    void serialize_uniforms_entry_reference_element(serializer& s, uniforms_entry_reference& reference)
    {
        hashed_string name = reference.get_name();
        serialize_element(s, name);
        if (s.is_reading())
        {
            reference.set_name(std::move(name));
        }
    }
} // namespace velk
