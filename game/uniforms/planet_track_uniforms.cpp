#include "game/uniforms/planet_track_uniforms.h"

#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "game/uniforms/uniforms_validation_params.h"

namespace velk
{
    namespace
    {
        template <typename T> void planet_track_refresh(const resource_ptr<T>& ptr)
        {
            if (ptr.has_id() && resource_ptr<T>::s_factory != nullptr)
            {
                ptr.refresh();
            }
        }
    } // namespace

    void planet_track_uniforms::refresh_resources()
    {
        for (const std::optional<planet_track_uniforms_entry>& entry : planet_tracks)
        {
            if (entry.has_value())
            {
                planet_track_refresh(entry->hud_icon);
                planet_track_refresh(entry->tooltip_icon);
                planet_track_refresh(entry->name);
                planet_track_refresh(entry->desc);
                planet_track_refresh(entry->current_level_label);
                planet_track_refresh(entry->max_level_label);
            }
        }
    }

    void planet_track_uniforms::make_checksum(u32& checksum) const
    {
        checksum =
            make_list_checksum(planet_tracks, [](const std::optional<planet_track_uniforms_entry>&) { return 1u; });
    }

    void planet_track_uniforms::serialize(serializer& s)
    {
        serialize_planet_tracks(s, "planet_tracks", planet_tracks);
    }

    void planet_track_uniforms::validate(uniforms_validation_params& params)
    {
        validate_planet_tracks(planet_tracks, params);
    }

    const planet_track_uniforms_entry& planet_track_uniforms::get_track_definition(planet_track_type type) const
    {
        static const planet_track_uniforms_entry empty_entry;
        const auto index = static_cast<std::size_t>(type);
        if (!VELK_CHECK(index < planet_tracks.size()) || !planet_tracks[index].has_value())
        {
            return empty_entry;
        }
        return *planet_tracks[index];
    }
} // namespace velk
