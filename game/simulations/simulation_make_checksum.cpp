#include "engine/debugging/profile_zone.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/checksums/simulation_checksum_snapshot.h"
#include "game/simulations/simulation.h"

#include <fmt/format.h>

namespace velk
{
    void simulation::write_checksum_trace_value(checksum_trace* trace, simulation_checksum& checksum,
                                                std::string_view name, u32 value)
    {
        if (trace != nullptr)
        {
            trace->write_line(fmt::format("{}:{}", name, value));
        }
        checksum.other += value;
    }

    simulation_checksum simulation::make_checksum(simulation_checksum_quality quality, checksum_trace* trace) const
    {
        const profile_zone zone("make_checksum");
        const simulation_tick tick = _time.get_current_tick();
        if (trace != nullptr)
        {
            trace->write_line(fmt::format("make_checksum. tick={} , quality={}", tick, velk::to_string(quality)));
        }
        if (quality != simulation_checksum_quality::minimal)
        {
            VELK_LOG("make simulation checksum. tick={} , quality={}", tick, velk::to_string(quality));
        }
        simulation_checksum checksum;
        checksum.quality = quality;
        if (quality == simulation_checksum_quality::none)
        {
            return checksum;
        }
        const bool is_full = quality == simulation_checksum_quality::full;
        checksum.random_stream = _random_stream.get_checksum();
        checksum.tick = tick;
        _options.get_checksum(checksum.options);
        checksum.units = _units.make_checksum(quality, trace);
        checksum.players = _players.make_checksum(quality, trace);
        _weapons.make_checksum(checksum.weapons, quality, trace);
        checksum.buffs = _buffs.make_checksum(quality, trace);
        checksum.abilities = _abilities.make_checksum(quality, trace);
        _research_subjects.make_checksum(checksum.research_subjects, quality, trace);
        _unit_items.make_checksum(checksum.unit_items, quality, trace);

        if (quality == simulation_checksum_quality::minimal)
        {
            checksum.physics = fletcher32_of(_unit_physics_data_manager.get_block_count());
            checksum.pending =
                fletcher32_of(static_cast<u64>(_pending_damage_manager.get_pending_damages().size())) +
                fletcher32_of(static_cast<u64>(_pending_planet_bombing_manager.get_pending_planet_bombings().size()));
        }
        else
        {
            checksum.physics = _unit_physics_data_manager.make_checksum(quality);
            if (trace != nullptr)
            {
                trace->write_line(fmt::format("physics_data={}", checksum.physics));
            }
            if (is_full)
            {
                checksum.pending =
                    _pending_damage_manager.make_checksum() + _pending_planet_bombing_manager.make_checksum();
            }
        }

        write_checksum_trace_value(trace, checksum, "player_missions", _next_player_mission_id.raw_value());
        write_checksum_trace_value(trace, checksum, "global_path_finder", 0);
        write_checksum_trace_value(trace, checksum, "galaxy_center", make_checksum_double3(_galaxy_center));
        write_checksum_trace_value(trace, checksum, "galaxy_radius", fletcher32_of(_galaxy_radius));
        write_checksum_trace_value(trace, checksum, "initial_phase_lane_stats",
                                   fletcher32_of(_initial_phase_lane_stats.min_length) +
                                       fletcher32_of(_initial_phase_lane_stats.max_length) +
                                       fletcher32_of(_initial_phase_lane_stats.mean_length));
        write_checksum_trace_value(trace, checksum, "game_over_tick", _game_over_tick.raw_value());
        write_checksum_trace_value(trace, checksum, "stabilized_gravity_wells",
                                   _stabilized_gravity_wells.make_checksum());
        write_checksum_trace_value(trace, checksum, "is_player_victory_enabled",
                                   checksum_bool(is_player_victory_enabled));
        return checksum;
    }

    simulation_checksum_snapshot simulation::make_unit_physics_checksums(simulation_checksum_quality quality) const
    {
        simulation_checksum_snapshot snapshot;
        if (quality == simulation_checksum_quality::none)
        {
            return snapshot;
        }
        for (const unit* each : _units.get_all_units())
        {
            simulation_checksum_snapshot_entry& entry = snapshot.entries.emplace_back();
            entry.unit_id = each->get_id();
            if (quality == simulation_checksum_quality::full)
            {
                each->make_checksum(entry.f, nullptr);
            }
            if (each->has_physics_data())
            {
                entry.p = velk::make_checksum(each->get_physics_data(), quality);
            }
        }
        return snapshot;
    }
} // namespace velk
