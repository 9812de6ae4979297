#include "game/simulations/options/simulation_options.h"

#include "engine/reflection/reflected_bool_value.h"
#include "engine/reflection/reflected_enum.h"
#include "engine/reflection/reflected_float_value.h"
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
        // The nine switches in their order, under their keys.
        struct switch_field
        {
            std::string_view name;
            bool simulation_options::*member;
        };
        constexpr switch_field switch_fields[] = {
            {"is_parallel_physics_enabled", &simulation_options::is_parallel_physics_enabled},
            {"is_parallel_unit_move_enabled", &simulation_options::is_parallel_unit_move_enabled},
            {"is_parallel_unit_orders_enabled", &simulation_options::is_parallel_unit_orders_enabled},
            {"is_parallel_unit_ai_enabled", &simulation_options::is_parallel_unit_ai_enabled},
            {"is_parallel_weapons_enabled", &simulation_options::is_parallel_weapons_enabled},
            {"is_parallel_formations_enabled", &simulation_options::is_parallel_formations_enabled},
            {"is_parallel_spatial_manager_enabled", &simulation_options::is_parallel_spatial_manager_enabled},
            {"is_parallel_player_ai_enabled", &simulation_options::is_parallel_player_ai_enabled},
            {"are_update_buckets_enabled", &simulation_options::are_update_buckets_enabled},
        };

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
        for (const switch_field& field : switch_fields)
        {
            sum += this->*field.member ? 1u : 0u;
        }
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

    namespace
    {
        // A value bound to one field of the options. field gives that field of
        // any record. An edit writes the new value into a copy of the bound
        // record and sends the copy: the bound record changes only when the
        // simulation executes the command that carries it.
        template <typename Value, typename T, typename Field>
        std::shared_ptr<reflected_value> make_option_value(std::string_view name, const simulation_options& options,
                                                           const simulation_options_sender& send_options, Field field)
        {
            const T* data = &field(options);
            return std::make_shared<Value>(std::string(name), data, [&options, send_options, field](const T& value) {
                simulation_options copy = options;
                field(copy) = value;
                send_options(copy);
            });
        }

        template <typename Field>
        std::shared_ptr<reflected_value> make_switch_value(std::string_view name, const simulation_options& options,
                                                           const simulation_options_sender& send_options, Field field)
        {
            return make_option_value<reflected_bool_value, bool>(name, options, send_options, field);
        }
    } // namespace

    void simulation_options::make_reflected_values(const simulation_options& options,
                                                   const simulation_options_sender& send_options,
                                                   std::vector<std::shared_ptr<reflected_value>>& values)
    {
        for (std::size_t i = 0; i < options.float_options.size(); ++i)
        {
            values.push_back(make_option_value<reflected_float_value, f32>(
                velk::to_string(static_cast<simulation_float_option>(i)), options,
                send_options, [i](auto& record) -> auto& { return record.float_options[i]; }));
        }
        for (std::size_t i = 0; i < options.bool_options.size(); ++i)
        {
            values.push_back(make_switch_value(
                velk::to_string(static_cast<simulation_bool_option>(i)), options,
                send_options, [i](auto& record) -> auto& { return record.bool_options[i]; }));
        }
        for (const switch_field& field : switch_fields)
        {
            const auto member = field.member;
            values.push_back(make_switch_value(
                field.name, options, send_options, [member](auto& record) -> auto& { return record.*member; }));
        }
        values.push_back(
            make_option_value<reflected_enum_value<velk::military_victory_type>, velk::military_victory_type>(
                "military_victory_type", options, send_options,
                [](auto& record) -> auto& { return record.military_victory_type; }));
    }

    void serialize(serializer& s, simulation_options& options)
    {
        serialize(s, "bool_options", options.bool_options);
        serialize(s, "float_options", options.float_options);
        for (const switch_field& field : switch_fields)
        {
            serialize(s, field.name, options.*field.member);
        }
        serialize(s, "galaxy_generator_options", options.galaxy_generator_options);
        serialize_enum_by_value(s, "military_victory_type", options.military_victory_type);
    }
} // namespace velk
