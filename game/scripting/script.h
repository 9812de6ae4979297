#pragma once

#include "engine/utility/integer_types.h"

#include <memory>
#include <string>
#include <string_view>

namespace velk
{
    class player;
    class simulation;
    struct simulation_script_context;

    // A scenario script the simulation runs. The scripts' table and the Lua
    // state come with the scripting; until then a script runner that tests
    // install gives the scripts their behaviour.
    class script
    {
      public:
        virtual ~script() = default;

        // Whether the script's table defines the function.
        virtual bool has_function(std::string_view name) const = 0;
        // Calls the function when the script defines it.
        virtual void call_function(std::string_view name, simulation_script_context& context) = 0;
        // The same with the update's step in seconds.
        virtual void call_function_for_update(std::string_view name, simulation_script_context& context, f64 dt) = 0;
        // Calls the function with the simulation and the player when the
        // script defines it.
        virtual void call_function_for_setup_player(std::string_view name, simulation& simulation, player& player) = 0;
    };

    // Makes the script of a text under its name.
    class script_runner
    {
      public:
        virtual ~script_runner() = default;
        virtual std::unique_ptr<script> make_script(std::string_view name, std::string_view text) = 0;
    };
} // namespace velk
