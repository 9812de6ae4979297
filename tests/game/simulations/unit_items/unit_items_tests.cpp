#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/serializer.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/simulations/unit_items/unit_items.h"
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
    } // namespace
} // namespace velk
