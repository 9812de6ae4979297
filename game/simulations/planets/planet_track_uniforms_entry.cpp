#include "game/simulations/planets/planet_track_uniforms_entry.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "game/uniforms/validation_error_sink.h"

#include <fmt/format.h>

namespace velk
{
    void serialize(serializer& s, planet_track_uniforms_entry& entry)
    {
        serialize_resource_ptr(s, "hud_icon", entry.hud_icon);
        serialize_resource_ptr(s, "tooltip_icon", entry.tooltip_icon);
        serialize_resource_ptr_with_default(s, "name", entry.name, "");
        serialize_resource_ptr_with_default(s, "desc", entry.desc, "");
        serialize_resource_ptr_with_default(s, "current_level_label", entry.current_level_label, "");
        serialize_resource_ptr_with_default(s, "max_level_label", entry.max_level_label, "");
    }

    void serialize_planet_tracks(serializer& s, std::string_view key, planet_track_uniforms_entries& entries)
    {
        begin_object(s, key);
        for (std::size_t i = 0; i < entries.size(); ++i)
        {
            serialize_optional(s, to_string(static_cast<planet_track_type>(i)), entries[i]);
        }
        end_object(s);
    }

    void validate_planet_tracks(const planet_track_uniforms_entries& entries, validation_error_sink& errors)
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
        {
            if (!entries[i].has_value())
            {
                errors.add_error(fmt::format("planet_track:{} missing", to_string(static_cast<planet_track_type>(i))));
            }
        }
    }
} // namespace velk
