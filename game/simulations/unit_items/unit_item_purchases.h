#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/economy/player_unit_item_inventory.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/units/structures/structure_slot_type.h"

#include <optional>
#include <vector>

namespace velk
{
    class player;
    class simulation;
    class unit;
    class unit_item;
    class unit_item_definition;
    class unit_items;
    class unit_definition;
    struct unit_item_other_item_requirements;
    struct unit_item_owner_constraint;

    // Whether units of the definition meet a ship component's owner
    // constraint: a weapon (weapons carry no tags yet, so any weapon) or a
    // carrier.
    bool is_unit_item_owner_constraint_met(const unit_item_owner_constraint& constraint,
                                           const unit_definition& definition);

    // Whether the items that an item needs are on the unit and those it
    // excludes are not. With count_unfinished a needed item still being
    // built (or in an unbuilt slot) is enough.
    struct other_item_requirements_query
    {
        other_item_requirements_query(const unit_items& items, const unit_item_other_item_requirements& requirements,
                                      bool count_unfinished);

        simulation_query_status get_status() const;

        bool has_needed_items = false;
        bool count_unfinished = false;
        std::vector<const unit_item_definition*> not_satisfied_items;
        std::vector<const unit_item_definition*> absent_items;
        const unit_item_definition* mutually_exclusive_item = nullptr;
    };

    // Whether a player may buy a component for a unit, and into which slot.
    struct can_purchase_unit_item_query
    {
        static constexpr u8 no_slot = 255;

        // The requested slot is taken when it is free and below the future
        // slot count; else the first free slot now, else the first free
        // future slot.
        can_purchase_unit_item_query(const unit_items& items, const unit_item_definition& definition,
                                     const player& buying_player, u8 requested_slot_index);

        simulation_query_status get_status() const;

        const unit_item_definition* item_definition = nullptr;
        u8 slot_index = no_slot;
        bool is_slot_only_in_future = false;
        bool is_buying_player_owner = false;
        bool is_in_inventory = false;
        bool is_finite = false;
        bool is_owner_constraint_met = false;
        bool has_owner_constraint = false;
        std::optional<can_take_unit_item_from_inventory_query> inventory_part;
        bool has_required_tags = true;
        bool is_planet_type_valid = true;
        std::optional<i32> missing_required_planet_level;
        bool has_max_count_on_unit = false;
        // The price of an item that is not finite; its research must be met.
        std::optional<asset_values> price;
        simulation_query_status prerequisites_status = simulation_query_status_type::ok;
        std::optional<other_item_requirements_query> other_requirements_part;
    };

    enum class unit_item_removal_reason : u32
    {
        requested = 0,
        used_all_stacks = 1,
    };

    // Whether an item may be taken off its unit, and what that gives back.
    struct can_remove_unit_item_query
    {
        can_remove_unit_item_query(const simulation& simulation, const unit_items& items, const unit_item& item,
                                   unit_item_removal_reason reason);

        simulation_query_status get_status() const;

        const unit_item_definition* item_definition = nullptr;
        bool is_owned_by_unit = false;
        // The slot type whose structures need this planet component.
        std::optional<structure_slot_type> used_structure_slot_type;
        bool is_other_item_requirement = false;
        std::optional<asset_values> refund;
        bool refund_exotics = false;
    };

    // Buys the item when the query allows it: a finite item comes from the
    // inventory finished and without a price, any other starts unbuilt and
    // is paid for (market first with the flag). Answers the query.
    can_purchase_unit_item_query purchase_unit_item(simulation& simulation, unit_items& items,
                                                    const unit_item_definition& definition, player& buying_player,
                                                    u8 requested_slot_index, bool will_use_market);

    // Removes the item when the removal query allows it: the refund and the
    // exotic price go back to the unit's owner, a finite item that says so
    // back into its inventory. Answers the status.
    simulation_query_status try_remove_unit_item(simulation& simulation, unit_items& items, unit_item& item,
                                                 unit_item_removal_reason reason);
} // namespace velk
