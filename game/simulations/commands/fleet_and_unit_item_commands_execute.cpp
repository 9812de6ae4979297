#include "game/simulations/commands/command_checks.h"
#include "game/simulations/commands/command_unit_filters.h"
#include "game/simulations/commands/commanded_units.h"
#include "game/simulations/commands/fleet_and_unit_item_commands.h"
#include "game/simulations/players/fleets/player_fleets.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/unit_items/unit_item_purchases.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"

#include <unordered_set>
#include <vector>

namespace velk
{
    namespace
    {
        // The unit leaves the fleet it is in and joins the given one.
        void add_unit_to_command_fleet(unit& member, unit& fleet)
        {
            unit* const old_fleet = member.get_owner_fleet();
            if (old_fleet == &fleet)
            {
                return;
            }
            if (old_fleet != nullptr && old_fleet->get_fleet_data() != nullptr)
            {
                old_fleet->get_fleet_data()->remove_unit(member);
            }
            fleet.get_fleet_data()->add_unit(member);
            member.set_owner_fleet(&fleet);
        }

        void remove_unit_from_command_fleet(unit& member)
        {
            unit* const old_fleet = member.get_owner_fleet();
            if (old_fleet == nullptr)
            {
                return;
            }
            if (old_fleet->get_fleet_data() != nullptr)
            {
                old_fleet->get_fleet_data()->remove_unit(member);
            }
            member.set_owner_fleet(nullptr);
        }

        // A fleet of the issuing player: ownership alone decides, not control.
        unit* find_owned_command_fleet(simulation& simulation, entity_id fleet_id, player_index issuing_player)
        {
            unit* const fleet = simulation.get_units().find_unit(fleet_id);
            if (fleet == nullptr || !fleet->is_fleet() || fleet->get_owner_player() == nullptr ||
                fleet->get_owner_player()->get_player_index() != issuing_player)
            {
                return nullptr;
            }
            return fleet;
        }

        // A new fleet of the issuing player in the well its fleets go to;
        // none without a player, a well or a fleet definition.
        unit* make_command_fleet(simulation& simulation, player_index issuing_player)
        {
            player* const owner = find_command_player(simulation, issuing_player);
            if (owner == nullptr)
            {
                return nullptr;
            }
            unit* const gravity_well = choose_fleet_gravity_well(simulation, *owner);
            return gravity_well != nullptr ? create_fleet(simulation, *owner, *gravity_well) : nullptr;
        }
    } // namespace

    // The fleet is made before the units are looked at: it stays even when
    // none of them may join.
    void create_fleet_command::execute(simulation& simulation, player_index issuing_player)
    {
        unit* const fleet = make_command_fleet(simulation, issuing_player);
        if (fleet == nullptr)
        {
            return;
        }
        for (unit* each : get_commanded_units(simulation, unit_ids, issuing_player, can_join_fleet_command_unit))
        {
            add_unit_to_command_fleet(*each, *fleet);
        }
    }

    void delete_fleet_command::execute(simulation& simulation, player_index issuing_player)
    {
        if (unit* const fleet = find_owned_command_fleet(simulation, fleet_id, issuing_player))
        {
            release_fleet(simulation, *fleet);
        }
    }

    void join_fleet_command::execute(simulation& simulation, player_index issuing_player)
    {
        const std::vector<unit*> units =
            get_commanded_units(simulation, unit_ids, issuing_player, can_join_fleet_command_unit);
        if (units.empty())
        {
            return;
        }
        unit* const fleet = fleet_id.has_value() ? find_owned_command_fleet(simulation, fleet_id, issuing_player)
                                                 : make_command_fleet(simulation, issuing_player);
        if (fleet == nullptr)
        {
            return;
        }
        // The fleets the units leave, in order of first appearance.
        std::vector<unit*> old_fleets;
        std::unordered_set<u32> seen;
        for (const unit* each : units)
        {
            unit* const old_fleet = each->get_owner_fleet();
            if (old_fleet != nullptr && old_fleet != fleet && seen.insert(old_fleet->get_id().raw_value()).second)
            {
                old_fleets.push_back(old_fleet);
            }
        }
        for (unit* each : units)
        {
            add_unit_to_command_fleet(*each, *fleet);
        }
        // Sending the new members to the fleet's leader comes with the fleets.
        for (unit* old_fleet : old_fleets)
        {
            if (old_fleet->get_fleet_data() != nullptr && old_fleet->get_fleet_data()->get_units().empty())
            {
                release_fleet(simulation, *old_fleet);
            }
        }
    }

    void leave_fleet_command::execute(simulation& simulation, player_index issuing_player)
    {
        for (unit* each : get_commanded_units(simulation, unit_ids, issuing_player))
        {
            remove_unit_from_command_fleet(*each);
        }
    }

    void purchase_unit_item_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* const buyer = find_command_player(simulation, issuing_player);
        unit* const carrier = get_commanded_unit(simulation, purchasing_unit_id, issuing_player);
        const unit_item_definition* const definition =
            find_command_definition<unit_item_definition>(item_definition_index);
        if (buyer == nullptr || carrier == nullptr || carrier->get_items() == nullptr || definition == nullptr)
        {
            return;
        }
        const u8 slot = item_index.has_value() ? item_index.value() : can_purchase_unit_item_query::no_slot;
        purchase_unit_item(simulation, *carrier->get_items(), *definition, *buyer, slot, will_use_market);
    }

    void move_unit_item_command::execute(simulation& simulation, player_index issuing_player)
    {
        unit_item* const item = get_commanded_unit_item(simulation, item_id, issuing_player);
        if (item == nullptr || !destination_index.has_value() || item->get_carrier()->get_items() == nullptr)
        {
            return;
        }
        item->get_carrier()->get_items()->move_item(*item, destination_index.value());
    }

    void remove_unit_item_command::execute(simulation& simulation, player_index issuing_player)
    {
        unit_item* const item = get_commanded_unit_item(simulation, item_id, issuing_player);
        if (item == nullptr || item->get_carrier()->get_items() == nullptr)
        {
            return;
        }
        try_remove_unit_item(simulation, *item->get_carrier()->get_items(), *item, unit_item_removal_reason::requested);
    }
} // namespace velk
