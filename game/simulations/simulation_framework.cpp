#include "game/simulations/simulation_framework.h"

#include "engine/serialization/serialize.h"

#include <fmt/format.h>

namespace velk
{
    bool operator==(const simulation_framework& a, const simulation_framework& b)
    {
        return a.processor_architecture == b.processor_architecture && a.simulation_version == b.simulation_version &&
               a.entity_definitions_checksum == b.entity_definitions_checksum &&
               a.game_uniforms_checksum == b.game_uniforms_checksum && a.simulation_mods == b.simulation_mods;
    }

    void simulation_framework::write_text(bool short_keys,
                                          const std::function<void(std::string_view, std::string_view)>& sink) const
    {
        sink(short_keys ? "arch" : "processor_architecture", processor_architecture);
        sink(short_keys ? "exev" : "exe_version",
             fmt::format("{}.{}.{}", exe_version.major, exe_version.minor, exe_version.patch));
        sink(short_keys ? "exes" : "exe_size", fmt::format("{}", exe_size));
        sink(short_keys ? "simv" : "simulation_version",
             simulation_version.has_value() ? fmt::format("{}", simulation_version.value()) : std::string("none"));
        sink(short_keys ? "entc" : "entity_definitions_checksum", fmt::format("{}", entity_definitions_checksum));
        sink(short_keys ? "unic" : "game_uniforms_checksum", fmt::format("{}", game_uniforms_checksum));
        sink(short_keys ? "mods" : "simulation_mods", format_mod_references(simulation_mods));
    }

    std::string simulation_framework::to_text() const
    {
        std::string text;
        write_text(false, [&text](std::string_view key, std::string_view value) {
            text += text.empty() ? "" : ", ";
            text += key;
            text += '=';
            text += value;
        });
        return text;
    }

    std::string simulation_framework::to_compact_text() const
    {
        std::string pairs;
        write_text(true, [&pairs](std::string_view key, std::string_view value) {
            pairs += pairs.empty() ? "" : ", ";
            pairs += fmt::format("{}={}", key, value);
        });
        return fmt::format("{{ {} }}", pairs);
    }

    void serialize(serializer& s, simulation_framework& framework)
    {
        serialize(s, "processor_architecture", framework.processor_architecture);
        serialize(s, "exe_version", framework.exe_version);
        serialize_size(s, "exe_size", framework.exe_size);
        serialize_with_default(s, "simulation_version", framework.simulation_version, simulation_rules_version());
        serialize(s, "entity_definitions_checksum", framework.entity_definitions_checksum);
        serialize(s, "game_uniforms_checksum", framework.game_uniforms_checksum);
        serialize_mod_references(s, "simulation_mods", framework.simulation_mods, unlimited_array_size);
    }
} // namespace velk
