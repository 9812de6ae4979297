#include "game/simulations/simulation.h"
#include "game/simulations/unit_constraints/atomics/composite_and_unit_constraint_atomic.h"
#include "game/simulations/unit_constraints/unit_constraint.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"
#include "tests/game/test_world/validation_error_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;
        using velk::testing::validation_error_list;

        composite_and_unit_constraint_atomic& unit_constraint_test_and(unit_constraint& constraint)
        {
            return *static_cast<composite_and_unit_constraint_atomic*>(constraint.get_atomic());
        }

        unit_constraint unit_constraint_test_make_and(std::initializer_list<unit_constraint_type> children)
        {
            unit_constraint result(unit_constraint_type::composite_and);
            for (const unit_constraint_type each : children)
            {
                unit_constraint_test_and(result).add_constraint(unit_constraint(each));
            }
            return result;
        }

        TEST(unit_constraint_test, the_definition_atomics_read_the_targets_parts)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            const struct
            {
                const char* definition;
                bool can_ever_hyperspace;
                bool can_ever_move;
            } cases[] = {{"test_ship", true, true}, {"test_torpedo", false, true}, {"test_gravity_well", false, false}};
            for (const auto& each : cases)
            {
                SCOPED_TRACE(each.definition);
                unit* const target = std::string(each.definition) == "test_gravity_well"
                                         ? well
                                         : world.create_unit(each.definition, well);
                const unit_constraint_context context;
                EXPECT_EQ(unit_constraint(unit_constraint_type::can_ever_hyperspace)
                              .evaluate(world.sim, nullptr, nullptr, *target, &context, nullptr),
                          each.can_ever_hyperspace);
                EXPECT_EQ(unit_constraint(unit_constraint_type::can_ever_move)
                              .evaluate(world.sim, nullptr, nullptr, *target, &context, nullptr),
                          each.can_ever_move);
            }
            // Both are stateless and hold nothing to sum.
            for (const unit_constraint_type type :
                 {unit_constraint_type::can_ever_hyperspace, unit_constraint_type::can_ever_move})
            {
                const unit_constraint constraint(type);
                EXPECT_FALSE(constraint.is_stateful());
                EXPECT_EQ(constraint.get_atomic()->make_checksum(), 0u);
                EXPECT_EQ(constraint.get_atomic()->get_child_count(), 0u);
            }
            handler_recorder recorder;
            EXPECT_FALSE(unit_constraint(unit_constraint_type::can_ever_move).get_atomic()->is_stateful());
            EXPECT_EQ(unit_constraint_type_to_string(unit_constraint_type::count), "???");
            EXPECT_EQ(unit_constraint_type_to_string(unit_constraint_type::composite_and), "composite_and");
            EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"false", "false"}));
        }

        TEST(unit_constraint_test, composite_and_passes_when_all_pass_and_stops_at_the_first_failure)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const torpedo = world.create_unit("test_torpedo", well);
            unit* const ship = world.create_unit("test_ship", well);
            const unit_constraint_context context;
            handler_recorder recorder;

            EXPECT_TRUE(unit_constraint(unit_constraint_type::composite_and)
                            .evaluate(world.sim, nullptr, nullptr, *torpedo, &context, nullptr));
            // The third child has no atomic of its own yet: reaching it would
            // assert.
            const unit_constraint and_constraint = unit_constraint_test_make_and(
                {unit_constraint_type::can_ever_move, unit_constraint_type::can_ever_hyperspace,
                 unit_constraint_type::has_buff});
            EXPECT_FALSE(and_constraint.evaluate(world.sim, nullptr, nullptr, *torpedo, &context, nullptr));
            EXPECT_TRUE(recorder.assert_texts().empty());
            EXPECT_TRUE(unit_constraint_test_make_and(
                            {unit_constraint_type::can_ever_move, unit_constraint_type::can_ever_hyperspace})
                            .evaluate(world.sim, nullptr, nullptr, *ship, &context, nullptr));
            // A stateful child makes the whole stateful.
            EXPECT_TRUE(and_constraint.is_stateful());
            EXPECT_FALSE(unit_constraint_test_make_and({unit_constraint_type::can_ever_move}).is_stateful());
        }

        TEST(unit_constraint_test, composite_and_copies_sums_and_checks_its_children)
        {
            unit_constraint five = unit_constraint_test_make_and(
                {unit_constraint_type::can_ever_move, unit_constraint_type::can_ever_hyperspace,
                 unit_constraint_type::can_ever_move, unit_constraint_type::composite_and,
                 unit_constraint_type::can_ever_hyperspace});
            // 45 x 1 + 44 x 2 + 45 x 3 + 48 x 4 + 44 x 5, plus its own kind.
            EXPECT_EQ(five.make_checksum(), 48u + 45u + 88u + 135u + 192u + 220u);
            const unit_constraint copy = five;
            EXPECT_EQ(copy.constraint_type, unit_constraint_type::composite_and);
            EXPECT_EQ(copy.get_atomic()->get_child_count(), 5u);
            EXPECT_EQ(copy.make_checksum(), five.make_checksum());
            EXPECT_EQ(copy.get_atomic()->get_child(3)->constraint_type, unit_constraint_type::composite_and);

            handler_recorder recorder;
            unit_constraint_test_and(five).add_constraint(unit_constraint(unit_constraint_type::can_ever_move));
            EXPECT_EQ(five.get_atomic()->get_child_count(), 5u);
            EXPECT_NE(five.get_atomic()->get_child(5), nullptr);
            EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"_size < Capacity", "is_index_valid(i)"}));

            // An empty child list sums to 0; one child is too few, and the
            // empty composite inside is reported as well.
            EXPECT_EQ(unit_constraint(unit_constraint_type::composite_and).get_atomic()->make_checksum(), 0u);
            validation_error_list sink;
            unit_constraint_test_make_and({unit_constraint_type::composite_and}).validate(sink);
            const std::string too_few = "composite_and constraint is not valid with fewer than 2 internal constraints";
            EXPECT_EQ(sink.errors, (std::vector<std::string>{too_few, too_few}));
            sink.errors.clear();
            copy.validate(sink);
            EXPECT_EQ(sink.errors, std::vector<std::string>{too_few});
        }
    } // namespace
} // namespace velk
