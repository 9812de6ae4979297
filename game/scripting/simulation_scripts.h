#pragma once

#include "game/scripting/script.h"

#include <memory>
#include <string>
#include <vector>

namespace velk
{
    class simulation;

    // What the simulation hands every script call.
    struct simulation_script_context
    {
        simulation* owner = nullptr;
    };

    // The scripts of a game, in the order they were added, with the context
    // their calls get.
    class simulation_scripts
    {
      public:
        explicit simulation_scripts(simulation& owner) { _context.owner = &owner; }

        const std::vector<std::unique_ptr<script>>& get_scripts() const { return _scripts; }
        // The names the scripts were added under, in the same order.
        const std::vector<std::string>& get_script_names() const { return _script_names; }
        void add_script(std::unique_ptr<script> added, std::string name = {})
        {
            _scripts.push_back(std::move(added));
            _script_names.push_back(std::move(name));
        }
        // Adds the script the runner makes of the text; without a runner the
        // script defines no function.
        void add_script(std::string_view name, std::string_view text);
        // Lets every script set its scenario up once, in the order added.
        void setup_scenario();
        // Deletes every script.
        void clear()
        {
            _scripts.clear();
            _script_names.clear();
        }

        // The runner that makes scripts of texts (not owned); none until the
        // scripting installs one.
        void set_runner(script_runner* runner) { _runner = runner; }

        simulation_script_context& get_context() { return _context; }

      private:
        std::vector<std::unique_ptr<script>> _scripts;
        std::vector<std::string> _script_names;
        script_runner* _runner = nullptr;
        simulation_script_context _context;
    };
} // namespace velk
