#include "game/simulations/unit_items/unit_item_purchases.h"

#include "game/simulations/entities/entity_definition_factory.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/planets/planet_item_modifiers.h"
#include "game/simulations/players/economy/purchase_source.h"
#include "game/simulations/players/economy/unit_purchases.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        // A known item of the definition in its row, or none.
        const unit_item* unit_item_purchases_find_known_item(const unit_items& items,
                                                             const unit_item_definition& definition)
        {
            for (const unit_item_slot& slot : items.get_slots(definition.item_type))
            {
                if (slot.item != nullptr && slot.item->get_definition() == &definition && slot.item->is_known())
                {
                    return slot.item;
                }
            }
            return nullptr;
        }

        // The loaded definition a reference names, or none; a name that data
        // left dangling is reported when the data loads, never here.
        const unit_item_definition* unit_item_purchases_find_definition(
            const resource_ptr<unit_item_definition>& reference)
        {
            resource_factory* const installed = resource_ptr<unit_item_definition>::s_factory;
            if (installed == nullptr || !reference.has_id())
            {
                return nullptr;
            }
            return static_cast<const unit_item_definition*>(
                static_cast<entity_definition_factory<unit_item_definition>*>(installed)->find_entity_definition(
                    reference.get_id()));
        }

        bool unit_item_purchases_is_component(unit_item_type type)
        {
            return type == unit_item_type::ship_component || type == unit_item_type::planet_component;
        }
    } // namespace

    other_item_requirements_query::other_item_requirements_query(const unit_items& items,
                                                                 const unit_item_other_item_requirements& requirements,
                                                                 bool count_unfinished)
        : has_needed_items(!requirements.needed_items.empty()), count_unfinished(count_unfinished)
    {
        for (const resource_ptr<unit_item_definition>& needed : requirements.needed_items)
        {
            const unit_item_definition* const definition = unit_item_purchases_find_definition(needed);
            if (definition == nullptr)
            {
                continue;
            }
            const unit_item* const found = unit_item_purchases_find_known_item(items, *definition);
            if (found == nullptr)
            {
                not_satisfied_items.push_back(definition);
                absent_items.push_back(definition);
            }
            else if (!found->is_finished_building() || !found->is_item_slot_built())
            {
                not_satisfied_items.push_back(definition);
            }
        }
        for (const resource_ptr<unit_item_definition>& excluded : requirements.mutually_exclusive_items)
        {
            const unit_item_definition* const definition = unit_item_purchases_find_definition(excluded);
            if (definition != nullptr && unit_item_purchases_find_known_item(items, *definition) != nullptr)
            {
                mutually_exclusive_item = definition;
                break;
            }
        }
    }

    simulation_query_status other_item_requirements_query::get_status() const
    {
        if (has_needed_items && !(count_unfinished ? absent_items : not_satisfied_items).empty())
        {
            return simulation_query_status_type::other_item_requirements_needed_item_missing;
        }
        if (mutually_exclusive_item != nullptr)
        {
            return simulation_query_status_type::other_item_requirements_mutually_exclusive_item_already_exists;
        }
        return simulation_query_status_type::ok;
    }

    can_purchase_unit_item_query::can_purchase_unit_item_query(const unit_items& items,
                                                               const unit_item_definition& definition,
                                                               const player& buying_player, u8 requested_slot_index)
        : item_definition(&definition)
    {
        const unit_item_type type = definition.item_type;
        const unit* const carrier = items.this_unit.get();
        if (!unit_item_purchases_is_component(type) || carrier == nullptr)
        {
            return;
        }
        const unit_items::slot_row& row = items.get_slots(type);
        if (requested_slot_index < unit_items::slots_per_type &&
            requested_slot_index < items.get_slot_count(type, true) && row[requested_slot_index].item == nullptr)
        {
            slot_index = requested_slot_index;
        }
        else if (const std::optional<u32> now = items.find_free_slot(type, false))
        {
            slot_index = static_cast<u8>(*now);
        }
        else if (const std::optional<u32> future = items.find_free_slot(type, true))
        {
            slot_index = static_cast<u8>(*future);
            is_slot_only_in_future = true;
        }
        is_buying_player_owner = carrier->get_owner_player() == &buying_player;
        is_in_inventory = buying_player.unit_item_inventory.make_item_status(definition).is_already_in_inventory;
        is_finite = definition.is_finite;
        if (definition.owner_constraint.has_value())
        {
            has_owner_constraint = true;
            is_owner_constraint_met =
                is_unit_item_owner_constraint_met(*definition.owner_constraint, *carrier->get_definition());
        }
        if (is_finite)
        {
            inventory_part = buying_player.unit_item_inventory.get_available_count(definition);
        }
        else
        {
            // Price modifiers of units and planets come with their owners.
            price = definition.price;
            const research_prerequisites* const prerequisites = definition.get_build_prerequisites_for_unit(*carrier);
            if (prerequisites != nullptr)
            {
                prerequisites_status = buying_player.research.get_research_prerequisites_status(*prerequisites, true);
            }
        }
        if (!definition.required_unit_tags.empty())
        {
            has_required_tags = unit_tags_contain_any(carrier->get_definition()->tags, definition.required_unit_tags);
        }
        if (definition.max_count_on_unit.has_value())
        {
            const u64 count = static_cast<u64>(
                std::count_if(items.get_all_items().begin(), items.get_all_items().end(),
                              [&definition](const unit_item* each) { return each->get_definition() == &definition; }));
            has_max_count_on_unit = count >= *definition.max_count_on_unit;
        }
        if (definition.other_item_requirements.has_value())
        {
            other_requirements_part.emplace(items, *definition.other_item_requirements, true);
        }
        if (type != unit_item_type::planet_component)
        {
            return;
        }
        if (carrier->get_definition()->planet != nullptr)
        {
            is_planet_type_valid =
                definition.allows_planet_type(carrier->get_definition()->planet->planet_type) != nullptr;
        }
        if (definition.required_planet_level.has_value() &&
            (!carrier->is_planet() ||
             carrier->get_planet_data()->get_future_level().value() < *definition.required_planet_level))
        {
            missing_required_planet_level = *definition.required_planet_level;
        }
    }

    simulation_query_status can_purchase_unit_item_query::get_status() const
    {
        const bool is_ship_component = item_definition->item_type == unit_item_type::ship_component;
        if (!unit_item_purchases_is_component(item_definition->item_type))
        {
            return simulation_query_status_type::purchase_item_type_not_valid;
        }
        if (!is_buying_player_owner)
        {
            return is_ship_component ? simulation_query_status_type::purchase_item_buying_player_is_not_ship_owner
                                     : simulation_query_status_type::purchase_item_buying_player_is_not_planet_owner;
        }
        if (price.has_value() && !prerequisites_status.is_ok())
        {
            return prerequisites_status;
        }
        if (!is_in_inventory)
        {
            return simulation_query_status_type::purchase_item_not_in_player_inventory;
        }
        if (slot_index == no_slot)
        {
            return is_ship_component ? simulation_query_status_type::purchase_item_no_ship_component_slot_available
                                     : simulation_query_status_type::purchase_item_no_planet_component_slot_available;
        }
        if (is_finite && inventory_part.has_value() && !inventory_part->get_status().is_ok())
        {
            return simulation_query_status_type::purchase_item_finite_item_and_none_in_inventory;
        }
        if (other_requirements_part.has_value() && !other_requirements_part->get_status().is_ok())
        {
            return other_requirements_part->get_status();
        }
        if (has_owner_constraint && !is_owner_constraint_met)
        {
            return simulation_query_status_type::purchase_item_owner_constraint_not_satisfied;
        }
        if (!has_required_tags)
        {
            return simulation_query_status_type::purchase_item_unit_missing_required_tag;
        }
        if (has_max_count_on_unit)
        {
            return simulation_query_status_type::purchase_item_unit_has_max_count_on_unit_already;
        }
        if (!is_planet_type_valid)
        {
            return simulation_query_status_type::purchase_item_planet_type_is_never_valid;
        }
        if (missing_required_planet_level.has_value())
        {
            return simulation_query_status_type::purchase_item_planet_not_at_required_level;
        }
        return simulation_query_status_type::ok;
    }

    can_remove_unit_item_query::can_remove_unit_item_query(const simulation& simulation, const unit_items& items,
                                                           const unit_item& item, unit_item_removal_reason reason)
        : item_definition(item.get_definition())
    {
        const unit* const carrier = items.this_unit.get();
        is_owned_by_unit = carrier != nullptr && item.get_carrier() == carrier;
        const unit_item_type type = item_definition->item_type;
        if (reason == unit_item_removal_reason::requested && unit_item_purchases_is_component(type) &&
            carrier != nullptr && carrier->get_owner_player() != nullptr && item.get_purchase_price().has_value())
        {
            asset_values amounts =
                get_refund_asset_values(simulation, *item.get_purchase_price(), item.get_item_build_progress());
            const u64 stacks = item_definition->get_consumable_stack_count(item.get_item_level());
            if (item_definition->consumable_stack_count.has_value() && stacks > 0)
            {
                const f32 share = static_cast<f32>(item.get_consumable_stack_count()) / static_cast<f32>(stacks);
                amounts.credits *= share;
                amounts.metal *= share;
                amounts.crystal *= share;
            }
            refund = amounts;
            // Only exotics that were taken go back: an item that never got
            // them must not hand out new ones.
            refund_exotics = item.has_consumed_exotics();
        }
        if (type == unit_item_type::planet_component && carrier != nullptr && carrier->is_planet())
        {
            used_structure_slot_type = find_structure_slots_used_by_item(*carrier->get_planet_data(), item);
        }
        for (const unit_item_slot& slot : items.get_slots(type))
        {
            if (slot.item == nullptr || !slot.item->get_definition()->other_item_requirements.has_value())
            {
                continue;
            }
            const auto& needed = slot.item->get_definition()->other_item_requirements->needed_items;
            if (std::any_of(needed.begin(), needed.end(), [this](const resource_ptr<unit_item_definition>& each) {
                    return each.get_id() == item_definition->get_id();
                }))
            {
                is_other_item_requirement = true;
                break;
            }
        }
    }

    simulation_query_status can_remove_unit_item_query::get_status() const
    {
        if (!unit_item_purchases_is_component(item_definition->item_type))
        {
            return simulation_query_status_type::remove_item_type_not_valid;
        }
        if (item_definition->is_artifact)
        {
            return simulation_query_status_type::remove_item_cannot_remove_artifact;
        }
        if (!is_owned_by_unit)
        {
            return simulation_query_status_type::remove_item_not_owned_by_unit;
        }
        if (used_structure_slot_type.has_value())
        {
            return *used_structure_slot_type == structure_slot_type::civilian
                       ? simulation_query_status_type::remove_item_civilian_structure_slots_being_used
                       : simulation_query_status_type::remove_item_military_structure_slots_being_used;
        }
        if (is_other_item_requirement)
        {
            return simulation_query_status_type::remove_item_is_other_item_requirement;
        }
        return simulation_query_status_type::ok;
    }

    can_purchase_unit_item_query purchase_unit_item(simulation& simulation, unit_items& items,
                                                    const unit_item_definition& definition, player& buying_player,
                                                    u8 requested_slot_index, bool will_use_market)
    {
        can_purchase_unit_item_query query(items, definition, buying_player, requested_slot_index);
        if (!query.get_status().is_ok())
        {
            return query;
        }
        f32 progress = 0.f;
        if (definition.is_finite)
        {
            buying_player.unit_item_inventory.take_item(definition);
            progress = 1.f;
        }
        unit_item* const item = items.create_item(simulation, definition, query.price, query.slot_index, progress);
        if (item != nullptr && query.price.has_value())
        {
            const purchase_source source{purchase_source_type::unit_item, item->get_id().raw_value()};
            // The exotic price is taken while the item builds, once the
            // exotics are there.
            make_unit_purchase(simulation, buying_player, *query.price, will_use_market, source);
        }
        return query;
    }

    simulation_query_status try_remove_unit_item(simulation& simulation, unit_items& items, unit_item& item,
                                                 unit_item_removal_reason reason)
    {
        const can_remove_unit_item_query query(simulation, items, item, reason);
        const simulation_query_status status = query.get_status();
        if (!status.is_ok())
        {
            return status;
        }
        const unit_item_definition& definition = *item.get_definition();
        player* const owner = items.this_unit.get() != nullptr ? items.this_unit.get()->get_owner_player() : nullptr;
        if (owner != nullptr)
        {
            if (query.refund.has_value())
            {
                give_refund(simulation, *owner, *query.refund);
            }
            if (query.refund_exotics)
            {
                for (const exotic_type_count& entry : definition.exotic_price)
                {
                    if (entry.exotic_type.uniforms_index.has_value())
                    {
                        add_owned_exotics(*owner, entry.exotic_type.uniforms_index, entry.count);
                    }
                }
            }
            if (definition.is_finite && definition.add_back_finite_item_to_player_inventory &&
                owner->unit_item_inventory.make_item_status(definition).get_status().is_ok())
            {
                owner->unit_item_inventory.add_item(simulation, definition);
            }
        }
        items.remove_item(simulation, item);
        return status;
    }
} // namespace velk
