#pragma once

#include "game/simulations/players/player_option.h"

#include <array>

namespace velk
{
    class serializer;

    // A player's option switches, each starting at its default.
    class player_options
    {
      public:
        player_options();

        bool is_enabled(player_option option) const { return _options[static_cast<std::size_t>(option)]; }
        void set_enabled(player_option option, bool is_enabled)
        {
            _options[static_cast<std::size_t>(option)] = is_enabled;
        }

        // "options": every option's state, in option order.
        friend void serialize(serializer& s, player_options& options);
        // The ordered sum of b(state).
        friend u32 make_checksum(const player_options& options);

      private:
        std::array<bool, static_cast<std::size_t>(player_option::count)> _options{};
    };

    void serialize(serializer& s, player_options& options);
    u32 make_checksum(const player_options& options);
} // namespace velk
