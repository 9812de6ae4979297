#include "game/scripting/simulation_scripts.h"

namespace velk
{
    namespace
    {
        // The script of a text when no runner is installed: it defines no
        // function.
        class simulation_scripts_inert_script final : public script
        {
          public:
            bool has_function(std::string_view) const override { return false; }
            void call_function(std::string_view, simulation_script_context&) override {}
            void call_function_for_update(std::string_view, simulation_script_context&, f64) override {}
            void call_function_for_setup_player(std::string_view, simulation&, player&) override {}
        };
    } // namespace

    void simulation_scripts::add_script(std::string_view name, std::string_view text)
    {
        std::unique_ptr<script> made = _runner != nullptr ? _runner->make_script(name, text) : nullptr;
        if (made == nullptr)
        {
            made = std::make_unique<simulation_scripts_inert_script>();
        }
        add_script(std::move(made), std::string(name));
    }

    void simulation_scripts::setup_scenario()
    {
        for (const std::unique_ptr<script>& each : _scripts)
        {
            if (each->has_function("setup_scenario"))
            {
                each->call_function("setup_scenario", _context);
            }
        }
    }
} // namespace velk
