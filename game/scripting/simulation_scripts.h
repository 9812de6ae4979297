#pragma once

#include "game/scripting/script.h"

#include <memory>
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
        void add_script(std::unique_ptr<script> added) { _scripts.push_back(std::move(added)); }
        // Deletes every script.
        void clear() { _scripts.clear(); }

        simulation_script_context& get_context() { return _context; }

      private:
        std::vector<std::unique_ptr<script>> _scripts;
        simulation_script_context _context;
    };
} // namespace velk
