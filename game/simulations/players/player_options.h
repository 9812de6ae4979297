#pragma once

#include "game/simulations/players/player_option.h"

#include <array>

namespace velk
{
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

      private:
        std::array<bool, static_cast<std::size_t>(player_option::count)> _options{};
    };
} // namespace velk
