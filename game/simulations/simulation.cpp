#include "game/simulations/simulation.h"

#include "engine/strings/win32_marshal_string.h"
#include "engine/utility/assert.h"
#include "game/simulations/audit/simulation_audit_log.h"
#include "game/simulations/entities/entity_pools.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/simulation_game_summary.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace velk
{
    simulation::simulation(game_uniforms& uniforms, simulation_owner_context& owner_context, entity_pools& pools,
                           simulation_event_listener& event_listener)
        : _uniforms(uniforms), _owner_context(owner_context), _event_listener(event_listener),
          _performance_monitors{performance_monitor("simulation.execute_tick"),
                                performance_monitor("simulation.execute_commands"),
                                performance_monitor("simulation.update_unit_orders"),
                                performance_monitor("simulation.update_unit_move"),
                                performance_monitor("simulation.update_unit_ai"),
                                performance_monitor("simulation.update_unit_physics"),
                                performance_monitor("simulation.update_unit_spatial_and_collision"),
                                performance_monitor("simulation.update_phase_lanes"),
                                performance_monitor("simulation.update_player_detection"),
                                performance_monitor("simulation.update_gravity_wells"),
                                performance_monitor("simulation.update_weapons")},
          _units(*this, pools, pools.is_preallocated()), _players(pools),
          _player_missions_pool("simulation_player_missions", true), _weapons("weapons", pools),
          _weapon_update_buckets(std::chrono::milliseconds(100)), _buffs(pools), _abilities(pools),
          _research_subjects("research_subjects", pools), _unit_items("unit_items", pools), _scripts(*this)
    {
        _player_missions_pool.initialize(64, 100);
    }

    simulation::~simulation()
    {
        VELK_ASSERT(_audit_log == nullptr);
        VELK_ASSERT(!_is_random_stream_locked);
        VELK_ASSERT(_gravity_wells_with_removed_units.empty());
        VELK_ASSERT(_player_missions_pool.get_created_object_count() == 0);
    }

    void simulation::setup(u64 random_seed, const simulation_options& options)
    {
        // A second setup would reseed a running game: refused.
        if (!VELK_CHECK(!_random_stream.is_valid()))
        {
            return;
        }
        VELK_LOG("Setup simulation. random_seed={}", random_seed);
        _random_seed = named_integral<u64>(random_seed);
        _random_stream.seed(random_seed);
        _time.set_current_tick(simulation_tick(0));
        _options = options;
        _units.set_bucket_multiplier(_options.are_update_buckets_enabled ? 1 : 0);
        if (_audit_log != nullptr)
        {
            _audit_log->write(fmt::format("Setup simulation. random_seed={}", random_seed));
        }
    }

    void simulation::setup_time_and_options(const std::vector<player_slot>& player_slots,
                                            const simulation_options& options, player_index local_player_index)
    {
        VELK_ASSERT(_random_stream.is_valid());
        VELK_ASSERT(_time.get_current_tick().has_value());
        _options = options;
        VELK_ASSERT(player_slots.size() <= std::numeric_limits<u16>::max());
        const u16 slot_count = static_cast<u16>(std::min<u64>(player_slots.size(), std::numeric_limits<u16>::max()));
        for (u16 i = 0; i < slot_count; ++i)
        {
            player* const seated = _players.get_player(player_index(i));
            if (seated == nullptr)
            {
                continue;
            }
            const player_slot& slot = player_slots[i];
            seated->set_name(slot.name);
            seated->ai.set_difficulty_and_behavior(*this, slot.ai_difficulty, slot.ai_behavior);
            if (slot.connection_id.has_value() || local_player_index == player_index(i))
            {
                seated->ai.set_is_enabled(*this, false);
                seated->set_human_state(player_human_state::connected);
            }
            else if (seated->get_human_state() != player_human_state::none)
            {
                seated->ai.set_is_enabled(*this, true);
                seated->set_human_state(player_human_state::none);
            }
        }
        commit_units_at_end_of_tick();
    }

    void simulation::finish_players_setup()
    {
        _players.finish_setup(*this);
        for (player* each : _players.get_playable_players())
        {
            each->explore.update(*this);
        }
        // The build-kind counters of the players' definitions come with the
        // players.
    }

    void simulation::teardown()
    {
        if (_audit_log != nullptr)
        {
            _audit_log->write("Tearing down simulation...");
            _audit_log.reset();
        }

        _players.prepare_for_release();
        for (player* each : _players.get_all_players())
        {
            for (ability*& held : each->unity_abilities)
            {
                _abilities.release_ability(held);
                held = nullptr;
            }
            each->unity_abilities.clear();
            for (ability*& held : each->npc_reward_abilities)
            {
                _abilities.release_ability(held);
                held = nullptr;
            }
            each->npc_reward_abilities.clear();
            for (research_subject* held : each->research_subjects)
            {
                held->set_released();
                _research_subjects.destroy_entity(held);
            }
            each->research_subjects.clear();
        }

        _units.teardown();
        _gravity_wells_with_removed_units.clear();

        VELK_ASSERT(_buffs.get_registry().empty());
        _buffs.get_registry().set_next_entity_id(entity_id(0));
        _players.release_all_players();

        VELK_ASSERT(_player_missions_pool.get_created_object_count() == 0);

        VELK_ASSERT(_weapons.empty());
        _weapons.set_next_entity_id(entity_id(0));
        VELK_ASSERT(_unit_items.empty());
        _unit_items.set_next_entity_id(entity_id(0));
        VELK_ASSERT(_abilities.get_registry().empty());
        _abilities.get_registry().set_next_entity_id(entity_id(0));
        VELK_ASSERT(_research_subjects.empty());
        _research_subjects.set_next_entity_id(entity_id(0));

        VELK_ASSERT(_units.get_orders().get_order_count() == 0);
        VELK_ASSERT(_pending_damage_manager.get_pending_damages().empty());

        reset_scalars();
    }

    void simulation::reset_scalars()
    {
        _unit_physics_data_manager.clear();
        _scripts.clear();
        _time.reset();
        _random_stream = random_stream();
        _game_over_tick = {};
        _random_seed = {};
        _execute_tick_thread.reset();
        _audit_record.reset();
        is_player_victory_enabled = true;
        _next_player_mission_id = named_integral<u32>(0);
        _stabilized_gravity_wells.clear();
        _skybox = {};
        _galaxy_center = {};
        _galaxy_radius = 0.0;
        _initial_phase_lane_stats = {};
    }

    void simulation::open_audit_log(const std::filesystem::path& path)
    {
        VELK_ASSERT(_audit_log == nullptr);
        _audit_log = std::make_unique<simulation_audit_log>(path, _time, _random_stream);
        VELK_LOG("Simulation audit log opened : '{}'", wide_to_utf8_string(path.u16string()));
        VELK_LOG("WARNING : multi-threaded code will be slower due to mutex within simulation audit log!");
    }

    void simulation::write_audit_log(std::string_view message)
    {
        if (_audit_log != nullptr)
        {
            _audit_log->write(message);
        }
    }

    simulation_event_listener& simulation::get_event_listener()
    {
        if (_execute_tick_thread.has_value())
        {
            VELK_ASSERT(is_in_execute_tick_thread());
        }
        return _event_listener;
    }

    bool simulation::is_in_execute_tick_thread() const
    {
        return _execute_tick_thread.has_value() && *_execute_tick_thread == std::this_thread::get_id();
    }

    void simulation::on_game_over()
    {
        VELK_ASSERT(!_game_over_tick.has_value());
        _game_over_tick = _time.get_current_tick();
        for (player* each : _players.get_playable_players())
        {
            if (each->get_victory_state().has_value())
            {
                continue;
            }
            each->set_victory_state(*this, 0, false);
            for (player* sharing : each->detection_sharing_players)
            {
                sharing->detection.update_all(*this, false, true);
            }
        }
        for (const std::unique_ptr<script>& each : _scripts.get_scripts())
        {
            if (each->has_function("on_game_over"))
            {
                each->call_function("on_game_over", _scripts.get_context());
            }
        }
    }

    void simulation::compute_galaxy_metrics()
    {
        _galaxy_center = {};
        _galaxy_radius = 0.0;
        const std::vector<unit*>& gravity_wells = _units._gravity_wells;
        if (!gravity_wells.empty())
        {
            double3 sum;
            for (const unit* each : gravity_wells)
            {
                sum = sum + each->get_position();
            }
            const f64 count = static_cast<f64>(gravity_wells.size());
            _galaxy_center = {sum.x / count, sum.y / count, sum.z / count};
            for (const unit* each : gravity_wells)
            {
                const f64 reach = (each->get_position() - _galaxy_center).length() +
                                  static_cast<f64>(each->get_gravity_well_data()->get_phase_lanes_bounding_radius());
                _galaxy_radius = std::max(_galaxy_radius, reach);
            }
        }
        _initial_phase_lane_stats = get_phase_lane_length_stats();
    }

    phase_lane_length_stats simulation::get_phase_lane_length_stats() const
    {
        phase_lane_length_stats stats{std::numeric_limits<f64>::max(), 0.0, 0.0};
        if (_units._all_phase_lanes.empty())
        {
            return stats;
        }
        // The mean covers the same lanes as the minimum and the maximum: the
        // normal ones. Without any it is 0, never a division by zero.
        const std::vector<unit*>& normal_lanes =
            _units._phase_lanes_by_type[static_cast<std::size_t>(phase_lane_type::normal)];
        f64 sum = 0.0;
        for (const unit* lane : normal_lanes)
        {
            const f64 length = lane->get_phase_lane_data()->get_length();
            stats.min_length = std::min(stats.min_length, length);
            stats.max_length = std::max(stats.max_length, length);
            sum += length;
        }
        if (!normal_lanes.empty())
        {
            stats.mean_length = sum / static_cast<f64>(normal_lanes.size());
        }
        return stats;
    }

    void simulation::move_state_into(std::shared_ptr<simulation_game_summary>& summary)
    {
        VELK_ASSERT(is_setup());
        summary = std::make_shared<simulation_game_summary>();
        summary->has_game_over = _game_over_tick.has_value();
        const simulation_tick end_tick = _game_over_tick.has_value() ? _game_over_tick : _time.get_current_tick();
        summary->game_duration_seconds = end_tick.has_value() ? simulation_time::get_tick_seconds(end_tick) : 0.0;
        for (u16 i = 0; i < playable_player_count; ++i)
        {
            player* const each = _players.get_player(player_index(i));
            if (each == nullptr)
            {
                continue;
            }
            simulation_game_summary_player& slot = summary->players[i].emplace();
            slot.name = each->get_name();
            slot.is_ai_enabled = each->ai.is_enabled();
            slot.ai_difficulty = each->ai.get_difficulty();
            slot.statistics_history = each->statistics.take_snapshots();
            const player_statistic_values& lowest = each->statistics.get_min_snapshot().values;
            const player_statistic_values& highest = each->statistics.get_max_snapshot().values;
            for (u64 s = 0; s < player_statistic_count; ++s)
            {
                summary->statistic_lower_values[s] =
                    std::min(summary->statistic_lower_values[s], static_cast<f64>(lowest[s]));
                summary->statistic_upper_values[s] =
                    std::max(summary->statistic_upper_values[s], static_cast<f64>(highest[s]));
            }
        }
    }

    unit* simulation::stage_create_phase_lane(const phase_lane_params& params)
    {
        if (!VELK_CHECK(params.gravity_well_a != params.gravity_well_b))
        {
            return nullptr;
        }
        const unit_definition* definition = _uniforms.unit.default_phase_lane.get();
        create_unit_params create_params(create_unit_source::create_phase_lane, definition, galaxy_transform{});
        create_params.phase_lane_params = params;
        return _units.stage_create_unit(create_params);
    }

    random_stream& simulation::get_random_stream()
    {
        VELK_ASSERT(!_is_random_stream_locked);
        return _random_stream;
    }

    void simulation::lock_random_stream()
    {
        VELK_ASSERT(!_is_random_stream_locked);
        _is_random_stream_locked = true;
    }

    void simulation::unlock_random_stream()
    {
        VELK_ASSERT(_is_random_stream_locked);
        _is_random_stream_locked = false;
    }

    std::optional<pending_damage_window> simulation::get_pending_damage_window() const
    {
        const simulation_tick tick = _time.get_current_tick();
        const u32 interval = _pending_damage_manager.get_tick_interval();
        if (!tick.has_value() || tick.value() == 0 || interval == 0 || tick.value() % interval != 0)
        {
            return std::nullopt;
        }
        const f64 start = static_cast<f64>(static_cast<u64>(tick.value() - interval) * 10) * 0.001;
        return pending_damage_window{start, _time.get_current_time()};
    }
} // namespace velk
