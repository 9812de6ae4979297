#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/target_filters/target_filter.h"
#include "game/simulations/units/ai/unit_ai_definition.h"
#include "game/simulations/units/ship_role.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/uniforms/planet_uniforms.h"
#include "game/uniforms/strikecraft_uniforms.h"
#include "game/uniforms/unit_tag_uniforms.h"
#include "game/uniforms/weapon_uniforms.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        struct list_read
        {
            std::vector<std::string> errors;
            u64 size = 0;
        };

        // Reads the text with the function, answering the reader's errors
        // and the size of the list afterwards.
        list_read read_list(const std::string& text, const std::function<u64(serializer&)>& read)
        {
            json_string_reader r(text, false);
            r.get_reader().set_log_errors_only(true);
            list_read result;
            result.size = read(r.get_serializer());
            result.errors = r.get_reader().get_errors();
            return result;
        }

        // "[e, e, ...]" with count copies of the element text.
        std::string make_array(const std::string& element, u64 count)
        {
            std::string text = "[";
            for (u64 i = 0; i < count; ++i)
            {
                text += (i == 0 ? "" : ", ") + element;
            }
            return text + "]";
        }

        // Each element a name record with its own name.
        std::string make_name_records(u64 count)
        {
            std::string text = "[";
            for (u64 i = 0; i < count; ++i)
            {
                text += fmt::format("{}{{\"name\": \"n{}\"}}", i == 0 ? "" : ", ", i);
            }
            return text + "]";
        }

        struct limit_case
        {
            const char* key;
            u64 limit;
            // The text around the array of count elements.
            std::function<std::string(u64 count)> make_text;
            std::function<u64(serializer&)> read;
        };

        TEST(list_limits_test, each_bounded_list_reads_up_to_its_capacity_and_reports_one_overflow)
        {
            target_filter filter;
            unit_ai_definition ai;
            structure_definition structure;
            ship_roles roles;
            weapon_uniforms weapons;
            planet_uniforms planets;
            unit_tag_uniforms tags;
            strikecraft_uniforms strikecraft;
            const limit_case cases[] = {
                {"unit_types", 19,
                 [](u64 count) { return R"({"unit_types": )" + make_array(R"("frigate")", count) + "}"; },
                 [&](serializer& s) {
                     serialize(s, filter);
                     return filter.unit_types.size();
                 }},
                {"weapon_tags", 32, [](u64 count) { return R"({"weapon_tags": )" + make_name_records(count) + "}"; },
                 [&](serializer& s) {
                     weapons.reset_for_patches();
                     weapons.serialize_patch(s);
                     return weapons.weapon_tags.size();
                 }},
                {"behaviors", 11,
                 [](u64 count) { return R"({"behaviors": )" + make_array(R"("auto_attack_all")", count) + "}"; },
                 [&](serializer& s) {
                     serialize(s, ai);
                     return ai.behaviors.size();
                 }},
                {"planet_types", 50,
                 [](u64 count) {
                     std::string text = R"({"planet_types": [)";
                     for (u64 i = 0; i < count; ++i)
                     {
                         text += fmt::format(R"({}{{"name": "p{}", "localized_name": "t"}})", i == 0 ? "" : ", ", i);
                     }
                     return text + "]}";
                 },
                 [&](serializer& s) {
                     planets.reset_for_patches();
                     planets.serialize_patch(s);
                     return planets.planet_types.size();
                 }},
                {"roles", 5,
                 [](u64 count) {
                     return R"({"slot_type": "civilian", "slots_required": 1, "roles": )" +
                            make_array(R"("defense")", count) + R"(, "build_group_id": "g"})";
                 },
                 [&](serializer& s) {
                     serialize(s, structure);
                     return structure.roles.size();
                 }},
                {"ship_roles", 6, [](u64 count) { return R"({"ship_roles": )" + make_array(R"("raid")", count) + "}"; },
                 [&](serializer& s) {
                     serialize_ship_roles(s, "ship_roles", roles);
                     return roles.roles.size();
                 }},
                {"unit_tags", 20, [](u64 count) { return R"({"unit_tags": )" + make_name_records(count) + "}"; },
                 [&](serializer& s) {
                     tags.reset_for_patches();
                     tags.serialize_patch(s);
                     return tags.unit_tags.size();
                 }},
                {"strikecraft_kinds", 5,
                 [](u64 count) { return R"({"strikecraft_kinds": )" + make_name_records(count) + "}"; },
                 [&](serializer& s) {
                     strikecraft.reset_for_patches();
                     strikecraft.serialize_patch(s);
                     return strikecraft.strikecraft_kinds.size();
                 }},
            };
            for (const limit_case& each : cases)
            {
                const list_read full = read_list(each.make_text(each.limit), each.read);
                EXPECT_EQ(full.errors, std::vector<std::string>{}) << each.key;
                EXPECT_EQ(full.size, each.limit) << each.key;

                const list_read overflow = read_list(each.make_text(each.limit + 1), each.read);
                EXPECT_EQ(overflow.errors, std::vector<std::string>{fmt::format(
                                               "[{}[0]] size overflow. key={} expected_size={} actual_size={}",
                                               each.key, each.key, each.limit, each.limit + 1)})
                    << each.key;
                EXPECT_EQ(overflow.size, 0u) << each.key;

                // Reading replaces what the list held.
                read_list(each.make_text(each.limit), each.read);
                EXPECT_EQ(read_list(each.make_text(1), each.read).size, 1u) << each.key;
            }
        }
    } // namespace
} // namespace velk
