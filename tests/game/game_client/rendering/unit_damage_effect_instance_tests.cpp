#include "game/game_client/rendering/unit_damage_effect_instance.h"

#include "game/game_client/rendering/main_view/game_client_sounds.h"
#include "game/simulations/units/rendering/unit_effect_definitions.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        struct damage_effect_fixture
        {
            damage_effect_fixture()
            {
                ship = world.create_unit("test_ship");
                definitions.resize(2);
                definitions[1].particle_effect = resource_id("smoke");
                definitions[1].sound = resource_id("crackle");
                state.unit = ship;
                state.particle_effects = &particles;
                state.sounds = &sounds;
                state.world_transform.position = {10.f, 0.f, 0.f};
                // A quarter turn about the vertical axis: right becomes back.
                state.world_transform.rotation = {{0.f, 0.f, -1.f}, {0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}};
            }

            test_world world;
            unit* ship = nullptr;
            std::vector<unit_damage_effect_definition> definitions;
            particle_effect_system particles;
            game_client_sounds sounds;
            unit_damage_effect_render_state state;
        };

        TEST(unit_damage_effect_instance_test, an_empty_entry_only_follows_the_unit)
        {
            damage_effect_fixture t;
            unit_damage_effect_instance instance;
            instance.is_attached_to_mesh_point = true;
            instance.mesh_point_position = {2.f, 0.f, 0.f};
            t.state.frame_key = 7;
            EXPECT_FALSE(instance.update(t.state, t.definitions));
            EXPECT_EQ(instance.frame_key, 7u);
            EXPECT_EQ(instance.world_transform.position, (float3{10.f, 0.f, -2.f}));
            EXPECT_EQ(instance.world_transform.rotation, t.state.world_transform.rotation);
            EXPECT_TRUE(t.particles.get_created_definitions().empty());
            EXPECT_TRUE(t.sounds.get_played_unit_sounds().empty());
        }

        TEST(unit_damage_effect_instance_test, the_sound_restarts_and_a_finished_effect_waits_for_its_particles)
        {
            damage_effect_fixture t;
            unit_damage_effect_instance instance;
            instance.definition_index = 1;
            EXPECT_FALSE(instance.update(t.state, t.definitions));
            // The sound ended (it never plays without a sound system): it
            // starts again; the particle effect is made once.
            EXPECT_FALSE(instance.update(t.state, t.definitions));
            EXPECT_EQ(t.particles.get_created_definitions(), std::vector<resource_id>{resource_id("smoke")});
            ASSERT_EQ(t.sounds.get_played_unit_sounds().size(), 2u);
            EXPECT_EQ(t.sounds.get_played_unit_sounds()[1].unit, t.ship);
            EXPECT_EQ(t.sounds.get_played_unit_sounds()[1].sound, resource_id("crackle"));
            EXPECT_EQ(t.sounds.get_played_unit_sounds()[1].position, (float3{10.f, 0.f, 0.f}));

            instance.is_finished = true;
            EXPECT_FALSE(instance.update(t.state, t.definitions));
            t.particles.end_particle_effect(instance.particle_effect);
            EXPECT_TRUE(instance.update(t.state, t.definitions));
            EXPECT_EQ(t.sounds.get_played_unit_sounds().size(), 2u);
            EXPECT_EQ(t.particles.get_created_definitions().size(), 1u);
        }
    } // namespace
} // namespace velk
