#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "engine/utility/version_number.h"
#include "game/online_services/mods/mod_reference.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class serializer;

    struct simulation_version_tag;
    // The version of the simulation rules.
    using simulation_rules_version = named_integral<u32, simulation_version_tag>;

    // Which simulation a peer runs: the build, the simulation's version, the
    // checksums of the definitions and of the game uniforms, and the mods
    // that change the simulation. Peers may play together only with equal
    // frameworks.
    struct simulation_framework
    {
        std::string processor_architecture;
        version_number exe_version;
        u64 exe_size = 0;
        // Unset when unknown.
        simulation_rules_version simulation_version;
        u32 entity_definitions_checksum = 0;
        u32 game_uniforms_checksum = 0;
        std::vector<mod_reference> simulation_mods;

        // Equal architecture texts, simulation versions (two unset ones are
        // equal), definition and uniforms checksums and mod lists (in order).
        // The build's version and size are not compared.
        friend bool operator==(const simulation_framework& a, const simulation_framework& b);

        // Hands the seven fields to the sink as (key, text), in field order,
        // with the long keys or the short ones ("arch", "exev", "exes",
        // "simv", "entc", "unic", "mods"); an unset version is "none".
        void write_text(bool short_keys, const std::function<void(std::string_view, std::string_view)>& sink) const;
        // "key=value" pairs with the long keys, joined by ", ".
        std::string to_text() const;
        // "{ arch=..., ... }": the short-key pairs joined by ", ".
        std::string to_compact_text() const;
    };

    // "processor_architecture", "exe_version" ("major", "minor", "patch"),
    // "exe_size", "simulation_version" (a presence flag, then the value),
    // "entity_definitions_checksum", "game_uniforms_checksum",
    // "simulation_mods" (no limit on its length).
    void serialize(serializer& s, simulation_framework& framework);
} // namespace velk
