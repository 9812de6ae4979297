#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/units/limits/unit_limits_definition.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class unit;
    class unit_definition;

    inline constexpr std::size_t player_unit_tag_slot_count = 20;
    inline constexpr std::size_t player_build_kind_slot_count = 20;

    // Called for each gravity well a walk reaches, with its distance in lane
    // jumps; true lets the walk go on beyond the well.
    using gravity_well_visitor = std::function<bool(simulation&, unit& gravity_well, u64 depth)>;

    // The index of the units a player owns, kept up to date whenever a
    // unit's owner changes, with the player's unit counters, supply and
    // unit limits.
    class player_units
    {
      public:
        explicit player_units(player* this_player) : _this_player(this_player) {}
        // Everything must have been removed.
        ~player_units();

        player_units(const player_units&) = delete;
        player_units& operator=(const player_units&) = delete;

        // A unit that has just become the player's; it must be owned by it.
        void add_unit(simulation& simulation, unit& owned);
        // The mirror of add_unit, before the owner changes.
        void remove_owned_unit(simulation& simulation, unit& owned);
        // A planet, a unit with items or a unity provider joined or left:
        // the unity points of a player with unity are computed again.
        void update_unity_after_change(simulation& simulation, const unit& changed);

        // The counters for one unit of the definition: supply, tags, the
        // definition and its build kind, ships and structures. in_future for
        // units being built (only the future supply then).
        void add_unit_counts(const unit_definition& definition, bool in_future);
        void remove_unit_counts(const unit_definition& definition, bool in_future);
        u64 get_unit_count_of_definition(const unit_definition& definition) const;

        // Rebuilds the alive ruler ships; the first one raises the event.
        void update_ruler_ships(simulation& simulation);
        // A spawned unit made a ruler ship for a while.
        void add_temporary_ruler_ship(simulation& simulation, unit& ship);

        // Supply and limits.
        i32 get_max_supply(bool in_future) const;
        std::optional<u64> find_max_supply_level_index(bool in_future) const;
        void update_max_supply_level_index();
        void update_max_supply_in_future_level_index();
        void update_used_supply_percentage();
        void update_starting_experience();
        void update_unit_limits();
        // Every derived value at once, at player setup.
        void update_supply_and_limits();

        // Walks over gravity wells.
        std::vector<unit*> get_traversable_neighbor_gravity_wells(simulation& simulation, unit& gravity_well,
                                                                  bool only_detected) const;
        static void collect_territory_border_gravity_wells(simulation& simulation, std::vector<unit*>& wells,
                                                           const player& player);
        void visit_gravity_wells_outward(simulation& simulation, const gravity_well_visitor& visitor,
                                         std::optional<u64> max_depth, bool only_detected, bool visit_start,
                                         const std::vector<unit*>& start_wells, player_index blocking_player) const;
        void visit_gravity_wells_from_territory(simulation& simulation, const gravity_well_visitor& visitor,
                                                std::optional<u64> max_depth, bool only_detected) const;
        void visit_gravity_wells_from(simulation& simulation, const gravity_well_visitor& visitor,
                                      std::optional<u64> max_depth, bool only_detected, bool visit_start,
                                      unit* source_gravity_well, player_index blocking_player) const;

        const std::vector<unit*>& get_all_units() const { return _all_units; }
        const std::vector<unit*>& get_all_units_with_items() const { return _all_units_with_items; }
        const std::vector<unit*>& get_ships() const { return _ships; }
        const std::vector<unit*>& get_ships_with_components() const { return _ships_with_components; }
        const std::vector<unit*>& get_starbases() const { return _starbases; }
        const std::vector<unit*>& get_planets() const { return _planets; }
        const std::vector<u64>& get_planet_type_uniform_indices() const { return _planet_type_uniform_indices; }
        const std::vector<unit*>& get_exotic_factories() const { return _exotic_factories; }
        const std::vector<unit*>& get_unit_factories() const { return _unit_factories; }
        const std::vector<unit*>& get_detached_passive_income_units() const
        {
            return _detached_from_planet_passive_income_units;
        }
        const std::vector<unit*>& get_detached_research_providers() const
        {
            return _detached_from_planet_research_providers;
        }
        const std::vector<unit*>& get_detached_culture_providers() const
        {
            return _detached_from_planet_culture_providers;
        }
        const std::vector<unit*>& get_detached_unity_providers() const { return _detached_from_planet_unity_providers; }
        const std::vector<unit*>& get_detached_trade_ports() const { return _detached_from_planet_trade_ports; }
        const std::vector<unit*>& get_all_trade_ports() const { return _all_trade_ports; }
        const std::vector<unit*>& get_special_operation_units() const { return _special_operation_units; }
        const std::vector<unit*>& get_temporary_ruler_ships() const { return _temporary_ruler_ships; }
        const std::vector<unit*>& get_potential_ruler_ships() const { return _potential_ruler_ships; }
        const std::vector<unit*>& get_alive_ruler_ships() const { return _alive_ruler_ships; }

        std::optional<u64> get_max_supply_level_index() const { return _max_supply_level_index; }
        std::optional<u64> get_max_supply_in_future_level_index() const { return _max_supply_in_future_level_index; }
        i32 get_used_supply() const { return _used_supply; }
        i32 get_used_supply_in_future() const { return _used_supply_in_future; }
        i32 get_highest_used_supply() const { return _highest_used_supply; }
        f32 get_used_supply_percentage() const { return _used_supply_percentage; }
        f32 get_starting_experience() const { return _starting_experience; }
        const unit_limits_definition& get_unit_limits() const { return _unit_limits; }
        const std::array<u64, player_unit_tag_slot_count>& get_unit_counts_by_tag() const
        {
            return _unit_counts_by_tag;
        }
        const std::map<u64, u64>& get_unit_counts_by_def() const { return _unit_counts_by_def; }
        const std::array<u64, player_build_kind_slot_count>& get_unit_counts_by_build_kind() const
        {
            return _unit_counts_by_build_kind;
        }
        u64 get_total_ship_count() const { return _total_ship_count; }
        u64 get_total_structure_count() const { return _total_structure_count; }

        // Changed by the unit factories and the bonuses that give supply.
        i32 external_bonus_max_supply = 0;
        i32 reserved_supply = 0;
        i32 built_supply = 0;

        // The members under their keys, units as entity ids (linked after a read).
        friend void serialize(serializer& s, player_units& units);
        // The wrapping sum over the members in serialize order.
        u32 make_checksum() const;

      private:
        player* _this_player;
        std::vector<unit*> _all_units;
        std::vector<unit*> _all_units_with_items;
        std::vector<unit*> _ships;
        std::vector<unit*> _ships_with_components;
        std::vector<unit*> _starbases;
        std::vector<unit*> _planets;
        std::vector<u64> _planet_type_uniform_indices;
        std::vector<unit*> _exotic_factories;
        std::vector<unit*> _unit_factories;
        std::vector<unit*> _detached_from_planet_passive_income_units;
        std::vector<unit*> _detached_from_planet_research_providers;
        std::vector<unit*> _detached_from_planet_culture_providers;
        std::vector<unit*> _detached_from_planet_unity_providers;
        std::vector<unit*> _detached_from_planet_trade_ports;
        std::vector<unit*> _all_trade_ports;
        std::vector<unit*> _special_operation_units;
        std::vector<unit*> _temporary_ruler_ships;
        std::vector<unit*> _potential_ruler_ships;
        std::vector<unit*> _alive_ruler_ships;
        std::optional<u64> _max_supply_level_index;
        std::optional<u64> _max_supply_in_future_level_index;
        i32 _used_supply = 0;
        i32 _used_supply_in_future = 0;
        i32 _highest_used_supply = 0;
        f32 _used_supply_percentage = 0.f;
        f32 _starting_experience = 0.f;
        unit_limits_definition _unit_limits;
        std::array<u64, player_unit_tag_slot_count> _unit_counts_by_tag{};
        std::map<u64, u64> _unit_counts_by_def;
        std::array<u64, player_build_kind_slot_count> _unit_counts_by_build_kind{};
        u64 _total_ship_count = 0;
        u64 _total_structure_count = 0;
    };

    void serialize(serializer& s, player_units& units);
} // namespace velk
