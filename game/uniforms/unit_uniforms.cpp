#include "game/uniforms/unit_uniforms.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/uniform_patch_functions.h"
#include "game/uniforms/uniforms_validation_params.h"

#include <vector>

namespace velk
{
    namespace
    {
        // One entry of the file form of "unit_names".
        struct unit_uniforms_name_group
        {
            std::string group_name;
            resource_ptr<velk::localized_text> text;
        };

        void serialize(serializer& s, unit_uniforms_name_group& group)
        {
            serialize(s, "group_name", group.group_name);
            serialize(s, "localized_text", group.text);
        }

        void serialize_element(serializer& s, unit_uniforms_name_group& group)
        {
            serialize_element_object(s, group);
        }

        bool unit_uniforms_read_presence(serializer& s, std::string_view key)
        {
            bool is_present = false;
            s.get_reader().read_presence(key, is_present);
            return is_present;
        }

        // Present: the three references replace the group's, each missing
        // size becoming empty.
        void unit_uniforms_serialize_effect_sizes(serializer& s, unit_uniforms::effect_size_units& units)
        {
            constexpr std::string_view key = "buff_agent_units_by_effect_size";
            if (!unit_uniforms_read_presence(s, key))
            {
                return;
            }
            begin_object(s, key);
            for (std::size_t i = 0; i < units.size(); ++i)
            {
                const std::string_view size_name = to_string(static_cast<action_effect_size>(i));
                resource_id id;
                if (unit_uniforms_read_presence(s, size_name))
                {
                    serialize_resource_id(s, size_name, id);
                }
                units[i].set_id(std::move(id));
            }
            end_object(s);
        }

        // Present: each named group is added or replaces the group of the
        // same name; the others stay.
        void unit_uniforms_serialize_names(serializer& s,
                                           std::unordered_map<std::string, resource_ptr<localized_text>>& names)
        {
            constexpr std::string_view key = "unit_names";
            if (!unit_uniforms_read_presence(s, key))
            {
                return;
            }
            std::vector<unit_uniforms_name_group> groups;
            serialize_vector(s, key, groups);
            for (unit_uniforms_name_group& group : groups)
            {
                names.insert_or_assign(std::move(group.group_name), std::move(group.text));
            }
        }

        // Present: the whole set is replaced.
        void unit_uniforms_serialize_unit_types(serializer& s, unit_type_set& set)
        {
            constexpr std::string_view key = "resurrectable_unit_types";
            if (!unit_uniforms_read_presence(s, key))
            {
                return;
            }
            std::vector<target_filter_unit_type> types;
            serialize_vector(s, key, types, {}, get_enum_size<target_filter_unit_type>());
            set = {};
            for (const target_filter_unit_type type : types)
            {
                if (type < target_filter_unit_type::count)
                {
                    set.flags[static_cast<std::size_t>(type)] = true;
                    set.is_empty = false;
                }
            }
        }

        void unit_uniforms_serialize_range(serializer& s, std::string_view key, float_range& range)
        {
            if (unit_uniforms_read_presence(s, key))
            {
                range.serialize_as_object(s, key);
            }
        }

        u32 unit_uniforms_reference_checksum(const resource_ptr<unit_definition>& ref)
        {
            return make_text_checksum(ref.get_id().get_text());
        }
    } // namespace

    void serialize(serializer& s, unit_ai_uniforms& ai)
    {
        serialize(s, "pathfinding_threat_avoidance_base", ai.pathfinding_threat_avoidance_base);
        serialize(s, "pathfinding_threat_avoidance_scalar", ai.pathfinding_threat_avoidance_scalar);
        serialize(s, "auto_order_engagement_range", ai.auto_order_engagement_range);
    }

    bool unit_type_set::contains(target_filter_unit_type type) const
    {
        return type < target_filter_unit_type::count && flags[static_cast<std::size_t>(type)];
    }

    void unit_uniforms::serialize_patch(serializer& s)
    {
        if (!VELK_CHECK(s.is_reading()))
        {
            return;
        }
        using uniform_patch::serialize_reference_patch;
        using uniform_patch::serialize_value_patch;
        serialize_value_patch(s, "raw_distance_per_gravity_well_distance", raw_distance_per_gravity_well_distance);
        unit_uniforms_serialize_effect_sizes(s, buff_agent_units_by_effect_size);
        serialize_reference_patch(s, "culture_provider_buff_agent_unit", culture_provider_buff_agent_unit);
        serialize_reference_patch(s, "default_gravity_well", default_gravity_well);
        serialize_reference_patch(s, "default_phase_lane", default_phase_lane);
        serialize_reference_patch(s, "default_rally_point", default_rally_point);
        serialize_value_patch(s, "scuttle_duration", scuttle_duration);
        unit_uniforms_serialize_names(s, unit_names);
        serialize_value_patch(s, "damage_scalar_per_additive_defensive_value",
                              damage_scalar_per_additive_defensive_value);
        serialize_value_patch(s, "recently_damaged_time_threshold", recently_damaged_time_threshold);
        serialize_value_patch(s, "recently_bombed_time_threshold", recently_bombed_time_threshold);
        unit_uniforms_serialize_range(s, "spawn_in_fixture_move_area_radius_scalars",
                                      spawn_in_fixture_move_area_radius_scalars);
        unit_uniforms_serialize_range(s, "spawn_in_fixture_build_radius_scalars",
                                      spawn_in_fixture_build_radius_scalars);
        serialize_value_patch(s, "estimated_incoming_damage_dead_soon_scalar",
                              estimated_incoming_damage_dead_soon_scalar);
        serialize_value_patch(s, "add_new_phase_lane_max_direct_distance", add_new_phase_lane_max_direct_distance);
        serialize_value_patch(s, "add_new_phase_lane_min_jump_distance", add_new_phase_lane_min_jump_distance);
        serialize_value_patch(s, "phase_lane_marked_for_delete_duration_before_release",
                              phase_lane_marked_for_delete_duration_before_release);
        serialize_value_patch(s, "max_hyperspace_charge_time_unit_count", max_hyperspace_charge_time_unit_count);
        serialize_value_patch(s, "can_build_items_in_combat", can_build_items_in_combat);
        serialize_value_patch(s, "ai", ai);
        unit_uniforms_serialize_unit_types(s, resurrectable_unit_types);
        if (unit_uniforms_read_presence(s, "starbase_tag"))
        {
            serialize_uniforms_entry_reference(s, "starbase_tag", starbase_tag);
        }
        serialize_value_patch(s, "disable_weapons_while_channeling_ability_mutation",
                              disable_weapons_while_channeling_ability_mutation);
        serialize_value_patch(s, "dialogue_scared_when_crippled_enemy_supply_threshold",
                              dialogue_scared_when_crippled_enemy_supply_threshold);
        serialize_value_patch(s, "dialogue_scared_supply_ratio_threshold", dialogue_scared_supply_ratio_threshold);
        serialize_value_patch(s, "dialogue_smug_supply_ratio_threshold", dialogue_smug_supply_ratio_threshold);
    }

    void unit_uniforms::reset_for_patches()
    {
        std::vector<resource_address> source_files = std::move(_source_files);
        *this = unit_uniforms{};
        _source_files = std::move(source_files);
    }

    void unit_uniforms::resolve_localized_texts(localized_text_factory&)
    {
        if (resource_ptr<localized_text>::s_factory == nullptr)
        {
            return;
        }
        for (const auto& [name, text] : unit_names)
        {
            if (text.has_id())
            {
                text.refresh();
            }
        }
    }

    void unit_uniforms::resolve_references(resolve_references_params& params)
    {
        if (params.uniforms == nullptr)
        {
            return;
        }
        starbase_tag.resolve_uniforms_index(params, "starbase_tag");
    }

    void unit_uniforms::make_checksum(u32& checksum) const
    {
        u32 sum = fletcher32_of(raw_distance_per_gravity_well_distance);
        sum += make_list_checksum(buff_agent_units_by_effect_size, unit_uniforms_reference_checksum);
        for (const unit_definition_ref* ref :
             {&culture_provider_buff_agent_unit, &default_gravity_well, &default_phase_lane, &default_rally_point})
        {
            sum += unit_uniforms_reference_checksum(*ref);
        }
        sum += fletcher32_of(scuttle_duration) + fletcher32_of(damage_scalar_per_additive_defensive_value) +
               fletcher32_of(recently_damaged_time_threshold) + fletcher32_of(recently_bombed_time_threshold);
        sum += velk::make_checksum(spawn_in_fixture_move_area_radius_scalars) +
               velk::make_checksum(spawn_in_fixture_build_radius_scalars);
        sum += fletcher32_of(estimated_incoming_damage_dead_soon_scalar) +
               fletcher32_of(add_new_phase_lane_max_direct_distance);
        sum += fletcher32_of(add_new_phase_lane_min_jump_distance);
        sum += fletcher32_of(phase_lane_marked_for_delete_duration_before_release);
        sum += fletcher32_of(max_hyperspace_charge_time_unit_count);
        sum += can_build_items_in_combat ? 1u : 0u;
        sum += fletcher32_of(ai.pathfinding_threat_avoidance_base) +
               fletcher32_of(ai.pathfinding_threat_avoidance_scalar) + fletcher32_of(ai.auto_order_engagement_range);
        // Each set type counts its position, so that peers whose sets differ
        // do not pass the data check and then desync.
        sum += resurrectable_unit_types.is_empty ? 1u : 0u;
        for (std::size_t i = 0; i < resurrectable_unit_types.flags.size(); ++i)
        {
            sum += resurrectable_unit_types.flags[i] ? static_cast<u32>(i + 1) : 0u;
        }
        sum += make_text_checksum(starbase_tag.get_name().get_text());
        sum += make_text_checksum(disable_weapons_while_channeling_ability_mutation.get_text());
        checksum = sum;
    }

    void unit_uniforms::validate(uniforms_validation_params& params)
    {
        check_greater_than_zero(params, "scuttle_duration", scuttle_duration);
        check_non_negative(params, "damage_scalar_per_additive_defensive_value",
                           damage_scalar_per_additive_defensive_value);
        check_non_negative(params, "recently_damaged_time_threshold", recently_damaged_time_threshold);
        check_non_negative(params, "recently_bombed_time_threshold", recently_bombed_time_threshold);
        check_non_negative(params, "spawn_in_fixture_move_area_radius_scalars.min_value",
                           spawn_in_fixture_move_area_radius_scalars.min_value);
        check_non_negative(params, "spawn_in_fixture_build_radius_scalars.min_value",
                           spawn_in_fixture_build_radius_scalars.min_value);
        check_greater_than_zero(params, "estimated_incoming_damage_dead_soon_scalar",
                                estimated_incoming_damage_dead_soon_scalar);
        check_greater_than_zero(params, "add_new_phase_lane_max_direct_distance",
                                add_new_phase_lane_max_direct_distance);
        if (add_new_phase_lane_min_jump_distance == 0)
        {
            params.add_error("'add_new_phase_lane_min_jump_distance' must be > 0");
        }
        check_greater_than_zero(params, "phase_lane_marked_for_delete_duration_before_release",
                                phase_lane_marked_for_delete_duration_before_release);
        if (max_hyperspace_charge_time_unit_count == 0)
        {
            params.add_error("'max_hyperspace_charge_time_unit_count' must be > 0");
        }
        check_non_negative(params, "pathfinding_threat_avoidance_base", ai.pathfinding_threat_avoidance_base);
        check_greater_than_zero(params, "pathfinding_threat_avoidance_scalar", ai.pathfinding_threat_avoidance_scalar);
        check_greater_than_zero(params, "auto_order_engagement_range", ai.auto_order_engagement_range);
        validate_uniform_mutation(params, params.get_game_uniforms().unit_mutation,
                                  "disable_weapons_while_channeling_ability_mutation",
                                  disable_weapons_while_channeling_ability_mutation.get_text());
        check_greater_than_zero(params, "dialogue_scared_when_crippled_enemy_supply_threshold",
                                static_cast<i64>(dialogue_scared_when_crippled_enemy_supply_threshold));
        check_greater_than_zero(params, "dialogue_scared_supply_ratio_threshold",
                                dialogue_scared_supply_ratio_threshold);
        check_greater_than_zero(params, "dialogue_smug_supply_ratio_threshold", dialogue_smug_supply_ratio_threshold);
    }
} // namespace velk
