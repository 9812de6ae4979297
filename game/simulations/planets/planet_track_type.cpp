#include "game/simulations/planets/planet_track_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 6> track_type_names = {"defense", "logistics", "commerce",
                                                                      "mining",  "research",  "surveying"};
    } // namespace

    std::string_view planet_track_type_to_string(planet_track_type type)
    {
        const auto index = static_cast<std::size_t>(type);
        if (index < track_type_names.size())
        {
            return track_type_names[index];
        }
        if (type == planet_track_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }
} // namespace velk
