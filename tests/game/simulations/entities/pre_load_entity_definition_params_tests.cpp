#include "engine/resources/resource_factory.h"
#include "engine/resources/resource_ptr.h"
#include "game/simulations/entities/pre_load_entity_definition_params.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        // Resources of one kind made on first request, by id.
        template <typename T> class map_factory final : public resource_factory
        {
          public:
            map_factory() { resource_ptr<T>::s_factory = this; }
            ~map_factory() override { resource_ptr<T>::s_factory = nullptr; }
            u32 get_version() const override { return 1; }
            void* get(const resource_id& id, const void*) override { return &loaded[id.get_text()]; }
            std::unique_ptr<resource_factory_file_browser> create_file_browser() override { return nullptr; }

            std::map<std::string, T> loaded;
        };

        struct test_mesh
        {
            std::string name = "mesh";
        };

        struct test_mesh_point_bindings
        {
            void bind_to_mesh(const test_mesh& mesh) { bound_to = mesh.name; }
            std::string bound_to = "nothing";
        };

        struct test_particle_effect
        {
            void pre_load() { ++pre_load_count; }
            int pre_load_count = 0;
        };

        struct test_beam
        {
            void refresh_textures() { ++refresh_count; }
            int refresh_count = 0;
        };

        struct test_sound
        {
            bool is_positional() const { return positional; }
            bool positional = true;
        };

        struct test_effect_alias
        {
            resource_ptr<test_particle_effect> particle_effect;
            resource_ptr<test_beam> beam;
            std::vector<resource_ptr<test_sound>> sounds;
        };

        template <typename T> resource_ptr<T> make_ptr(const std::string& id)
        {
            resource_ptr<T> ptr;
            ptr.set_id(resource_id(id));
            return ptr;
        }
    } // namespace

    TEST(pre_load_entity_definition_params_test, binds_mesh_points_only_for_a_named_mesh)
    {
        map_factory<test_mesh> meshes;
        pre_load_entity_definition_params params;
        test_mesh_point_bindings bindings;
        refresh_mesh_point_bindings(params, resource_ptr<test_mesh>(), bindings);
        EXPECT_EQ(bindings.bound_to, "nothing");
        EXPECT_TRUE(meshes.loaded.empty());

        meshes.loaded["hull"].name = "hull";
        refresh_mesh_point_bindings(params, make_ptr<test_mesh>("hull"), bindings);
        EXPECT_EQ(bindings.bound_to, "hull");
    }

    TEST(pre_load_entity_definition_params_test, pre_loads_an_alias_and_reports_bad_sound_items)
    {
        map_factory<test_particle_effect> effects;
        map_factory<test_beam> beams;
        map_factory<test_sound> sounds;
        pre_load_entity_definition_params params;

        test_effect_alias empty_alias;
        {
            handler_recorder recorder;
            params.pre_load_sounds("unit x", "idle", empty_alias);
            EXPECT_TRUE(recorder.alert_texts().empty());
        }
        EXPECT_TRUE(effects.loaded.empty());
        EXPECT_TRUE(beams.loaded.empty());
        EXPECT_TRUE(sounds.loaded.empty());

        sounds.loaded["quiet"].positional = false;
        test_effect_alias alias;
        alias.particle_effect = make_ptr<test_particle_effect>("sparks");
        alias.beam = make_ptr<test_beam>("ray");
        alias.sounds = {resource_ptr<test_sound>(), make_ptr<test_sound>("boom"), make_ptr<test_sound>("quiet")};

        handler_recorder recorder;
        params.pre_load_sounds("unit x", "fire", alias);
        EXPECT_EQ(
            recorder.alert_texts(),
            (std::vector<std::string>{"fire has empty sound item. Remove from array if not wanted.\n\nsource : unit x",
                                      "fire has non-positional sound item.\n\nsource : unit x"}));
        EXPECT_EQ(effects.loaded["sparks"].pre_load_count, 1);
        EXPECT_EQ(beams.loaded["ray"].refresh_count, 1);
        EXPECT_EQ(sounds.loaded.count("boom"), 1u);
    }
} // namespace velk
