#pragma once

#include "engine/collections/list.h"
#include "engine/math/transform.h"
#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/economy/purchase_source.h"
#include "game/simulations/units/factories/can_build_unit_factory_unit_query.h"
#include "game/simulations/units/factories/unit_factory_modifier_type.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class unit;
    class unit_build_kind;
    class unit_definition;
    class unit_item;

    using unit_factory_deliverable_id = named_integral<u32>;

    // The reason a rally point is set with when a player's command sets it.
    inline constexpr u32 unit_factory_rally_point_reason_player_command = 3;

    // An (additive, scalar) contribution to a factory value; a scalar s
    // scales by 1 + s when s >= 0 and by 1 / (1 - s) otherwise.
    using unit_factory_modifier_value = std::pair<f32, f32>;
    using unit_factory_modifier_values =
        std::array<unit_factory_modifier_value, static_cast<std::size_t>(unit_factory_modifier_type::count)>;

    // Seconds a unit needs to cover the distance from rest, speeding up at
    // the acceleration to at most the speed.
    f32 get_unit_factory_exit_seconds(f32 distance, f32 max_speed, f32 max_acceleration);

    // One unit ordered at a factory.
    struct unit_factory_deliverable
    {
        unit_factory_deliverable() = default;
        // A free deliverable starts finished: it is delivered on the
        // factory's next update. A free one has no price, a priced one is
        // not free.
        unit_factory_deliverable(unit_factory_deliverable_id id, const velk::unit_definition* definition, bool is_free,
                                 std::optional<asset_values> price, unit* owner_fleet);

        unit_factory_deliverable_id id;
        const velk::unit_definition* _unit_definition = nullptr;
        bool _is_free = false;
        std::optional<asset_values> _price;
        bool has_consumed_exotics = false;
        bool has_reserved_supply = false;
        // 0 to 1; the unit is finished at 1 or more.
        f32 percentage_progress = 0.f;
        // Where the finished unit goes instead of the rally point.
        std::optional<destination_snapshot> destination;
        unit* _owner_fleet = nullptr;
        // Display only: neither saved nor checksummed.
        f32 last_progress_time = 0.f;
        f32 last_progress_delta = 0.f;

        // Not free, with an exotic price not consumed yet.
        bool is_waiting_for_exotics() const;
        // Who pays or reserves for the deliverable at the factory's unit.
        purchase_source make_purchase_source(const unit& factory_unit) const;
        // Detaches the deliverable from its owner fleet, telling the fleet.
        void remove_from_owner_fleet(simulation& simulation, unit& factory_unit);
        // Takes the exotic price from the owner when everything is there.
        void try_consume_exotics(const unit& factory_unit);
        // The last exotic kind of the price that the owner lacks, for the HUD.
        std::optional<exotic_type_index> get_missing_exotic_type(const unit& factory_unit) const;
    };

    // "id", "unit_definition", "is_free", "price", "has_consumed_exotics",
    // "has_reserved_supply", "percentage_progress", "destination",
    // "owner_fleet".
    void serialize(serializer& s, unit_factory_deliverable& deliverable);
    u32 make_checksum_unit_factory_deliverable(const unit_factory_deliverable& deliverable);

    // The queue under the key in queue order; reading replaces it.
    void serialize_deliverables(serializer& s, std::string_view key, list<unit_factory_deliverable>& deliverables);
    // Removes the queued entry with the id (it must be queued).
    void erase_deliverable_by_id(list<unit_factory_deliverable>& deliverables, unit_factory_deliverable_id id);
    // Removes the entry at the queue position (it must be valid).
    void erase_deliverable_at(list<unit_factory_deliverable>& deliverables, std::size_t position);

    // Whether a player may stop a unit of a definition at a factory: the
    // deliverable a stop takes (the least progress, the front one of equals)
    // and what the player gets back.
    struct can_stop_build_unit_factory_unit_query
    {
        can_stop_build_unit_factory_unit_query(const simulation& simulation, const unit* factory_unit,
                                               const player* asking_player, const unit_definition& definition,
                                               const unit* owner_fleet);

        const unit* factory_unit = nullptr;
        const player* asking_player = nullptr;
        std::optional<std::size_t> deliverable_position;
        std::optional<f32> progress;
        std::optional<asset_values> refund;

        // Not the asker's factory, then no deliverable chosen; ok otherwise.
        simulation_query_status get_status() const;
    };

    // The component of a unit that builds units: ships and stations with a
    // unit factory part, planets (one queue for the whole planet) and the
    // factory structures on planets (which keep no queue of their own and
    // carry the planet's work).
    class unit_factory
    {
      public:
        explicit unit_factory(bool is_functional) : is_functional(is_functional) {}

        // The most units one build or stop command repeats for; a queue has
        // no limit of its own.
        static constexpr u64 max_deliverable_count = 100;

        // Queues one unit when the query it makes passes; the query either way.
        can_build_unit_factory_unit_query build_unit(simulation& simulation, player* buyer,
                                                     const unit_definition& definition, unit* owner_fleet,
                                                     bool will_use_market);
        can_build_unit_factory_unit_query make_can_build_query(const simulation& simulation, const player* buyer,
                                                               const unit_definition& definition,
                                                               bool will_use_market) const;
        // Stops one deliverable of the definition (of the fleet when one is
        // given) when the query passes; a stop by a player gives back what
        // the deliverable holds.
        can_stop_build_unit_factory_unit_query stop_build_unit(simulation& simulation, player* stopper,
                                                               const unit_definition& definition, unit* owner_fleet);
        // Moves up to count deliverables of the first one's definition, from
        // the one of first_id backwards, before the one of before_id (the end
        // when it is gone).
        void move_build_unit(simulation& simulation, unit_factory_deliverable_id first_id, u64 count,
                             unit_factory_deliverable_id before_id);
        // Empties the queue, releasing what the deliverables hold of the
        // owner (supply, counts, exotic reservations), without refunds.
        void release_deliverables(simulation& simulation, player* owner);
        // Stops everything when the factory's unit dies.
        void stop_build_units_when_dead(simulation& simulation);
        // A fleet no longer waits for the deliverable; only the link goes.
        void clear_deliverable_owner_fleet(unit_factory_deliverable_id id, const unit* owner_fleet);

        // Lookups; a structure's factory keeps no queue and finds nothing.
        const list<unit_factory_deliverable>& get_deliverables() const { return _deliverables; }
        list<unit_factory_deliverable>& get_deliverables() { return _deliverables; }
        unit_factory_deliverable* find_deliverable(unit_factory_deliverable_id id);
        const unit_factory_deliverable* find_deliverable(unit_factory_deliverable_id id) const;
        std::optional<std::size_t> find_deliverable_index(unit_factory_deliverable_id id) const;
        // The deliverable this factory builds in the current update, or none;
        // a structure's comes from its planet's queue.
        unit_factory_deliverable* find_assigned_deliverable() const;
        // The unit that builds the deliverable, or none.
        unit* find_deliverable_builder(unit_factory_deliverable_id id) const;

        // Build kinds: a planet answers through its usable factory
        // structures (those in future with the flag).
        bool supports_build_kind(u64 uniforms_index, bool in_future) const;
        bool supports_build_kind(const unit_build_kind& kind, bool in_future) const;
        u64 get_supporting_factory_count(const unit_build_kind& kind, bool in_future) const;

        // Seconds to build a unit of the definition here.
        f32 get_build_time(const simulation& simulation, const unit_definition& definition) const;
        unit_factory_modifier_value get_build_time_modifier(unit_factory_modifier_type type,
                                                            const unit_build_kind& kind) const;
        unit_factory_modifier_value get_price_modifier() const;
        // The queued seconds of the kind shared among the supporting factories.
        f32 get_queued_build_time(const simulation& simulation, const unit_build_kind& kind) const;

        // The per-update step (ships, stations and planets).
        void update(simulation& simulation, f32 elapsed_seconds);
        void update_is_functional(simulation& simulation);
        bool compute_is_functional() const;
        bool can_update_production() const;
        bool can_build_deliverable_now(const unit_factory_deliverable& deliverable) const;
        bool are_build_prerequisites_met(const unit_factory_deliverable& deliverable) const;
        void advance_deliverable(simulation& simulation, unit_factory_deliverable& deliverable, f32 delta);
        // Reserves the deliverable's supply when the owner has room for it
        // (an NPC or a player ignoring max supply always has).
        void try_reserve_supply(unit_factory_deliverable& deliverable);

        // The unit at which a finished deliverable appears.
        unit* get_spawn_factory(const unit_factory_deliverable& deliverable) const;
        // A unit this factory built, at the commit of its creation.
        void deliver_built_unit(simulation& simulation, unit& built, const destination& target, unit* owner_fleet);
        void order_built_unit_to_destination(simulation& simulation, unit& built, const destination& target,
                                             bool do_threat_avoidance_pathing);
        void send_built_unit_to_rally_point(simulation& simulation, unit& built);

        // Rally points; a planet passes its rally point on to its usable
        // factory structures in future.
        unit* get_rally_point() const { return _rally_point; }
        void set_rally_point(simulation& simulation, unit* rally_point, u32 reason);
        void set_own_rally_point(simulation& simulation, unit* rally_point, u32 reason = 0);
        void set_default_rally_point(simulation& simulation, u32 reason = 0);
        // Forgets the rally point without telling it (the release tells it).
        void clear_rally_point() { _rally_point = nullptr; }

        // The teardown checks: no deliverable, then no rally point; a
        // failure is reported.
        bool check_teardown() const;

        bool is_functional_now() const { return is_functional; }
        std::optional<unit_factory_deliverable_id> get_assigned_deliverable_id() const
        {
            return _assigned_deliverable_id;
        }

        this_unit_ptr _this_unit;
        bool is_functional;
        unit_factory_deliverable_id next_deliverable_id{0};
        unit_factory_modifier_values buff_modifier_values{};
        unit_factory_modifier_values item_modifier_values{};

        // "is_functional", "next_deliverable_id", "deliverables",
        // "buff_modifier_values", "item_modifier_values", "rally_point",
        // "assigned_deliverable_id" (only when set).
        friend void serialize(serializer& s, unit_factory& factory);
        friend u32 make_checksum_unit_factory(const unit_factory& factory);
        // Loaded data is checked: every deliverable's definition has a
        // build part, ids are unique and below next_deliverable_id.
        friend bool check_unit_factory_after_read(serializer& s, unit_factory& factory);

      private:
        unit* get_owner_planet_of_structure() const;
        void collect_building_deliverables(simulation& simulation);
        void assign_planet_deliverables();
        // Stages the finished unit's creation at the spawn factory; false
        // when the units registry refused it.
        bool stage_built_unit(simulation& simulation, unit& spawn_factory, const unit_factory_deliverable& deliverable);
        void release_deliverable_holdings(simulation& simulation, player& owner, unit_factory_deliverable& deliverable);
        void raise_deliverables_changed(simulation& simulation);

        list<unit_factory_deliverable> _deliverables;
        unit* _rally_point = nullptr;
        std::optional<unit_factory_deliverable_id> _assigned_deliverable_id;
        // Filled and emptied inside one update.
        std::vector<std::pair<unit*, unit_factory_deliverable*>> _building_pairs;
        std::map<u64, std::vector<unit*>> _free_factories_by_build_kind;
    };

    void serialize(serializer& s, unit_factory& factory);
    u32 make_checksum_unit_factory(const unit_factory& factory);
    inline u32 make_checksum(const unit_factory& factory)
    {
        return make_checksum_unit_factory(factory);
    }
    bool check_unit_factory_after_read(serializer& s, unit_factory& factory);

    // The fleet a built unit joins at the destination: the target when it
    // is a fleet of the unit's owner, or the target's fleet of that owner.
    unit* get_destination_fleet(const unit& built, const destination& target);

    // Appends the player's idle factories in the gravity well.
    void get_idle_unit_factories(std::vector<unit*>& idle_factories, const unit* gravity_well, const player* owner);
} // namespace velk
