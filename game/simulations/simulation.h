#pragma once

#include "engine/debugging/performance_monitor.h"
#include "engine/random/random_stream.h"
#include "engine/resources/resource_id.h"
#include "engine/utility/memory_pool.h"
#include "engine/utility/named_integral.h"
#include "game/scripting/simulation_scripts.h"
#include "game/simulations/abilities/simulation_abilities.h"
#include "game/simulations/audit/simulation_audit_record.h"
#include "game/simulations/buffs/simulation_buffs.h"
#include "game/simulations/core/double3.h"
#include "game/simulations/entities/entity_registry.h"
#include "game/simulations/entities/entity_update_buckets.h"
#include "game/simulations/options/simulation_options.h"
#include "game/simulations/path_finding/global_path_finder.h"
#include "game/simulations/planets/pending_planet_bombing_manager.h"
#include "game/simulations/players/culture/simulation_culture.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/research/research_subject.h"
#include "game/simulations/time/simulation_time.h"
#include "game/simulations/time/simulation_time_constants.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/units/damage/pending_damage_manager.h"
#include "game/simulations/units/physics/unit_physics_data_manager.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/spatial/unit_spatial_and_collision_manager.h"
#include "game/simulations/weapons/weapon.h"
#include "game/uniforms/player_uniforms.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace velk
{
    class checksum_trace;
    class entity_pools;
    class entity_ptr_serialization_fixup_table;
    class game_uniforms;
    class serializer;
    class simulation_audit_log;
    class simulation_event_listener;
    struct create_unit_params;
    struct simulation_checksum;
    struct simulation_checksum_snapshot;
    class localized_text_factory;
    struct simulation_game_summary;

    // What the owner of a simulation (the game client, the game server, the
    // future-orbits preview) hands it to keep; the simulation only passes it
    // back.
    struct simulation_owner_context
    {
    };

    // Who holds a lobby seat.
    enum class player_slot_status : u32
    {
        open = 0,
        closed = 1,
        human = 2,
        ai = 3,
    };

    // One lobby seat as the game starts.
    struct player_slot
    {
        player_slot_status status = player_slot_status::open;
        // The faction picked: a random pickable one or the one named.
        player_pick pick;
        player_index team_index;
        playable_player_visuals_state visuals;
        std::u16string name;
        u32 ai_difficulty = 0;
        u32 ai_behavior = 0;
        // A human connected to the game holds the seat.
        std::optional<u32> connection_id;
    };

    // Minimum, maximum and mean length of the normal phase lanes.
    struct phase_lane_length_stats
    {
        f64 min_length = 0.0;
        f64 max_length = 0.0;
        f64 mean_length = 0.0;

        friend bool operator==(const phase_lane_length_stats&, const phase_lane_length_stats&) = default;
    };

    // What the owner's command callback gets: the tick being executed. It
    // runs the commands due at that tick.
    using simulation_command_callback = std::function<void(simulation_tick tick)>;

    // The whole state of one game: the units, players, weapons, buffs,
    // abilities, research subjects, unit items and player missions with their
    // registries, the random stream, the clock, the options, the galaxy's
    // metrics and the audit log. The owner sets it up from a seed (or loads
    // it), advances it with execute_tick once per 10 ms tick, and tears it
    // down before it sets it up again or destroys it.
    //
    // The first tick after construction or teardown makes its thread the
    // tick thread: from then on events are raised, and units and formations
    // created, on that thread only.
    class simulation
    {
      public:
        // Builds every member in place; the pools serve every registry. The
        // random stream is invalid and the clock has no tick until setup.
        simulation(game_uniforms& uniforms, simulation_owner_context& owner_context, entity_pools& pools,
                   simulation_event_listener& event_listener);
        // The simulation must have been torn down (or never set up).
        ~simulation();

        simulation(const simulation&) = delete;
        simulation& operator=(const simulation&) = delete;

        // A new game: seeds the random stream, starts the clock at tick 0 and
        // takes the options. The stream must not be seeded yet (a second
        // setup asserts and changes nothing).
        void setup(u64 random_seed, const simulation_options& options);
        // Installs the options and each seated player's name, AI settings and
        // human state, then commits what setup staged.
        void setup_time_and_options(const std::vector<player_slot>& player_slots, const simulation_options& options,
                                    player_index local_player_index);
        // After the galaxy was generated or loaded: builds the player array
        // and lets each playable player explore once.
        void finish_players_setup();
        // Back to the constructed state: every entity released, the clock and
        // the random stream reset, the audit log closed.
        void teardown();

        // The current tick has a value.
        bool is_setup() const { return _time.get_current_tick().has_value(); }

        // Reads or writes the whole persistent state, the same walk for
        // every format (simulation_persistence.cpp). Needs the simulation
        // serializer params; a read needs a freshly constructed simulation
        // whose random stream was never seeded.
        void serialize(serializer& s);
        // Completes a read: sets every recorded entity pointer, checks what
        // the tick and the teardown rely on, then rebuilds what is derived
        // from the state and tells the listener. State data comes from other
        // machines and shared files: on the first problem (an id that names
        // no entity, a link of the wrong kind, a physics handle that names
        // no record of its unit, entities nothing holds) it logs a warning,
        // fills the error and answers false without rebuilding anything; the
        // caller then discards the state.
        [[nodiscard]] bool on_loaded(entity_ptr_serialization_fixup_table& fixups, std::string* error = nullptr);
        // Destroys whatever a refused read left, without telling anyone,
        // and returns the simulation to its constructed state.
        void discard_loaded_state();

        // The sync checksum of the current tick at the quality, with every
        // contributing value written to the trace when one is given
        // (simulation_checksum.cpp). Between ticks only.
        simulation_checksum make_checksum(simulation_checksum_quality quality, checksum_trace* trace) const;
        // Per unit in registry order: its id, its own checksum at full
        // quality (else 0) and its physics data's checksum (0 without).
        // Empty at quality none.
        simulation_checksum_snapshot make_unit_physics_checksums(simulation_checksum_quality quality) const;
        // Writes "{name}:{value}" to the trace when one is given and adds
        // the value to the record's "other".
        static void write_checksum_trace_value(checksum_trace* trace, simulation_checksum& checksum,
                                               std::string_view name, u32 value);

        // The skybox the galaxy is drawn with, stored with the state.
        const resource_id& get_skybox() const { return _skybox; }
        void set_skybox(resource_id skybox) { _skybox = std::move(skybox); }
        named_integral<u32> get_next_player_mission_id() const { return _next_player_mission_id; }
        const std::vector<unit*>& get_stabilized_gravity_wells() const { return _stabilized_gravity_wells; }
        const std::vector<unit*>& get_spawned_phase_lanes() const { return _spawned_phase_lanes; }
        pending_planet_bombing_manager& get_pending_planet_bombing_manager() { return _pending_planet_bombing_manager; }

        // Opens the audit log file; none may be open.
        void open_audit_log(const std::filesystem::path& path);
        bool has_audit_log() const { return _audit_log != nullptr; }
        // Writes the line to the audit log when one is open.
        void write_audit_log(std::string_view message);

        // The listener of the simulation's events; once a tick thread is
        // recorded, only from that thread.
        simulation_event_listener& get_event_listener();
        // A tick thread is recorded and it is the calling thread.
        bool is_in_execute_tick_thread() const;
        bool has_tick_thread() const { return _execute_tick_thread.has_value(); }

        // Records the end of the game: the players without a victory state
        // lose, and scripts hear of it. Once.
        void on_game_over();
        simulation_tick get_game_over_tick() const { return _game_over_tick; }

        // The galaxy's centre and radius from its gravity wells, and the
        // phase-lane statistics as they are at the start of the game.
        void compute_galaxy_metrics();
        // Over the normal phase lanes: (largest double, 0, 0) without any
        // lane; the mean is the sum over the normal lanes divided by their
        // count, 0 without a normal lane.
        phase_lane_length_stats get_phase_lane_length_stats() const;
        const double3& get_galaxy_center() const { return _galaxy_center; }
        f64 get_galaxy_radius() const { return _galaxy_radius; }
        const phase_lane_length_stats& get_initial_phase_lane_stats() const { return _initial_phase_lane_stats; }

        // The end-of-game summary; the players' statistics histories move
        // into it.
        void move_state_into(std::shared_ptr<simulation_game_summary>& summary);

        // Runs one tick: the commands of the tick, then every phase in its
        // fixed order. The callback may be empty; it is destroyed before the
        // tick returns.
        void execute_tick(simulation_command_callback command_callback);

        // Stages a new phase lane between two different gravity wells,
        // committed at the end of the tick; none (and an assertion) for a
        // lane from a well to itself.
        unit* stage_create_phase_lane(const phase_lane_params& params);

        // The random stream; drawing while a parallel section runs is a
        // programming error.
        random_stream& get_random_stream();
        const random_stream& peek_random_stream() const { return _random_stream; }
        bool is_random_stream_locked() const { return _is_random_stream_locked; }
        // A parallel section holds the lock while it runs.
        void lock_random_stream();
        void unlock_random_stream();
        named_integral<u64> get_random_seed() const { return _random_seed; }

        const simulation_time& get_time() const { return _time; }
        simulation_tick get_current_tick() const { return _time.get_current_tick(); }
        f64 get_current_time() const { return _time.get_current_time(); }
        const simulation_time_constants& get_time_constants() const { return _time_constants; }

        const simulation_options& get_options() const { return _options; }
        void set_options(const simulation_options& options) { _options = options; }

        game_uniforms& get_uniforms() const { return _uniforms; }
        simulation_owner_context& get_owner_context() const { return _owner_context; }

        simulation_units& get_units() { return _units; }
        const simulation_units& get_units() const { return _units; }
        // The texts names are drawn from; none in simulations without texts.
        localized_text_factory* get_localized_text_factory() const { return _localized_text_factory; }
        void set_localized_text_factory(localized_text_factory* factory) { _localized_text_factory = factory; }
        simulation_players& get_players() { return _players; }
        const simulation_players& get_players() const { return _players; }
        entity_registry<weapon>& get_weapons() { return _weapons; }
        entity_update_buckets<weapon>& get_weapon_update_buckets() { return _weapon_update_buckets; }
        simulation_buffs& get_buffs() { return _buffs; }
        simulation_abilities& get_abilities() { return _abilities; }
        entity_registry<research_subject>& get_research_subjects() { return _research_subjects; }
        entity_registry<unit_item>& get_unit_items() { return _unit_items; }
        simulation_scripts& get_scripts() { return _scripts; }
        unit_physics_data_manager& get_unit_physics_data_manager() { return _unit_physics_data_manager; }
        unit_spatial_and_collision_manager& get_spatial_and_collision_manager()
        {
            return _spatial_and_collision_manager;
        }
        pending_damage_manager& get_pending_damage_manager() { return _pending_damage_manager; }
        const global_path_finder& get_global_path_finder() const { return _global_path_finder; }
        simulation_audit_record& get_audit_record() { return _audit_record; }
        std::vector<unit*>& get_gravity_wells_with_removed_units() { return _gravity_wells_with_removed_units; }
        const std::array<performance_monitor, 11>& get_performance_monitors() const { return _performance_monitors; }

        // The window of simulated seconds the pending damage of this tick
        // covers: on every tick that is a positive multiple of the manager's
        // interval, from that many ticks ago to now; none otherwise.
        std::optional<pending_damage_window> get_pending_damage_window() const;

        bool is_mock_simulation() const { return _is_mock_simulation; }
        void set_is_mock_simulation(bool is_mock) { _is_mock_simulation = is_mock; }

        // The victory phase runs only while it is set.
        bool is_player_victory_enabled = true;

        // The phases of the tick, called by execute_tick only.
        void update_unit_move();
        void update_unit_ai();
        void update_unit_orders();
        void update_unit_physics();
        void update_gravity_well_datas();
        void update_player_ai();
        void update_weapons();
        void update_formations();
        void process_rotation_of_child_fixtures_block(f32 dt, const std::vector<unit*>& gravity_wells, u64 begin,
                                                      u64 end);
        void update_player_modifiers();
        void update_culture();
        void update_player_automation();
        void update_npc_auction();
        void update_planets();
        void update_pending_damage();
        void update_unit_health();
        void update_unit_antimatter();
        void update_trade_ports();
        void take_player_statistics_snapshot();
        void update_player_influence();
        void update_player_unity_mana();
        void update_buffs();

        // The spatial partition and collisions of the bucket's gravity wells,
        // whole wells per task (or in bucket order by the option), the
        // random stream locked while they update; then the proposed
        // collisions are applied in (displacer id, displaced id) order.
        void update_unit_spatial_and_collision(const std::vector<unit*>& bucket);
        // Rebuilds the spatial data of the wells that lost units.
        void update_gravity_wells_after_units_released(const std::vector<unit*>& gravity_wells);
        // One well's spatial update; the units it lists for the collision
        // passes (the partition comes with the spatial subsystem: none yet).
        std::vector<unit*> update_gravity_well_spatial_data(unit& gravity_well, bool is_parallel);

      private:
        // The timing counters, by their place in _performance_monitors.
        enum class counter : u32
        {
            execute_tick = 0,
            execute_commands,
            update_unit_orders,
            update_unit_move,
            update_unit_ai,
            update_unit_physics,
            update_unit_spatial_and_collision,
            update_phase_lanes,
            update_player_detection,
            update_gravity_wells,
            update_weapons,
        };
        performance_monitor& get_counter(counter which) { return _performance_monitors[static_cast<u32>(which)]; }

        // Whether the phase with the interval runs on the current tick.
        bool is_interval_due(const simulation_subsystem_update_interval& interval) const;

        void run_execute_tick_phases(simulation_command_callback& command_callback);
        // The first problem with which entity holds which after a read, or
        // empty (simulation_persistence.cpp).
        std::string validate_loaded_holdings() const;
        // Back to the constructed state's clock, random stream, scalars and
        // physics data (the end of a teardown, and of a refused read).
        void reset_scalars();
        void update_player_detection();
        void update_phase_lanes();
        void update_unit_weapons();
        void update_unit_phase_resonance();
        void update_unit_permissions();
        void update_unit_factories();
        void update_torpedos();
        void update_unit_items();
        void handle_consumable_unit_items();
        void commit_units_at_end_of_tick();

        game_uniforms& _uniforms;
        simulation_owner_context& _owner_context;
        localized_text_factory* _localized_text_factory = nullptr;
        simulation_time_constants _time_constants;
        simulation_event_listener& _event_listener;
        std::array<performance_monitor, 11> _performance_monitors;
        named_integral<u64> _random_seed;
        bool _is_random_stream_locked = false;
        random_stream _random_stream;
        simulation_options _options;
        simulation_time _time;
        simulation_tick _game_over_tick;
        simulation_units _units;
        simulation_players _players;
        global_path_finder _global_path_finder{*this};
        memory_pool _player_missions_pool;
        named_integral<u32> _next_player_mission_id{0};
        std::mutex _player_missions_mutex;
        entity_registry<weapon> _weapons;
        entity_update_buckets<weapon> _weapon_update_buckets;
        simulation_buffs _buffs;
        simulation_abilities _abilities;
        entity_registry<research_subject> _research_subjects;
        entity_registry<unit_item> _unit_items;
        std::vector<unit*> _stabilized_gravity_wells;
        std::vector<unit*> _spawned_phase_lanes;
        simulation_culture _culture;
        simulation_scripts _scripts;
        unit_physics_data_manager _unit_physics_data_manager;
        unit_spatial_and_collision_manager _spatial_and_collision_manager;
        pending_damage_manager _pending_damage_manager;
        pending_planet_bombing_manager _pending_planet_bombing_manager;
        resource_id _skybox;
        double3 _galaxy_center;
        f64 _galaxy_radius = 0.0;
        phase_lane_length_stats _initial_phase_lane_stats;
        std::unique_ptr<simulation_audit_log> _audit_log;
        simulation_audit_record _audit_record;
        std::optional<std::thread::id> _execute_tick_thread;
        std::vector<unit*> _gravity_wells_with_removed_units;
        bool _is_mock_simulation = false;
    };
} // namespace velk
