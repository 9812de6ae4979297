#include "game/simulations/options/simulation_options.h"

#include "engine/serialization/serialize.h"
#include "engine/strings/join_strings.h"
#include "engine/strings/to_string.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

#include <fmt/format.h>

#include <vector>

namespace velk
{
    namespace
    {
        // A bool counts by its value at its position. The zero-as-one rule of
        // lists would make false and true weigh the same, and the checksum
        // would not see a rule switched between two peers.
        template <std::size_t N> u32 make_bool_array_checksum(const std::array<bool, N>& values)
        {
            u32 sum = 0;
            u32 position = 1;
            for (const bool value : values)
            {
                sum += (value ? 1u : 0u) * position;
                ++position;
            }
            return sum;
        }

        u32 count_on(std::initializer_list<bool> switches)
        {
            u32 count = 0;
            for (const bool is_on : switches)
            {
                count += is_on ? 1u : 0u;
            }
            return count;
        }
    } // namespace

    bool simulation_options::is_special_victory_type_enabled(special_victory_type type) const
    {
        switch (type)
        {
        case special_victory_type::home_planet:
            return get(simulation_bool_option::home_planet_victory_enabled);
        case special_victory_type::colonization:
            return get(simulation_bool_option::colonization_victory_enabled);
        case special_victory_type::count:
            break;
        }
        VELK_ASSERT(false);
        return false;
    }

    void simulation_options::get_checksum(u32& checksum) const
    {
        u32 sum = make_bool_array_checksum(bool_options);
        sum += make_list_checksum(float_options, [](f32 value) { return fletcher32_of(value); });
        sum +=
            count_on({is_parallel_physics_enabled, is_parallel_unit_move_enabled, is_parallel_unit_orders_enabled,
                      is_parallel_unit_ai_enabled, is_parallel_weapons_enabled, is_parallel_formations_enabled,
                      is_parallel_spatial_manager_enabled, is_parallel_player_ai_enabled, are_update_buckets_enabled});
        sum += make_bool_array_checksum(galaxy_generator_options.excluded_npcs);
        sum += count_on({galaxy_generator_options.exclude_asteroids, galaxy_generator_options.exclude_militia,
                         galaxy_generator_options.exclude_loot});
        sum += static_cast<u32>(military_victory_type);
        checksum = sum;
    }

    std::string simulation_options::to_string() const
    {
        std::vector<std::string> bools;
        for (const bool value : bool_options)
        {
            bools.emplace_back(value ? "true" : "false");
        }
        std::vector<std::string> floats;
        for (const f32 value : float_options)
        {
            floats.push_back(float_to_string(value));
        }
        return fmt::format("{{ bools:[{}] , floats:[{}]", join_strings(" , ", bools), join_strings(" , ", floats));
    }

    void serialize(serializer& s, simulation_options& options)
    {
        serialize(s, "bool_options", options.bool_options);
        serialize(s, "float_options", options.float_options);
        serialize(s, "is_parallel_physics_enabled", options.is_parallel_physics_enabled);
        serialize(s, "is_parallel_unit_move_enabled", options.is_parallel_unit_move_enabled);
        serialize(s, "is_parallel_unit_orders_enabled", options.is_parallel_unit_orders_enabled);
        serialize(s, "is_parallel_unit_ai_enabled", options.is_parallel_unit_ai_enabled);
        serialize(s, "is_parallel_weapons_enabled", options.is_parallel_weapons_enabled);
        serialize(s, "is_parallel_formations_enabled", options.is_parallel_formations_enabled);
        serialize(s, "is_parallel_spatial_manager_enabled", options.is_parallel_spatial_manager_enabled);
        serialize(s, "is_parallel_player_ai_enabled", options.is_parallel_player_ai_enabled);
        serialize(s, "are_update_buckets_enabled", options.are_update_buckets_enabled);
        serialize(s, "galaxy_generator_options", options.galaxy_generator_options);
        serialize_enum_by_value(s, "military_victory_type", options.military_victory_type);
    }
} // namespace velk
