#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/serializer.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_item_modifiers.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/simulation.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/simulations/unit_items/unit_item_purchases.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        // An item definition of the type, made in place.
        struct typed_item_definition : unit_item_definition
        {
            typed_item_definition(std::string_view id, unit_item_type type)
                : unit_item_definition(resource_id(std::string(id)), resource_address{})
            {
                item_type = type;
            }
        };

        TEST(unit_item_definition_test, the_item_type_is_read_by_name_and_required)
        {
            struct type_case
            {
                std::string text;
                unit_item_type expected;
                bool has_error;
            };
            const type_case cases[] = {
                {R"({"item_type": "ship_component"})", unit_item_type::ship_component, false},
                {R"({"item_type": "planet_component"})", unit_item_type::planet_component, false},
                {R"({"item_type": "planet_bonus"})", unit_item_type::planet_bonus, false},
                {R"({"item_type": "hull"})", unit_item_type::ship_component, true},
                {R"({})", unit_item_type::ship_component, true},
            };
            for (const type_case& each : cases)
            {
                unit_item_definition definition(resource_id("item"), resource_address{});
                json_string_reader r(each.text, false);
                r.get_reader().set_log_errors_only(true);
                definition.serialize(r.get_serializer());
                EXPECT_EQ(definition.item_type, each.expected) << each.text;
                EXPECT_EQ(!r.get_reader().get_errors().empty(), each.has_error) << each.text;
            }
            // The type joins the definition's checksum.
            u32 ship = 0;
            u32 bonus = 0;
            typed_item_definition("a", unit_item_type::ship_component).make_checksum(ship);
            typed_item_definition("a", unit_item_type::planet_bonus).make_checksum(bonus);
            EXPECT_EQ(bonus - ship, 2u);
            EXPECT_EQ(to_string(unit_item_type::planet_component), "planet_component");
        }

        TEST(player_definition_test, has_unit_item_looks_in_the_list_of_the_item_type)
        {
            player_definition definition(resource_id("p"), resource_address{});
            definition.ship_components.emplace_back().set_id(resource_id("engine"));
            definition.planet_components.emplace_back().set_id(resource_id("shipyard"));
            struct has_case
            {
                std::string_view id;
                unit_item_type type;
                bool expected;
            };
            const has_case cases[] = {
                {"engine", unit_item_type::ship_component, true},
                {"shipyard", unit_item_type::planet_component, true},
                // By type first: a listed id of the other kind is not had.
                {"shipyard", unit_item_type::ship_component, false},
                {"engine", unit_item_type::planet_component, false},
                {"engine", unit_item_type::planet_bonus, false},
                {"unlisted", unit_item_type::ship_component, false},
            };
            for (const has_case& each : cases)
            {
                const typed_item_definition item(each.id, each.type);
                EXPECT_EQ(definition.has_unit_item(item, true), each.expected) << each.id;
                EXPECT_EQ(definition.has_unit_item(item, false), each.expected) << each.id;
            }
        }

        struct unit_items_fixture
        {
            unit_items_fixture()
            {
                owner = world.add_player(0);
                well = world.place_gravity_well({});
                ship = world.create_unit("test_ship", well, owner);
            }

            test_world world;
            player* owner = nullptr;
            unit* well = nullptr;
            unit* ship = nullptr;
            typed_item_definition component{"component", unit_item_type::ship_component};
            typed_item_definition bonus{"bonus", unit_item_type::planet_bonus};
        };

        TEST(unit_items_test, slot_counts_follow_the_levels_the_owner_and_the_kind)
        {
            unit_items_fixture fixture;
            unit_items& items = *fixture.ship->get_items();
            // The ship's one step has no level and empty prerequisites: its
            // owner meets them.
            EXPECT_EQ(items.get_slot_count(unit_item_type::ship_component, false), 2u);
            EXPECT_EQ(items.get_slot_count(unit_item_type::ship_component, true), 2u);
            EXPECT_EQ(items.get_slot_count(unit_item_type::planet_bonus, false), 3u);
            // No planet: no planet component slot.
            EXPECT_EQ(items.get_slot_count(unit_item_type::planet_component, true), 0u);
            // Without an owner no research step applies.
            unit* const stray = fixture.world.create_unit("test_ship", fixture.well);
            EXPECT_EQ(stray->get_items()->get_slot_count(unit_item_type::ship_component, true), 0u);
        }

        TEST(unit_items_test, moving_swaps_within_the_future_slots_and_leaves_bonuses)
        {
            unit_items_fixture fixture;
            unit_items& items = *fixture.ship->get_items();
            unit_item first(fixture.component);
            unit_item second(fixture.component);
            unit_item bonus(fixture.bonus);
            ASSERT_TRUE(items.add_item_to_slot(first, 0));
            ASSERT_TRUE(items.add_item_to_slot(bonus, 5));
            EXPECT_EQ(first.get_carrier(), fixture.ship);
            EXPECT_TRUE(first.is_item_slot_built());
            // Slot 5 lies beyond the three bonus slots.
            EXPECT_FALSE(bonus.is_item_slot_built());

            // Onto its own slot: it stays.
            EXPECT_TRUE(items.move_item(first, 0));
            EXPECT_EQ(items.find_slot_index(first), 0u);
            // Onto an empty slot, then onto an occupied one: the two swap.
            EXPECT_TRUE(items.move_item(first, 1));
            EXPECT_EQ(items.get_slots(unit_item_type::ship_component)[0].item, nullptr);
            ASSERT_TRUE(items.add_item_to_slot(second, 0));
            EXPECT_TRUE(items.move_item(first, 0));
            EXPECT_EQ(items.find_slot_index(first), 0u);
            EXPECT_EQ(items.find_slot_index(second), 1u);
            // At or past the future slot count, or a planet bonus: nothing.
            EXPECT_FALSE(items.move_item(first, 2));
            EXPECT_FALSE(items.move_item(first, 200));
            EXPECT_FALSE(items.move_item(bonus, 0));
            EXPECT_EQ(items.find_slot_index(first), 0u);
            EXPECT_EQ(items.find_slot_index(bonus), 5u);
            EXPECT_EQ(items.get_all_items(), (std::vector<unit_item*>{&first, &bonus, &second}));

            // Adding into a taken slot is refused and reported.
            handler_recorder recorder(error_handler_result::skip);
            unit_item third(fixture.component);
            EXPECT_FALSE(items.add_item_to_slot(third, 0));
            EXPECT_EQ(recorder.asserts().size(), 1u);

            for (unit_item* each : {&first, &second, &bonus})
            {
                EXPECT_TRUE(items.remove_item_from_slot(*each));
            }
            EXPECT_TRUE(items.get_all_items().empty());
            EXPECT_TRUE(items.get_known_items().empty());
        }

        TEST(unit_items_test, hidden_items_are_listed_but_not_known)
        {
            unit_items_fixture fixture;
            unit_items& items = *fixture.ship->get_items();
            unit_item hidden(fixture.bonus);
            hidden.set_is_known(false);
            ASSERT_TRUE(items.add_item_to_slot(hidden, 2));
            EXPECT_EQ(items.get_all_items(), std::vector<unit_item*>{&hidden});
            EXPECT_TRUE(items.get_known_items().empty());
            EXPECT_TRUE(items.remove_item_from_slot(hidden));
            handler_recorder recorder(error_handler_result::skip);
            EXPECT_FALSE(items.remove_item_from_slot(hidden));
            EXPECT_EQ(recorder.asserts().size(), 1u);
        }

        TEST(unit_items_test, buying_checks_owner_inventory_slots_and_counts_in_order)
        {
            unit_items_fixture fixture;
            unit_items& items = *fixture.ship->get_items();
            simulation& sim = fixture.world.sim;
            player* const other = fixture.world.add_player(1);
            fixture.component.price = asset_values{10.f, 0.f, 0.f};
            fixture.component.build_time = 1.f;
            fixture.component.max_count_on_unit = 2;
            const auto status_of = [&](const unit_item_definition& definition, const player& buyer, u8 slot = 255) {
                return can_purchase_unit_item_query(items, definition, buyer, slot).get_status().get_type();
            };
            EXPECT_EQ(status_of(fixture.bonus, *fixture.owner),
                      simulation_query_status_type::purchase_item_type_not_valid);
            EXPECT_EQ(status_of(fixture.component, *other),
                      simulation_query_status_type::purchase_item_buying_player_is_not_ship_owner);
            EXPECT_EQ(status_of(fixture.component, *fixture.owner),
                      simulation_query_status_type::purchase_item_not_in_player_inventory);
            fixture.owner->unit_item_inventory.add_item(sim, fixture.component);

            // A requested free slot is taken; then the first free one.
            const can_purchase_unit_item_query first =
                purchase_unit_item(sim, items, fixture.component, *fixture.owner, 1, false);
            ASSERT_TRUE(first.get_status().is_ok());
            EXPECT_EQ(first.slot_index, 1);
            const unit_item* const bought = items.get_slots(unit_item_type::ship_component)[1].item;
            ASSERT_NE(bought, nullptr);
            EXPECT_EQ(bought->get_purchase_price(), fixture.component.price);
            EXPECT_FALSE(bought->is_finished_building());
            EXPECT_EQ(can_purchase_unit_item_query(items, fixture.component, *fixture.owner, 1).slot_index, 0);
            // The infinite item stays in the inventory; the second buy fills
            // the last slot, a third finds none before the count limit.
            ASSERT_TRUE(
                purchase_unit_item(sim, items, fixture.component, *fixture.owner, 255, false).get_status().is_ok());
            EXPECT_EQ(status_of(fixture.component, *fixture.owner),
                      simulation_query_status_type::purchase_item_no_ship_component_slot_available);

            // A finite item comes out of the inventory finished and without a price.
            items.release_all_items(sim);
            typed_item_definition finite("finite", unit_item_type::ship_component);
            finite.is_finite = true;
            fixture.owner->unit_item_inventory.add_item(sim, finite);
            ASSERT_TRUE(purchase_unit_item(sim, items, finite, *fixture.owner, 255, false).get_status().is_ok());
            EXPECT_EQ(status_of(finite, *fixture.owner),
                      simulation_query_status_type::purchase_item_finite_item_and_none_in_inventory);
            const unit_item* const taken = items.get_slots(unit_item_type::ship_component)[0].item;
            ASSERT_NE(taken, nullptr);
            EXPECT_TRUE(taken->is_finished_building());
            EXPECT_FALSE(taken->get_purchase_price().has_value());
            EXPECT_EQ(fixture.owner->unit_item_inventory.get_available_count(finite).available_count, 0u);
            items.release_all_items(sim);
            EXPECT_TRUE(sim.get_unit_items().empty());
        }

        TEST(unit_items_test, one_item_of_a_row_builds_at_a_time)
        {
            unit_items_fixture fixture;
            unit_items& items = *fixture.ship->get_items();
            simulation& sim = fixture.world.sim;
            fixture.component.build_time = 1.f;
            unit_item* const first = items.create_item(sim, fixture.component, std::nullopt, 0, 0.f);
            unit_item* const second = items.create_item(sim, fixture.component, std::nullopt, 1, 0.f);
            ASSERT_NE(first, nullptr);
            ASSERT_NE(second, nullptr);
            items.update(sim, 0.5f, unit_item_type::ship_component);
            EXPECT_EQ(first->get_item_build_progress(), 0.5f);
            EXPECT_EQ(second->get_item_build_progress(), 0.f);
            items.update(sim, 0.5f, unit_item_type::ship_component);
            items.update(sim, 0.25f, unit_item_type::ship_component);
            EXPECT_TRUE(first->is_finished_building());
            EXPECT_TRUE(first->is_active());
            EXPECT_EQ(second->get_item_build_progress(), 0.25f);
            // Releasing the unit releases its items.
            fixture.world.sim.get_units().stage_release_unit(*fixture.ship);
            fixture.world.sim.get_units().commit_release_units();
            EXPECT_TRUE(sim.get_unit_items().empty());
        }

        TEST(unit_items_test, removal_refunds_bought_items_and_keeps_artifacts_and_needed_items)
        {
            unit_items_fixture fixture;
            unit_items& items = *fixture.ship->get_items();
            simulation& sim = fixture.world.sim;
            fixture.component.price = asset_values{10.f, 4.f, 0.f};
            unit_item* const bought = items.create_item(sim, fixture.component, fixture.component.price, 0, 0.f);
            ASSERT_NE(bought, nullptr);
            const can_remove_unit_item_query unbuilt(sim, items, *bought, unit_item_removal_reason::requested);
            ASSERT_TRUE(unbuilt.get_status().is_ok());
            // Nothing built yet: the whole price; no exotics were taken, none go back.
            EXPECT_EQ(unbuilt.refund, fixture.component.price);
            EXPECT_FALSE(unbuilt.refund_exotics);
            EXPECT_FALSE(can_remove_unit_item_query(sim, items, *bought, unit_item_removal_reason::used_all_stacks)
                             .refund.has_value());

            typed_item_definition needing("needing", unit_item_type::ship_component);
            needing.other_item_requirements.emplace().needed_items.emplace_back().set_id(resource_id("component"));
            unit_item* const dependent = items.create_item(sim, needing, std::nullopt, 1, 1.f);
            ASSERT_NE(dependent, nullptr);
            EXPECT_EQ(can_remove_unit_item_query(sim, items, *bought, unit_item_removal_reason::requested).get_status(),
                      simulation_query_status_type::remove_item_is_other_item_requirement);
            EXPECT_TRUE(try_remove_unit_item(sim, items, *dependent, unit_item_removal_reason::requested).is_ok());
            EXPECT_TRUE(try_remove_unit_item(sim, items, *bought, unit_item_removal_reason::requested).is_ok());
            EXPECT_TRUE(items.get_all_items().empty());

            // An artifact stays; a bonus is no removable type; a finite item
            // that says so goes back into the inventory.
            typed_item_definition artifact("artifact", unit_item_type::ship_component);
            artifact.is_artifact = true;
            artifact.is_finite = true;
            artifact.add_back_finite_item_to_player_inventory = true;
            unit_item* const kept = items.create_item(sim, artifact, std::nullopt, 0, 1.f);
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(try_remove_unit_item(sim, items, *kept, unit_item_removal_reason::requested),
                      simulation_query_status_type::remove_item_cannot_remove_artifact);
            artifact.is_artifact = false;
            EXPECT_TRUE(try_remove_unit_item(sim, items, *kept, unit_item_removal_reason::requested).is_ok());
            EXPECT_EQ(fixture.owner->unit_item_inventory.get_available_count(artifact).available_count, 1u);
            unit_item* const bonus = items.create_item(sim, fixture.bonus, std::nullopt, 0, 1.f);
            EXPECT_EQ(try_remove_unit_item(sim, items, *bonus, unit_item_removal_reason::requested),
                      simulation_query_status_type::remove_item_type_not_valid);
            items.release_all_items(sim);
        }

        TEST(unit_items_test, the_inventory_counts_finite_items_and_holds_infinite_ones_once)
        {
            unit_items_fixture fixture;
            simulation& sim = fixture.world.sim;
            player_unit_item_inventory& inventory = fixture.owner->unit_item_inventory;
            typed_item_definition finite("finite", unit_item_type::ship_component);
            finite.is_finite = true;
            EXPECT_EQ(inventory.get_available_count(finite).get_status(),
                      simulation_query_status_type::item_is_not_in_player_inventory);
            inventory.add_item(sim, finite);
            inventory.add_item(sim, finite);
            EXPECT_EQ(inventory.get_available_count(finite).available_count, 2u);
            EXPECT_TRUE(inventory.make_item_status(finite).get_status().is_ok());
            inventory.take_item(finite);
            inventory.take_item(finite);
            EXPECT_EQ(inventory.take_item(finite).get_status(),
                      simulation_query_status_type::item_is_finite_and_available_count_is_zero);
            EXPECT_EQ(inventory.get_entries(0).size(), 1u);
            inventory.add_item(sim, fixture.component);
            EXPECT_EQ(inventory.make_item_status(fixture.component).get_status(),
                      simulation_query_status_type::item_is_infinite_and_already_in_inventory);
            EXPECT_EQ(inventory.make_item_status(fixture.bonus).get_status(),
                      simulation_query_status_type::item_type_is_not_valid_for_player_inventory);
            // Taking an infinite item leaves it there.
            EXPECT_TRUE(inventory.take_item(fixture.component).get_status().is_ok());
            EXPECT_TRUE(inventory.get_available_count(fixture.component).get_status().is_ok());
        }

        TEST(unit_items_test, planet_items_rebuild_the_item_modifiers_and_hold_their_structure_slots)
        {
            unit_items_fixture fixture;
            simulation& sim = fixture.world.sim;
            unit* const planet = fixture.world.place_planet(fixture.well, {});
            ASSERT_NE(planet->get_items(), nullptr);
            unit_items& items = *planet->get_items();
            planet_data& data = *planet->get_planet_data();
            typed_item_definition slots("slots", unit_item_type::planet_component);
            unit_item_planet_modifier& modifier = slots.planet_modifiers.emplace_back();
            modifier.modifier_type = planet_modifier_type::max_civilian_structure_slots;
            modifier.values.values.push_back(2.7f);
            const auto civilian = static_cast<std::size_t>(planet_modifier_type::max_civilian_structure_slots);

            // Unfinished: the future table only, and no slots held.
            unit_item* const building = items.create_item(sim, slots, std::nullopt, 0, 0.f);
            ASSERT_NE(building, nullptr);
            EXPECT_EQ(data.future_item_modifier_values[civilian].additive, 2.7f);
            EXPECT_EQ(data.item_modifier_values[civilian].additive, 0.f);
            EXPECT_FALSE(find_structure_slots_used_by_item(data, *building).has_value());

            // Finished: both tables; its two whole slots exceed the free ones.
            unit_item* const built = items.create_item(sim, slots, std::nullopt, 1, 1.f);
            ASSERT_NE(built, nullptr);
            EXPECT_EQ(data.future_item_modifier_values[civilian].additive, 5.4f);
            EXPECT_EQ(data.item_modifier_values[civilian].additive, 2.7f);
            data.used_structure_slots[0] = data.get_max_structure_slots(structure_slot_type::civilian, false);
            EXPECT_EQ(find_structure_slots_used_by_item(data, *built), structure_slot_type::civilian);
            EXPECT_EQ(can_remove_unit_item_query(sim, items, *built, unit_item_removal_reason::requested).get_status(),
                      simulation_query_status_type::remove_item_civilian_structure_slots_being_used);
            // A modifier bound to another planet type does not apply.
            modifier.required_planet_type.emplace(hashed_string("no_such_type"));
            EXPECT_FALSE(find_structure_slots_used_by_item(data, *built).has_value());
            modifier.required_planet_type.reset();
            data.used_structure_slots[0] = 0;
            items.release_all_items(sim);
            EXPECT_EQ(data.future_item_modifier_values[civilian].additive, 0.f);
        }
    } // namespace
} // namespace velk
