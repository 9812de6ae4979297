#include "engine/io/file_stream.h"
#include "engine/utility/assert.h"
#include "game/simulations/players/player.h"
#include "game/simulations/scenarios/scenario.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"

#include <fmt/format.h>

#include <cstdint>

namespace velk
{
    void simulation::load_scenario_details(scenario& from, u64 random_seed,
                                           const std::array<player_slot, 10>& player_slots,
                                           const simulation_options& options,
                                           const std::filesystem::path& extra_script_path)
    {
        setup(random_seed, options);
        from.load_simulation_details();
        VELK_ASSERT(from.are_simulation_details_loaded());
        if (!from.get_script_text().empty())
        {
            _scripts.add_script(fmt::format("{}/{}", from.get_id().get_text(), "scenario.lua"), from.get_script_text());
        }
        add_script_from_file(extra_script_path);
        from.generate(*this, player_slots);
        _scripts.setup_scenario();
        compute_galaxy_metrics();
        setup_player();
        take_player_statistics_snapshot();
    }

    void simulation::add_script_from_file(const std::filesystem::path& path)
    {
        if (path.empty())
        {
            return;
        }
        file_stream_ptr file = open_file_stream(path, file_mode::open_read, true);
        if (file == nullptr)
        {
            return;
        }
        const std::string text = stream::read_all(*file);
        _scripts.add_script(path.string(), text);
    }

    void simulation::setup_player()
    {
        for (player* each : _players.get_all_players())
        {
            const player_definition& definition = *each->get_definition();
            // The starting assets; the asset deltas' sources come with the
            // economy.
            asset_values& assets = each->command_state.assets;
            assets.credits += definition.default_starting_assets.credits;
            assets.metal += definition.default_starting_assets.metal;
            assets.crystal += definition.default_starting_assets.crystal;
            for (const exotic_type_count& given : definition.default_starting_exotics)
            {
                // A definition's list names the kinds by id.
                const std::optional<u64> index =
                    given.exotic_type.uniforms_index.has_value()
                        ? std::optional<u64>(given.exotic_type.uniforms_index.value())
                        : _uniforms.exotic.find_exotic_type(given.exotic_type.id.get_text());
                if (!index.has_value() || *index >= each->command_state.exotic_counts.size())
                {
                    continue;
                }
                u64& count = each->command_state.exotic_counts[*index];
                count = count > UINT64_MAX - given.count ? UINT64_MAX : count + given.count;
            }
            for (const std::unique_ptr<script>& each_script : _scripts.get_scripts())
            {
                if (each_script->has_function("setup_player"))
                {
                    each_script->call_function_for_setup_player("setup_player", *this, *each);
                }
            }
        }
    }
} // namespace velk
