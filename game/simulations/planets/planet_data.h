#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/core/double3.h"
#include "game/simulations/planets/planet_elevators.h"
#include "game/simulations/planets/planet_garrison_behavior.h"
#include "game/simulations/planets/planet_modifier_type.h"
#include "game/simulations/planets/planet_track_type.h"
#include "game/simulations/planets/usable_structure_stack.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/economy/trade_points.h"
#include "game/simulations/players/garrisons/player_planet_garrison_data.h"
#include "game/simulations/players/modifiers/modifier_values.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace velk
{
    class can_build_structure_query;
    class can_upgrade_planet_track_query;
    class can_stop_upgrade_planet_track_query;
    struct planet_surveying_rewards;
    class can_stop_build_structure_query;
    class can_colonize_planet_query;
    struct asteroid_group;
    class float3x3;
    class player;
    class random_stream;
    class serializer;
    class simulation;
    class planet_uniforms;
    class unit_definition;
    class unit_item_definition;
    struct planet_development_tracks_definition;
    struct player_planet_type_definition;
    struct planet_track_level_definition;
    struct float_range;
    struct planet_income_rate_sources;
    struct planet_modified_value;
    struct planet_research_points_sources;
    struct planet_culture_rate_sources;
    struct player_home_planet_level_definition;
    enum class asset_type : u32;
    struct gravity_well_position;
    struct player_ai_build_structure_data;
    enum class structure_slot_type : u32;

    struct planet_level_tag;
    // A planet's level, and the level of one of its tracks; no value is the
    // all-ones pattern of its bits.
    using planet_level = named_integral<i32, planet_level_tag>;
    using planet_track_level = planet_level;

    inline constexpr std::size_t planet_track_count = static_cast<std::size_t>(planet_track_type::count);
    inline constexpr std::size_t structure_slot_type_count = 2;

    // One additive and scalar pair per planet modifier type.
    using planet_modifier_values_array =
        std::array<modifier_values, static_cast<std::size_t>(planet_modifier_type::count)>;

    // Where the value of one modifier type at a planet comes from. The
    // player's and home planet's shares come with the player economy and
    // territory; they read 0 and none.
    struct planet_modifier_value_sources
    {
        planet_modifier_type type = planet_modifier_type::count;
        modifier_values base;
        modifier_values buffs;
        modifier_values structures;
        modifier_values items;
        modifier_values player;
        std::optional<modifier_values> home_planet;
        std::optional<modifier_values> culture;

        // The sum of every share, the optional ones when set.
        modifier_values get_total() const;
    };

    // What a player saw of a planet when it last detected it.
    struct planet_snapshot
    {
        planet_level max_planet_level{0};
        planet_level current_planet_level{0};
        std::array<planet_track_level, planet_track_count> max_track_levels{};
        std::array<planet_track_level, planet_track_count> current_track_levels{};
        std::array<i32, structure_slot_type_count> max_structure_slots{};
        std::array<i32, structure_slot_type_count> used_structure_slots{};
        u64 current_item_count = 0;
        u64 max_item_count = 0;
        f32 current_health_points = 0.f;
        f32 max_health_points = 0.f;
        f32 current_shield_points = 0.f;
        f32 max_shield_points = 0.f;
        player_index owner_player_index;
        bool is_home_planet = false;
        bool has_known_artifact = false;

        planet_snapshot();

        // Fills the snapshot from the planet as it is now, its maxima from the
        // owner's tracks and the planet's modifiers.
        void update(const simulation& simulation, const unit& planet);
    };

    // The keys in field order; the owner only when set.
    void serialize(serializer& s, planet_snapshot& snapshot);
    u32 make_checksum_planet_snapshot(const planet_snapshot& snapshot);

    // What a planet keeps for one player: when the player last detected it
    // and what it saw then, and the fleets its computer player sends to
    // colonize the planet.
    struct planet_player_data
    {
        simulation_tick last_detected_tick;
        planet_snapshot last_detected_data;
        // The player's garrison at the planet.
        player_planet_garrison_data garrison;
        std::vector<u64> player_ai_colonizing_fleet_ids;
        // How the player's garrison at the planet behaves.
        planet_garrison_behavior garrison_behavior = planet_garrison_behavior::hold;

        // The detecting player sees the planet now: the tick and snapshot are
        // refreshed, and when the owner it saw changed, its count of known
        // planets moves from the old playable owner to the new one.
        void update_last_detected(simulation& simulation, player& detecting, const unit& planet);
    };

    // "last_detected_tick" (only when set), "last_detected_data", "garrison",
    // "player_ai_colonizing_fleet_ids", "garrison_behavior" (only when not
    // hold).
    void serialize(serializer& s, planet_player_data& data);
    // The snapshot's checksum + the garrison's + the garrison behavior.
    u32 make_checksum(const planet_player_data& data);

    // One track of a planet and its level.
    struct planet_track_data
    {
        planet_track_type track_type = planet_track_type::defense;
        planet_track_level current_level{0};
    };

    // A queued upgrade of one of the planet's tracks.
    struct planet_track_upgrade
    {
        planet_track_type track_type = planet_track_type::defense;
        asset_values price;
        f32 unmodified_duration = 0.f;
        f32 progress_percentage = 0.f;
    };

    // "track_type" (by name), "price", "unmodified_duration", "progress_percentage".
    void serialize(serializer& s, planet_track_upgrade& upgrade);

    // The component of a planet: its modifier tables, level, tracks and
    // upgrade queue, its asteroids and structures with the lists derived
    // from them, what each player knows of it, its health and shields, its
    // bombing state, the spin of its structure plate, a hidden artifact and
    // its elevators. The structure bookkeeping and the steps the tick runs
    // on it are filled in as the planets' rules land.
    class planet_data
    {
      public:
        // One per-player record for each player of the simulation and ten
        // more.
        explicit planet_data(u64 player_data_count);

        // One fresh per-player record for each of the count (after a read,
        // once the players are known).
        void reset_player_data(u64 player_data_count);

        const std::vector<planet_player_data>& get_player_data_array() const { return _player_data_array; }
        // The record of the player at the index; an index past the end finds
        // nothing.
        const planet_player_data* get_player_data(player_index index) const;
        planet_player_data* get_player_data_for_write(player_index index);

        // The level, or for a planet of a non-player faction that faction's
        // level; the future level counts the queued development upgrades.
        planet_level get_current_level() const;
        planet_level get_future_level() const;
        // The track's level plus its queued upgrades.
        planet_track_level get_future_track_level(planet_track_type type) const;

        // The owner's development tracks for this planet's type; none
        // without an owner or when its definition has no entry for the type.
        const planet_development_tracks_definition* get_owner_tracks_definition() const;
        // The owner's entry for this planet's type; none without one.
        const player_planet_type_definition* get_owner_planet_type_definition() const;
        // The owner's definition of the track at its current (or future)
        // level; none without one.
        const planet_track_level_definition* get_owner_level_definition(planet_track_type type, bool is_future) const;
        // Surveying: the planet type's surveying level count; a development
        // track: the owner's level count - 1, 0 without levels.
        planet_track_level get_max_track_level(planet_track_type type, const planet_uniforms& uniforms) const;

        // The shares of one modifier type, from the current or future tables.
        planet_modifier_value_sources get_modifier_value_sources(planet_modifier_type type, bool is_future) const;
        // The development tracks' health at their current (or future)
        // levels with the health modifier, never below 0.
        f32 compute_max_health_points(bool is_future) const;
        // The defense track's shields at its current (or future) level with
        // the shield modifier, never below 0; none without an owner.
        f32 compute_max_shield_points(bool is_future) const;
        // After a modifier table changed: health and shields are lowered to
        // their maxima, never raised.
        void apply_modifier_value_changes();

        // The planet's owner changed (to none too): the development tracks
        // start again at 0 (surveying keeps its level), the upgrade queue is
        // dropped without refund, the asteroids follow the new owner,
        // unbuilt structures and those on asteroids die, the builder ships
        // die and the plate stops where it was heading.
        void handle_owner_changed(simulation& simulation, player* old_owner, player* new_owner);

        // The player takes the planet when the colonization query allows it
        // (without the player's knowledge); the query is returned either way.
        // The planet must not be waiting for its creation's commit.
        can_colonize_planet_query try_colonize(simulation& simulation, player& player, bool check_rules,
                                               bool allow_owned, bool full_health, bool notify);
        // The player takes the planet: the owner changes (notified unless
        // not notify), health and shields start at their maxima or at the
        // player definition's fractions of them, and the planet's buffs hear
        // of it.
        void colonize(simulation& simulation, player& player, bool full_health, bool notify);

        // Generates the planet's metal, then crystal asteroids from its
        // definition's random or fixed lists, around the planet in its well.
        void generate_asteroids(simulation& simulation, bool use_random_lists);
        // Where one asteroid is placed in the planet's well: at most ten
        // tries, each a free position of the move area lifted by a drawn
        // height, refused while it touches a placed asteroid.
        struct placed_asteroid
        {
            double3 position;
            f32 radius = 0.f;
        };
        // One kind's asteroids from the list: per entry of a tier that names
        // an asteroid of the kind, its count (drawn when a range) of
        // asteroids where a position is found.
        void generate_asteroids_of_kind(simulation& simulation, std::vector<placed_asteroid>& placed, asset_type kind,
                                        const asteroid_group& group);
        std::optional<double3> find_asteroid_position(const planet_uniforms& uniforms, random_stream& stream,
                                                      const unit_definition& asteroid_definition,
                                                      const std::vector<placed_asteroid>& placed) const;
        // The planet's asteroids of the asset type: the first one's
        // definition, their number, and how many live extractors on them the
        // planet's owner owns and how many others own.
        struct asteroid_counts
        {
            const unit_definition* first_definition = nullptr;
            u64 count = 0;
            u64 owner_extractor_count = 0;
            u64 other_extractor_count = 0;
        };
        asteroid_counts count_asteroids_of_asset_type(asset_type type) const;
        // The asteroid leaves the planet (it is released).
        void remove_asteroid(unit& asteroid);

        // Every player that detects the planet now refreshes what it knows
        // of it.
        void update_player_knowledge(simulation& simulation);

        void update_bombing_recovery(simulation&) {}
        void update_owned_planet(simulation&) {}
        void refresh_derived_values() {}
        void update_scuttle(simulation&) {}

        // Track upgrades.

        // Queues the track's next level when the query allows it: the price
        // is paid now and the planet's buffs hear of it. The query is
        // returned either way.
        can_upgrade_planet_track_query try_upgrade_track(simulation& simulation, player& player,
                                                         planet_track_type track_type, bool will_use_market);
        // Cancels the query's upgrade: its refund goes to the player and the
        // record leaves the queue.
        void stop_track_upgrade(simulation& simulation, player& player,
                                const can_stop_upgrade_planet_track_query& query);
        // Moves a queued upgrade; false when either index is not in the queue.
        bool move_track_upgrade(simulation& simulation, u64 from_index, u64 to_index);
        // Advances the first queued upgrade that may progress by the
        // seconds over its modified duration and completes it at 1.
        void update_track_upgrades(simulation& simulation, f32 seconds);
        // Surveying always; otherwise the owner meets the research of the
        // track's next level.
        bool can_track_upgrade_progress(const planet_track_upgrade& upgrade) const;
        // The track gains a level (a development track raises the planet's
        // level too, and with raise_price_offset leaves the next price as
        // it was); surveying levels hand out their rewards.
        void complete_track_upgrade(simulation& simulation, planet_track_type track_type, bool raise_price_offset,
                                    bool notify);
        // Each track with a requested level is raised toward it, capped at
        // its top and, with respect_research, at the levels whose research
        // the owner meets; the invalid level leaves a track as it is.
        void set_track_levels(simulation& simulation, const std::array<planet_track_level, planet_track_count>& levels,
                              bool respect_research, bool raise_price_offset);
        // One more level of the track, without price or time, when there is
        // an owner, the track is below its top and (unless ignored) the
        // owner meets the next level's research.
        void try_increase_track_level(simulation& simulation, planet_track_type track_type, bool raise_price_offset,
                                      bool ignore_research);
        // The highest level of the development track the owner reaches
        // walking up from 0 while it meets each next level's research; 0
        // without an owner or levels.
        planet_track_level get_research_reachable_track_level(planet_track_type track_type) const;
        // One reward of the level picked by weight goes to the owner.
        void give_surveying_reward(simulation& simulation, const planet_surveying_rewards& level);
        // The surveying level's reward, the hidden artifact at the last
        // level and the level's exotics, for the owner.
        void apply_surveying_level(simulation& simulation, planet_track_level level);

        // The most per-player records a saved planet may hold.
        static constexpr u64 max_player_data_count = 1024;

        // The most unfinished structures a planet holds at once.
        static constexpr u64 max_unfinished_structure_count = 100;

        // Structures. The list holds the finished structures first, then the
        // unbuilt ones, which are the build queue in order.

        // Appends a real structure of no other planet; on an asteroid it
        // joins that asteroid, else it takes its place on the plate.
        void add_structure(simulation& simulation, unit& structure, unit* asteroid);
        // The structure leaves the planet (its death or release).
        void remove_structure(simulation& simulation, unit& structure);
        void clear_structure_owner_planet(unit& structure);
        // Rebuilds the used slots, the usable stacks and the lists derived
        // from the owner's structures; a planet without owner keeps them
        // empty.
        void update_structure_lists();
        void update_used_structure_slots();
        void update_usable_structure_stacks();
        // Rebuilds what the structures give and recounts the unbuilt ones.
        void handle_structures_changed(simulation& simulation);
        // Stages a structure of the definition at the position (or on the
        // asteroid), owned by the planet's owner, built that far (0 to 1;
        // spawned structures come finished); null when none results.
        unit* create_structure(simulation& simulation, const unit_definition& definition,
                               const std::optional<double3>& position, unit* asteroid,
                               const std::optional<player_ai_build_structure_data>& ai_build_data,
                               f32 build_percentage = 0.f);
        // Moves an unbuilt structure to the index among the unbuilt ones;
        // false for a finished structure or an index past the queue.
        bool move_build_structure(simulation& simulation, unit& structure, u64 index);
        bool is_structure_blocked_by_slots(const unit& structure) const;
        bool is_structure_blocked_by_extractor_level(const unit& structure) const;
        // The unbuilt structures that may progress now, in queue order.
        void get_structures_to_build(std::vector<unit*>& out, bool check_permission) const;
        // Advances every structure to build by the seconds.
        void update_building_structures(simulation& simulation, f32 seconds);
        // Stops the query's structure: a fully unbuilt one is released, any
        // other dies.
        void stop_build_structure(simulation& simulation, player& player, const can_stop_build_structure_query& query);
        // The first real structure of the player not on an asteroid.
        unit* find_structure_of_player(const player& owner) const;
        u64 get_unbuilt_structure_count() const;
        // The last structure of the list attached to the asteroid; none
        // without one.
        const unit* find_last_structure_on_asteroid(const unit& asteroid) const;

        // Builder ships. The next spawn waits the builder's build time.
        void schedule_next_structure_builder_ship_spawn(simulation& simulation);
        // Spawns one builder ship of the owner's faction while the planet
        // has fewer than its builder count and the spawn time has come.
        void spawn_structure_builder_ships(simulation& simulation);
        // Sends the planet's free builder ships to the structures to build,
        // the nearest ship to each; a ship under a player's order is left
        // alone.
        void assign_structure_builder_ships(simulation& simulation, bool check_permission);

        // Build queries and positions.
        can_build_structure_query make_can_build_structure_query(const player& player,
                                                                 const unit_definition& definition,
                                                                 bool will_use_market) const;
        can_build_structure_query make_can_build_structure_at_query(const player& player,
                                                                    const unit_definition& definition,
                                                                    const double3& position,
                                                                    bool will_use_market) const;
        can_build_structure_query try_build_structure_at(
            simulation& simulation, player& player, const unit_definition& definition, const double3& position,
            bool will_use_market, const std::optional<player_ai_build_structure_data>& ai_build_data);
        can_build_structure_query try_build_structure_on_asteroid(
            simulation& simulation, player& player, const unit_definition& definition, bool will_use_market,
            const std::optional<player_ai_build_structure_data>& ai_build_data);
        // The planet itself when it is a gravity well, else the well it is in.
        unit* get_gravity_well() const;
        f32 get_structure_build_radius() const;
        bool is_position_and_radius_in_build_area(const double3& position, f32 radius) const;
        double3 constrain_build_position(const double3& position, f32 radius) const;
        std::optional<float_range> get_structure_build_distance_range(const unit_definition& definition,
                                                                      const float_range& fractions) const;
        std::optional<gravity_well_position> find_structure_build_position(simulation& simulation,
                                                                           random_stream& stream, const player* player,
                                                                           const unit_definition& definition,
                                                                           const unit* near,
                                                                           const float_range& fractions) const;
        double3 step_structure_build_position(f32 step, float3& direction, const float_range& range,
                                              const double3& anchor, random_stream& stream) const;
        std::optional<gravity_well_position> find_structure_build_position_around_planet(
            random_stream& stream, const player* player, const unit_definition& definition,
            const float_range& fractions) const;

        // Income and research points.

        // The track's income rate of the asset and its modifier.
        planet_modified_value get_track_income_rate(asset_type type, bool is_future) const;
        planet_income_rate_sources get_income_rate_sources(asset_type type, bool is_future) const;
        // The extraction of one of the planet's asteroids, for its owner.
        f32 get_asteroid_extraction_rate(const unit& asteroid) const;
        // The track income of each asset, now.
        asset_values get_income_rates() const;
        f32 get_income_rate(asset_type type, bool is_future) const;
        planet_research_points_sources get_research_points_sources(bool is_future) const;
        // The culture the planet gives its owner: its tracks' providers, its
        // culture structures and the culture-rate modifier.
        planet_culture_rate_sources get_culture_rate_sources() const;
        // The planet has an owner whose home planet it is.
        bool is_home_planet() const;
        // The owner's home-planet level in force at this planet: none unless
        // it is the owner's home planet and the level is in the owner's list.
        const player_home_planet_level_definition* get_home_planet_level_definition() const;

        // Derived maxima.

        // The entry of the owner's trade capacity levels that the planet's
        // trade ports reach (counting the unbuilt ones in the future): one
        // port the first, more than the list holds the last; none without
        // ports or levels. A faction's planet has level 0 while its trade
        // capacity is not zero.
        std::optional<u64> get_trade_capacity_level(bool is_future) const;
        // The capacity of that level; none without one.
        std::optional<trade_points> get_trade_capacity(bool is_future) const;

        // Rebuilds the buff table from the planet's started buffs that are not
        // dead: each planet modifier's action value evaluated with the buff's
        // parameters. A modifier that resolves to no valid type adds nothing.
        void update_buff_modifier_values(simulation& simulation);
        // Rebuilds the structure tables from the structures of the owner.
        void update_structure_modifier_values(simulation& simulation);
        // Rebuilds the culture table from the dominant culture of the
        // planet's gravity well: its friendly modifiers for the owner and its
        // synergy partners, its enemy ones for any other owner.
        void update_culture_modifier_values(simulation& simulation);
        u32 get_max_structure_slots(structure_slot_type type, bool is_future) const;
        // The slots of the slot track's highest level the owner's research
        // reaches, with the future modifiers; 0 without an owner.
        u32 get_reachable_max_structure_slots(structure_slot_type type) const;
        bool is_slot_track_at_max_level(structure_slot_type type) const;
        u64 get_max_planet_component_slots(bool is_future) const;
        u64 get_max_possible_planet_component_slots() const;
        // The first logistics level whose component slots (with the current
        // modifiers, at most 6) exceed the count; none without an owner or
        // when no level does.
        std::optional<planet_track_level> get_logistics_level_for_planet_component_slots(u64 count) const;
        u64 get_structure_builder_count(bool is_future) const;

        bool is_structure_plate_spin_changing() const { return _is_structure_plate_spin_changing; }
        void set_is_structure_plate_spin_changing(bool is_changing) { _is_structure_plate_spin_changing = is_changing; }
        // Turns the plate toward its destination the short way round by the
        // uniforms' speed over the seconds, stopping exactly on it, and
        // places the plate's structures; arrived, the plate stops turning.
        // Called by the units registry for every planet whose plate turns.
        void update_structure_plate_spin(simulation& simulation, f32 seconds);
        // The plate turns toward the spin (normalized first); the planet
        // joins the registry's turning plates.
        void set_structure_plate_spin(simulation& simulation, f32 spin);
        // The plate stops where it is.
        void stop_structure_plate_spin(simulation& simulation);
        // Whether the structure turns with the plate: the planet's owner owns
        // it, it is a real structure, not on an asteroid, with a physics body.
        bool is_structure_on_plate(const unit& structure) const;
        // Moves the structure to its plate position under the current spin,
        // facing away from the planet unless its orientation is fixed.
        void place_structure_on_plate(unit& structure) const;
        // Facing away from the planet centre ((1, 0, 0) at the centre), up
        // the y axis.
        float3x3 get_plate_orientation(const double3& position) const;
        // The first owner's structure not on an asteroid, else the first of
        // the well's immobile pseudo structures of the owner; none otherwise.
        unit* find_structure_plate_reference() const;
        // The plate's spin now, radians in [0, 2 pi].
        f32 current_structure_plate_spin = 0.f;
        // The spin the plate turns toward, in [0, 2 pi].
        f32 destination_structure_plate_spin = 0.f;

        // The maxima and restore rates (per second) of the planet's health
        // and shields come from the development tracks and the planet
        // modifiers as they are now.
        f32 get_max_health_points() const { return compute_max_health_points(false); }
        // The defense track's restore rates with their modifiers, never below 0.
        f32 compute_health_points_restore_rate() const;
        f32 compute_shield_points_restore_rate() const;
        // Health and shields below their maxima grow by their restore rates
        // over the seconds, up to the maxima.
        void restore_health_and_shields(f32 seconds);

        planet_modifier_values_array buff_modifier_values{};
        planet_modifier_values_array structure_modifier_values{};
        planet_modifier_values_array future_structure_modifier_values{};
        planet_modifier_values_array item_modifier_values{};
        planet_modifier_values_array future_item_modifier_values{};
        planet_modifier_values_array culture_modifier_values{};
        simulation_tick last_player_ownership_change_tick;
        planet_level current_level{0};
        // Development track levels granted without purchase, which the price
        // of an upgrade leaves out.
        u64 development_track_upgrade_price_offset = 0;
        std::array<planet_track_data, planet_track_count> tracks;
        std::vector<planet_track_upgrade> track_upgrades;
        std::vector<unit*> asteroids;
        std::vector<unit*> structures;
        std::vector<unit*> structure_builder_ships;
        simulation_tick next_structure_builder_ship_spawn_tick;
        std::array<u32, structure_slot_type_count> used_structure_slots{};
        u64 building_structure_count = 0;
        u64 building_trade_port_count = 0;
        u64 building_phase_resonance_synchronizer_count = 0;
        u64 building_unity_provider_count = 0;
        std::vector<unit*> finished_building_trade_port_structures;
        std::vector<unit*> finished_building_phase_resonance_synchronizer_structures;
        std::vector<unit*> finished_building_unit_provider_structures;
        std::vector<unit*> usable_culture_provider_structures;
        std::vector<unit*> usable_unit_factory_structures;
        std::vector<unit*> usable_unit_factory_structures_in_future;
        std::array<std::vector<usable_structure_stack>, structure_slot_type_count> usable_structure_stacks;

        f32 current_health_points = 0.f;
        f32 current_shield_points = 0.f;
        asset_values transmuted_assets_consumed;
        asset_values transmuted_assets_produced;
        // The start tick of the last bombing allowed to deal damage.
        simulation_tick last_bombed_timer;
        bool is_recovering_from_bombing = false;
        bool is_destroyed = false;
        resource_ptr<unit_item_definition> hidden_artifact;
        planet_elevators elevators;

        this_unit_ptr this_unit;

        // The fields in declaration order under their names; the maxima and
        // restore rates are derived and not kept. "tracks" holds exactly six
        // levels, "player_data_array" exactly one record per player slot, and
        // a spin or point value that is not finite is a reader error.
        friend void serialize(serializer& s, planet_data& data);
        // Every kept field in declaration order: lists position-weighted,
        // counts and floats through fletcher32, ticks and levels raw.
        friend u32 make_checksum(const planet_data& data);

      private:
        std::vector<planet_player_data> _player_data_array;
        bool _is_structure_plate_spin_changing = false;
    };

    void serialize(serializer& s, planet_data& data);
    u32 make_checksum(const planet_data& data);
} // namespace velk
