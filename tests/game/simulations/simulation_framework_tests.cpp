#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "game/simulations/simulation_framework.h"
#include "support/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        simulation_framework make_sample_framework()
        {
            simulation_framework framework;
            framework.processor_architecture = "x86_64";
            framework.exe_version = {28, 3, 0};
            framework.exe_size = 123'456;
            framework.simulation_version = simulation_rules_version(30);
            framework.entity_definitions_checksum = 11;
            framework.game_uniforms_checksum = 22;
            mod_reference local;
            local.folder_name = "bigger_fleets";
            local.display_name = "Bigger Fleets";
            local.display_version = "1.0";
            mod_reference service;
            service.type = mod_type::service_provider;
            service.id = mod_id(4096);
            service.display_name = "Nebulae";
            service.display_version = "2";
            framework.simulation_mods = {local, service};
            return framework;
        }
    } // namespace

    TEST(simulation_framework_test, is_stored_in_field_order_and_reads_back)
    {
        simulation_framework framework = make_sample_framework();
        const std::string text = velk::testing::to_json_text(framework);
        EXPECT_EQ(text, R"({
    "processor_architecture": "x86_64",
    "exe_version": {
        "major": 28,
        "minor": 3,
        "patch": 0
    },
    "exe_size": 123456,
    "simulation_version": 30,
    "entity_definitions_checksum": 11,
    "game_uniforms_checksum": 22,
    "simulation_mods": [
        {
            "type": 0,
            "folder_name": "bigger_fleets",
            "display_name": "Bigger Fleets",
            "display_version": "1.0"
        },
        {
            "type": 1,
            "id": 4096,
            "display_name": "Nebulae",
            "display_version": "2"
        }
    ]
})");
        simulation_framework read;
        EXPECT_TRUE(velk::testing::read_json_text(text, read).empty());
        EXPECT_EQ(read, framework);
        EXPECT_EQ(read.exe_size, framework.exe_size);
        EXPECT_EQ(read.exe_version, framework.exe_version);

        // An unset version is an absent value, in every format.
        simulation_framework unset = framework;
        unset.simulation_version = {};
        const std::string unset_text = velk::testing::to_json_text(unset);
        EXPECT_EQ(unset_text.find("simulation_version"), std::string::npos);
        simulation_framework unset_read = framework;
        EXPECT_TRUE(velk::testing::read_json_text(unset_text, unset_read).empty());
        EXPECT_FALSE(unset_read.simulation_version.has_value());
        std::vector<u8> bits(256);
        bitbuffer_writer writer(bits, nullptr);
        {
            serializer s(writer);
            serialize(s, unset);
        }
        bitbuffer_reader reader(bits);
        serializer s(reader);
        simulation_framework from_bits = framework;
        serialize(s, from_bits);
        EXPECT_EQ(reader.get_error_count(), 0u);
        EXPECT_EQ(from_bits, unset);
        EXPECT_FALSE(from_bits.simulation_version.has_value());
    }

    TEST(simulation_framework_test, equality_ignores_the_build_but_not_the_mods_order)
    {
        const simulation_framework framework = make_sample_framework();
        simulation_framework other_build = framework;
        other_build.exe_size = 1;
        other_build.exe_version = {29, 0, 1};
        EXPECT_EQ(other_build, framework);

        simulation_framework swapped = framework;
        std::swap(swapped.simulation_mods[0], swapped.simulation_mods[1]);
        EXPECT_NE(swapped, framework);
        simulation_framework unset_a = framework;
        simulation_framework unset_b = framework;
        unset_a.simulation_version = {};
        unset_b.simulation_version = {};
        EXPECT_EQ(unset_a, unset_b);
        EXPECT_NE(unset_a, framework);
        for (const auto& change : std::vector<void (*)(simulation_framework&)>{
                 [](simulation_framework& f) { f.processor_architecture = "arm64"; },
                 [](simulation_framework& f) { ++f.entity_definitions_checksum; },
                 [](simulation_framework& f) { ++f.game_uniforms_checksum; },
                 [](simulation_framework& f) { f.simulation_mods.pop_back(); },
                 [](simulation_framework& f) { f.simulation_mods[0].display_version = "1.1"; }})
        {
            simulation_framework changed = framework;
            change(changed);
            EXPECT_NE(changed, framework);
        }
    }

    TEST(simulation_framework_test, long_and_compact_texts)
    {
        simulation_framework framework = make_sample_framework();
        EXPECT_EQ(framework.to_text(),
                  "processor_architecture=x86_64, exe_version=28.3.0, exe_size=123456, simulation_version=30, "
                  "entity_definitions_checksum=11, game_uniforms_checksum=22, simulation_mods=[Bigger "
                  "Fleets:1.0 (/:bigger_fleets), Nebulae:2 (id:4096)]");
        framework.simulation_version = {};
        framework.simulation_mods.clear();
        EXPECT_EQ(framework.to_compact_text(),
                  "{ arch=x86_64, exev=28.3.0, exes=123456, simv=none, entc=11, unic=22, mods=[] }");
    }
} // namespace velk
