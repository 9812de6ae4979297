#pragma once

#include "game/uniforms/uniforms_entry_reference.h"

#include <string_view>
#include <vector>

namespace velk
{
    class game_uniforms;
    class serializer;
    struct player_race_definition;

    // The race a player definition names: its name, resolved against the
    // race uniforms to the race's position.
    class player_race : public uniforms_entry_reference
    {
      public:
        using uniforms_entry_reference::uniforms_entry_reference;

        // The first race whose name equals this one byte for byte; without
        // one, "player_race not found in uniforms: {}" joins the errors and
        // the first race is used (index 0).
        void resolve_uniforms_index(const game_uniforms& uniforms, std::vector<std::string>& errors);

        // The race, none when there are no races; the reference must be resolved.
        const player_race_definition* get_race_definition(const game_uniforms& uniforms) const;

        friend bool operator==(const player_race& a, const player_race& b) { return a.get_name() == b.get_name(); }
    };

    // The race's name under the key; reading forgets the resolved index.
    void serialize(serializer& s, std::string_view key, player_race& race);
} // namespace velk
