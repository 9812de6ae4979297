#pragma once

#include "engine/localization/localized_text.h"
#include "engine/rendering/brushes/brush.h"
#include "engine/resources/resource_ptr.h"
#include "game/simulations/planets/planet_track_type.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace velk
{
    class serializer;
    class validation_error_sink;

    // How the interface shows one planet track.
    struct planet_track_uniforms_entry
    {
        resource_ptr<brush> hud_icon;
        resource_ptr<brush> tooltip_icon;
        resource_ptr<localized_text> name;
        resource_ptr<localized_text> desc;
        resource_ptr<localized_text> current_level_label;
        resource_ptr<localized_text> max_level_label;
    };

    // "hud_icon", "tooltip_icon", then the four texts, each left out when empty.
    void serialize(serializer& s, planet_track_uniforms_entry& entry);

    using planet_track_uniforms_entries =
        std::array<std::optional<planet_track_uniforms_entry>, static_cast<std::size_t>(planet_track_type::count)>;

    // An object under the key with one optional entry per track type, keyed
    // by the type's name in type order.
    void serialize_planet_tracks(serializer& s, std::string_view key, planet_track_uniforms_entries& entries);
    // "planet_track:{} missing" for every track type without an entry.
    void validate_planet_tracks(const planet_track_uniforms_entries& entries, validation_error_sink& errors);
} // namespace velk
