#include "engine/localization/localized_text_factory.h"
#include "engine/resources/resource_ptr.h"
#include "engine/resources/resource_system.h"
#include "engine/settings/string_setting.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/uniforms/game_uniforms.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::temp_folder;

        class entity_definition_factories_test : public ::testing::Test
        {
          protected:
            explicit entity_definition_factories_test(const std::filesystem::path& data_folder)
            {
                resources.set_providers({resource_provider(data_folder, resource_provider_type::base_folder)});
            }
            entity_definition_factories_test() : entity_definition_factories_test(VELK_PROJECT_DIR "/data") {}
            ~entity_definition_factories_test() override { factories.unload_all(); }

            resource_system resources{nullptr};
            localized_text_factory texts{resources};
            game_uniforms uniforms;
            entity_definition_factories factories{resources, &texts, &uniforms};
        };
    } // namespace

    TEST_F(entity_definition_factories_test, loads_the_game_data_without_an_error)
    {
        // In the order of start-up: the texts, the uniforms, the definitions.
        handler_recorder recorder;
        texts.load("en");
        uniforms.create_registry(resources, &texts);
        uniforms.load_all();
        factories.load_all();
        EXPECT_TRUE(recorder.alert_texts().empty()) << recorder.alert_texts()[0];
        EXPECT_TRUE(recorder.assert_texts().empty());
        for (base_entity_definition_factory* factory : factories.get_factories())
        {
            EXPECT_FALSE(factory->get_all_ids().empty()) << factory->get_type_name();
        }
        EXPECT_EQ(factories.flight_pattern.get_definition(resource_id("flight_pattern_barrel_roll")).segments.size(),
                  3u);

        u32 sum = 0;
        for (base_entity_definition_factory* factory : factories.get_factories())
        {
            sum += factory->get_checksum();
        }
        EXPECT_EQ(factories.get_checksum(), sum);
        EXPECT_NE(factories.flight_pattern.get_checksum(), 0u);
    }

    TEST_F(entity_definition_factories_test, finds_each_factory_by_type)
    {
        EXPECT_EQ(factories.get_factory(entity_type::flight_pattern), &factories.flight_pattern);
        EXPECT_EQ(factories.get_factory(entity_type::exotic), &factories.exotic);
        EXPECT_EQ(factories.get_factory(entity_type::player)->get_type_name(), "player_definition");
        EXPECT_EQ(factories.get_factory(static_cast<entity_type>(200)), nullptr);
        handler_recorder recorder;
        EXPECT_EQ(factories.get_factory(entity_type::count), nullptr);
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"false"}));

        EXPECT_EQ(factories.get_factories()[0], &factories.unit);
        EXPECT_EQ(factories.get_factories()[12], &factories.weapon);
        EXPECT_EQ(factories.weapon.get_engine().get_params().builder.binary_extension, ".weapon_bin");
        EXPECT_EQ(factories.weapon.get_engine().get_params().entity_type_name, "weapon");
        EXPECT_EQ(get_entity_definition_file_name("X", entity_type::weapon), "X.weapon");
    }

    TEST_F(entity_definition_factories_test, installs_and_clears_the_resource_pointer_factories)
    {
        uniforms.create_registry(resources, &texts);
        uniforms.load_all();
        factories.load_all();
        entity_definition_factories::install_resource_ptr_factories(&factories);
        resource_ptr<flight_pattern_definition> pattern;
        pattern.set(resource_id("flight_pattern_break_away"));
        EXPECT_EQ(pattern->segments.size(), 2u);
        {
            handler_recorder recorder;
            entity_definition_factories::install_resource_ptr_factories(&factories);
            EXPECT_EQ(recorder.assert_texts().size(), 13u);
            EXPECT_EQ(recorder.assert_texts()[0], "s_factory == nullptr");
        }
        entity_definition_factories::install_resource_ptr_factories(nullptr);
        EXPECT_EQ(resource_ptr<weapon_definition>::s_factory, nullptr);
        handler_recorder recorder;
        entity_definition_factories::install_resource_ptr_factories(nullptr);
        EXPECT_EQ(recorder.assert_texts().size(), 13u);
        EXPECT_EQ(recorder.assert_texts()[12], "s_factory != nullptr");
    }

    class entity_definition_save_test : public entity_definition_factories_test
    {
      protected:
        entity_definition_save_test() : entity_definition_factories_test(data.path()) {}

        static inline temp_folder data;
    };

    TEST_F(entity_definition_save_test, saves_into_the_data_source_folder_and_starts_the_tidy_up_script)
    {
        // Blanks and command characters in the paths stay part of the arguments.
        const std::filesystem::path source = data / "source; $(touch x) & dir";
        std::filesystem::create_directories(source / "scripts");
        std::filesystem::create_directories(source / "deep" / "entities");
        velk::testing::write_file_bytes(source / "deep" / "entities" / "loop.flight_pattern", "{}");

        flight_pattern_definition pattern(
            resource_id("loop"),
            resource_address(resource_provider_type::base_folder, data.path() / "entities" / "loop.flight_pattern"));
        pattern.segments.resize(1);
        {
            handler_recorder recorder;
            factories.save_definition(pattern);
            EXPECT_EQ(recorder.alert_texts(),
                      (std::vector<std::string>{
                          "data_source_path is empty. Must be set before attempted to save entity definitions."}));
        }
        factories.get_data_source_path_setting().current_value = source.string();
        {
            handler_recorder recorder;
            factories.save_definition(pattern);
            EXPECT_EQ(recorder.alert_texts(),
                      (std::vector<std::string>{"./scripts/run-beautify.py not found : '" +
                                                (source / "./scripts/run-beautify.py").string() + "'"}));
        }
        const std::string saved_text =
            velk::testing::read_file_bytes(source / "deep" / "entities" / "loop.flight_pattern");
        EXPECT_NE(saved_text.find("\"segments\""), std::string::npos);

        // The script records the arguments it was given.
        velk::testing::write_file_bytes(source / "scripts" / "run-beautify.py",
                                        "import sys\n"
                                        "open(sys.argv[1] + '.done', 'w').write('\\n'.join(sys.argv[1:]))\n");
        factories.save_definition(pattern);
        const std::filesystem::path marker = source / "deep" / "entities" / "loop.flight_pattern.done";
        for (int i = 0; i < 200 && !std::filesystem::exists(marker); ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_EQ(velk::testing::read_file_bytes(marker),
                  (source / "deep" / "entities" / "loop.flight_pattern").string());
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "x"));

        handler_recorder recorder;
        flight_pattern_definition stray(
            resource_id("stray"),
            resource_address(resource_provider_type::base_folder, data.path() / "entities" / "stray.flight_pattern"));
        factories.save_definition(stray);
        EXPECT_EQ(recorder.alert_texts(),
                  (std::vector<std::string>{"'stray.flight_pattern' not found in data_source_path '" + source.string() +
                                            "'."}));
    }
} // namespace velk
