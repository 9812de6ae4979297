#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/units/gravity_wells/unit_count_entry.h"
#include "game/simulations/units/user_interface/pip_type.h"

#include <array>
#include <string_view>
#include <vector>

namespace velk
{
    class gravity_well_player_data;
    class player;
    class simulation;
    class simulation_players;
    class unit;
    class unit_definition;

    // Which of a place's three pip groups a unit counts in.
    enum class pip_group_type : u32
    {
        planet_orbit = 0,
        friendly_ships = 1,
        enemy_ships = 2,
        count = 3,
    };
    // The value's name; the count asserts and gives "???".
    std::string_view to_string(pip_group_type value);

    inline constexpr std::size_t pip_type_count = static_cast<std::size_t>(pip_type::count);

    // One owner's supply-weighted pips in a group, all and selected ones,
    // in total and by pip type.
    struct pip_owner_counts
    {
        u32 total = 0;
        u32 selected_total = 0;
        std::array<u32, pip_type_count> total_by_pip_type{};
        std::array<u32, pip_type_count> selected_by_pip_type{};

        friend bool operator==(const pip_owner_counts&, const pip_owner_counts&) = default;
    };

    // The units (or, for a place the viewer no longer sees, the recorded
    // unit counts) one HUD counter stands for, and from them the pips per
    // owner. A view for the client: neither saved nor checksummed.
    class pip_group
    {
      public:
        // Room for every playable and NPC player index, all zero.
        void setup(const simulation_players& players);
        // No owners, every count zero.
        void clear();
        // Adds the definition's supply cost times count to the owner's pips;
        // nothing for a weight below 1 or no owner. An owner beyond the
        // counts is reported and adds nothing.
        void add_pips(player_index owner, const unit_definition& definition, u64 count, bool is_selected);
        // Recounts from the units (selected as the client's selection marks
        // them) or, without units, from the recorded counts; the viewer's
        // own pips first, then the largest totals.
        void rebuild(const player* viewer);

        const std::vector<unit*>& get_units() const { return _units; }
        // A fleet's groups hold their members directly: the unit is listed
        // and its supply cost joins the total (which stops at the largest
        // count). Removing answers whether the unit was listed.
        void add_unit(unit& added);
        bool remove_unit(const unit& removed);
        // No unit listed and a total of 0; the pips wait for a rebuild.
        void clear_units();
        // The group's teardown check: no unit listed; a failure is reported.
        bool check_teardown() const;
        const std::vector<unit_count_entry>& get_unit_count_entries() const { return _unit_count_entries; }
        u32 get_total_supply() const { return _total_supply; }
        const std::vector<player_index>& get_owners() const { return _owners; }
        // Zero counts for an index beyond the array.
        const pip_owner_counts& get_owner_counts(player_index owner) const;

      private:
        friend class pip_group_set;

        std::vector<unit*> _units;
        std::vector<unit_count_entry> _unit_count_entries;
        u32 _total_supply = 0;
        std::vector<player_index> _owners;
        std::vector<pip_owner_counts> _per_player_counts;
    };

    // A well's or a lane's three groups as one viewer sees them.
    class pip_group_set
    {
      public:
        void setup(const simulation_players& players);
        // Makes room for a player that joined after the owner was made.
        void grow_to_cover(player_index joined);
        // Refills the groups from the live units (the planet defenses test
        // needs the well's primary fixture, none for a lane).
        void rebuild_from_units(const simulation& simulation, const unit* primary_fixture,
                                const std::vector<unit*>& units, const player* viewer);
        // Refills the groups from the viewer's recorded counts of a well it
        // does not fully detect.
        void rebuild_from_last_detected_data(const simulation& simulation, const unit* primary_fixture,
                                             const gravity_well_player_data& player_data, const player* viewer);
        // The unit leaves the first group that lists it; the counts wait for
        // the next rebuild.
        void remove_unit(const unit& removed);
        // Every group empty.
        void reset();
        // The teardown check of each group in type order: no unit may be
        // listed any more; a failure is reported.
        bool check_teardown() const;

        const pip_group& get_group(pip_group_type type) const { return _groups[static_cast<std::size_t>(type)]; }
        u32 get_largest_total() const { return _largest_total; }

        // The group a unit or a recorded count falls in: its owner's index
        // (none for no owner), the definition it is classified by (a
        // strikecraft's carrier's), whether its special-operation kind
        // belongs to the planet defenses, the well's primary fixture (none
        // for a lane) and the viewer.
        static pip_group_type classify(const simulation& simulation, player_index owner,
                                       const unit_definition& classifying_definition, bool is_planet_defense_kind,
                                       const unit* primary_fixture, const player* viewer);

      private:
        void reset_groups();
        void finish_rebuild(const player* viewer);

        u32 _largest_total = 0;
        std::array<pip_group, static_cast<std::size_t>(pip_group_type::count)> _groups;
    };

    // Whether the unit can ever show pips: a controllable kind (or none) and
    // a pip type.
    bool can_unit_have_pips(const simulation& simulation, const unit& candidate);

    // The client's refresh of every well's and lane's groups for the viewer
    // (or for nobody).
    void rebuild_all_pip_groups_for_player(simulation& simulation, const player* viewer);
} // namespace velk
