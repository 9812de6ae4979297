#include "game/simulations/entities/entity.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/entities/entity_type.h"
#include "support/handler_recorder.h"
#include "tests/game/simulations/entities/sample_definition.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::sample_definition;

        struct named_weapon final : validation_named_context
        {
            std::string get_name_text() const override { return "laser"; }
        };

        struct sample_entity final : entity
        {
            velk::entity_type get_entity_type() const override { return velk::entity_type::buff; }
            void serialize(serializer&) override {}
            void make_checksum(u32&, checksum_trace*) const override {}
            std::string to_string() const override { return "sample"; }
        };
    } // namespace

    TEST(entity_type_test, names_every_type_and_reports_the_count)
    {
        EXPECT_EQ(entity_type_to_string(entity_type::player), "player");
        EXPECT_EQ(entity_type_to_string(entity_type::flight_pattern), "flight_pattern");
        EXPECT_EQ(entity_type_to_string(entity_type::exotic), "exotic");
        handler_recorder recorder;
        EXPECT_EQ(entity_type_to_string(entity_type::count), "???");
        EXPECT_EQ(entity_type_to_string(static_cast<entity_type>(14)), "");
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"false"}));
    }

    TEST(entity_definition_test, the_index_is_given_once)
    {
        sample_definition definition(resource_id("a", "test"), {});
        EXPECT_FALSE(definition.has_index());
        definition.set_index(entity_definition_index(0));
        EXPECT_TRUE(definition.has_index());
        EXPECT_EQ(definition.get_index().value(), 0u);

        handler_recorder recorder;
        definition.set_index(entity_definition_index(1));
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"!_index.has_value()"}));
    }

    TEST(entity_test, the_id_is_given_once)
    {
        sample_entity sample;
        sample.set_id(entity_id(4));
        handler_recorder recorder;
        sample.set_id(entity_id(5));
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"!_id.has_value()"}));
        EXPECT_EQ(sample.get_id().value(), 4u);
    }

    TEST(entity_definition_validation_params_test, prints_the_contexts_that_are_set_before_the_message)
    {
        entity_definition_validation_params params(nullptr);
        params.add_error("plain");
        params.index_context = named_integral<u8>();
        params.add_error("no index");

        sample_definition unit(resource_id("ship"), {});
        sample_definition ability(resource_id("boost"), {});
        const named_weapon weapon;
        params.definition_contexts[0] = &unit;
        params.definition_contexts[2] = &ability;
        params.weapon_context = &weapon;
        params.index_context = named_integral<u8>(3);
        params.planet_type_context = "ice";
        params.planet_track_context = planet_track_type::mining;
        params.add_error("bad");

        EXPECT_EQ(params.errors,
                  (std::vector<std::string>{
                      "plain", "no index",
                      "ship : boost : weapon: laser : index: 3 : planet_type(ice) : planet_track(mining) : bad"}));
    }
} // namespace velk
