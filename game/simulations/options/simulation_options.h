#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/generation/galaxy_generator_options.h"
#include "game/simulations/options/simulation_bool_option.h"
#include "game/simulations/options/simulation_float_option.h"
#include "game/simulations/players/victory/military_victory_type.h"
#include "game/simulations/players/victory/special_victory_type.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velk
{
    class reflected_value;
    class serializer;
    struct simulation_options;

    // Sends a whole options record to the simulation as the debug action
    // command that replaces its options: the game client's send_command of
    // that command.
    using simulation_options_sender = std::function<void(const simulation_options& options)>;

    // The rules of one game that are not content, fixed before it starts and
    // part of its sync checksum: every peer holds the same record.
    struct simulation_options
    {
        std::array<bool, static_cast<std::size_t>(simulation_bool_option::count)> bool_options = {false, true, true,
                                                                                                  false, true, true};
        std::array<f32, static_cast<std::size_t>(simulation_float_option::count)> float_options = {1.f, 1.f, 1.f,
                                                                                                   1.f, 1.f, 1.f};
        // Whether the tick runs each heavy phase in parallel (true) or
        // serially.
        bool is_parallel_physics_enabled = true;
        bool is_parallel_unit_move_enabled = true;
        bool is_parallel_unit_orders_enabled = true;
        bool is_parallel_unit_ai_enabled = true;
        bool is_parallel_weapons_enabled = true;
        bool is_parallel_formations_enabled = true;
        bool is_parallel_spatial_manager_enabled = true;
        bool is_parallel_player_ai_enabled = true;
        // Whether the units' periodic updates are spread over update buckets.
        bool are_update_buckets_enabled = true;
        velk::galaxy_generator_options galaxy_generator_options;
        velk::military_victory_type military_victory_type = velk::military_victory_type::planets;

        friend bool operator==(const simulation_options&, const simulation_options&) = default;

        bool get(simulation_bool_option option) const { return bool_options[static_cast<std::size_t>(option)]; }
        f32 get(simulation_float_option option) const { return float_options[static_cast<std::size_t>(option)]; }

        // The home-planet victory by home_planet_victory_enabled, the
        // colonization victory by colonization_victory_enabled; any other
        // value asserts and answers false.
        bool is_special_victory_type_enabled(special_victory_type type) const;

        // The record's sync checksum.
        void get_checksum(u32& checksum) const;

        // "{ bools:[...] , floats:[...]" for the texts of the game's setup.
        std::string to_string() const;

        // Appends the values the debug property view edits, each named by its
        // key and bound to the options: the float options, the bool options,
        // the nine switches and the military victory type. An edit sends a
        // changed copy; the bound record changes only when the simulation
        // executes it. The options must outlive the values.
        static void make_reflected_values(const simulation_options& options,
                                          const simulation_options_sender& send_options,
                                          std::vector<std::shared_ptr<reflected_value>>& values);
    };

    void serialize(serializer& s, simulation_options& options);
} // namespace velk
