#pragma once

#include "engine/resources/resource_system.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/uniforms_registry.h"
#include "tests/engine/resources/resource_test_folders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk::testing
{
    // A temporary installation (the game's folder "base" and two mod folders)
    // with a resource system over it and the game uniforms with their registry.
    class uniforms_test : public ::testing::Test
    {
      protected:
        uniforms_test()
        {
            resources.set_providers(folders.providers());
            uniforms.create_registry(resources, nullptr);
        }

        // "<provider>/uniforms/<group>.uniforms".
        void write(const std::string& provider, const std::string& group, const std::string& text) const
        {
            folders.write(relative_path(provider, group), text);
        }

        // Every group's file in the provider, each with the same text; by
        // default the least valid file of each group.
        void write_every_group(const std::string& provider) const
        {
            for (const uniforms_registry_entry& entry : registry().get_entries())
            {
                write(provider, entry.name, least_valid_group_text(entry.name));
            }
        }
        void write_every_group(const std::string& provider, const std::string& text) const
        {
            for (const uniforms_registry_entry& entry : registry().get_entries())
            {
                write(provider, entry.name, text);
            }
        }

        // "{}", except for the groups that need values: a debris group with
        // no groups, a planet group with a scuttle duration of 1 and a record for each of the six planet
        // tracks, a unit group whose values pass its rules and whose starbase
        // tag is "a", a mutation group holding the unit group's mutation "m".
        static std::string least_valid_group_text(const std::string& group)
        {
            if (group == "unit")
            {
                return R"({"scuttle_duration": 1, "estimated_incoming_damage_dead_soon_scalar": 1,
                          "add_new_phase_lane_max_direct_distance": 1, "add_new_phase_lane_min_jump_distance": 1,
                          "phase_lane_marked_for_delete_duration_before_release": 1,
                          "max_hyperspace_charge_time_unit_count": 1,
                          "ai": {"pathfinding_threat_avoidance_base": 0, "pathfinding_threat_avoidance_scalar": 1,
                                 "auto_order_engagement_range": 1},
                          "starbase_tag": "a", "dialogue_scared_when_crippled_enemy_supply_threshold": 1,
                          "dialogue_scared_supply_ratio_threshold": 1, "dialogue_smug_supply_ratio_threshold": 1,
                          "disable_weapons_while_channeling_ability_mutation": "m"})";
            }
            if (group == "unit_mutation")
            {
                return R"({"mutations": [{"name": "m", "is_positive": false, "localized_name": ":M"}]})";
            }
            if (group == "planet")
            {
                return R"({"scuttle_duration": 1, "destroyed_planet_mutation": "m"})";
            }
            if (group == "debris")
            {
                return R"({"groups": []})";
            }
            if (group == "planet_track")
            {
                std::string tracks;
                for (const char* track : {"defense", "logistics", "commerce", "mining", "research", "surveying"})
                {
                    tracks += std::string(tracks.empty() ? "" : ", ") + "\"" + track +
                              R"(": {"hud_icon": "", "tooltip_icon": ""})";
                }
                return R"({"planet_tracks": {)" + tracks + "}}";
            }
            return "{}";
        }

        std::string path(const std::string& provider, const std::string& group) const
        {
            return folders.path(relative_path(provider, group)).string();
        }

        uniforms_registry& registry() const { return *uniforms.get_registry(); }

        const uniforms_registry_entry& entry(const std::string& name) const
        {
            for (const uniforms_registry_entry& candidate : registry().get_entries())
            {
                if (candidate.name == name)
                {
                    return candidate;
                }
            }
            ADD_FAILURE() << "no uniforms group named " << name;
            return registry().get_entries().front();
        }

        void setup(const std::string& name) { registry().setup(entry(name)); }

        std::vector<std::string> unit_tag_names() const
        {
            std::vector<std::string> names;
            for (const uniforms_name_entry& tag : uniforms.unit_tag.unit_tags)
            {
                names.push_back(tag.name);
            }
            return names;
        }

        static std::string relative_path(const std::string& provider, const std::string& group)
        {
            return provider + "/uniforms/" + group + ".uniforms";
        }

        resource_test_folders folders;
        resource_system resources{nullptr};
        game_uniforms uniforms;
    };

    // {"unit_tags": [{"name": "<prefix>0"}, ...]} with count tags, optionally
    // with "overwrite_unit_tags".
    inline std::string make_unit_tags_file(const std::string& prefix, int count, bool overwrite = false)
    {
        std::string text = overwrite ? "{\"overwrite_unit_tags\": true, \"unit_tags\": [" : "{\"unit_tags\": [";
        for (int i = 0; i < count; ++i)
        {
            text += (i == 0 ? "" : ", ") + std::string("{\"name\": \"") + prefix + std::to_string(i) + "\"}";
        }
        return text + "]}";
    }
} // namespace velk::testing
