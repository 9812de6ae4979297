#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    struct simulation_script_context;

    // A scenario script the simulation runs. The scripts' table and the Lua
    // state come with the scripting; until then a script defines no function.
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
    };
} // namespace velk
