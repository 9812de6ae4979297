#include "game/simulations/units/special_operations/special_operation_unit_kind.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_color.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void serialize(serializer& s, special_operation_unit_main_view_icon& icon)
    {
        serialize_resource_id(s, "icon", icon.icon);
        serialize(s, "mesh_center_offset", icon.mesh_center_offset);
    }

    const resource_ptr<brush>* special_operation_unit_kind_definition::get_tooltip_or_hud_icon() const
    {
        if (tooltip_icon.has_id())
        {
            return &tooltip_icon;
        }
        if (hud_icon.has_id())
        {
            return &hud_icon;
        }
        return nullptr;
    }

    void serialize(serializer& s, special_operation_unit_kind_definition& kind)
    {
        serialize_resource_ptr_with_default(s, "name", kind.name, "");
        serialize_resource_ptr_with_default(s, "description", kind.description, "");
        serialize_resource_ptr_with_default(s, "hud_icon", kind.hud_icon, "");
        serialize_resource_ptr_with_default(s, "tooltip_icon", kind.tooltip_icon, "");
        serialize_optional(s, "duration_start_condition", kind.duration_start_condition);
        serialize_float_with_default(s, "duration", kind.duration, 0.f);
        serialize(s, "is_ever_controllable", kind.is_ever_controllable);
        serialize_bool_with_default(s, "will_notify_enemy_player_when_entering_gravity_well",
                                    kind.will_notify_enemy_player_when_entering_gravity_well, false);
        serialize_optional(s, "main_view_icon", kind.main_view_icon);
        detail::serialize_optional_using(s, "main_view_icon_fill_color", kind.main_view_icon_fill_color,
                                         &serialize_color);
        serialize_bool_with_default(s, "should_be_in_planet_defenses_pip_group",
                                    kind.should_be_in_planet_defenses_pip_group, false);
        serialize_bool_with_default(s, "is_garrison_unit", kind.is_garrison_unit, false);
        serialize_bool_with_default(s, "is_insurgent_unit", kind.is_insurgent_unit, false);
        serialize_optional_size(s, "max_move_distance_from_owner_planet", kind.max_move_distance_from_owner_planet);
        serialize_bool_with_default(s, "cannot_move_out_of_gravity_well", kind.cannot_move_out_of_gravity_well, false);
        serialize_bool_with_default(s, "is_detected_when_hyperspacing_in", kind.is_detected_when_hyperspacing_in,
                                    false);
        serialize_bool_with_default(s, "will_give_experience", kind.will_give_experience, false);
    }

    void serialize(serializer& s, special_operation_unit_kind_entry& entry)
    {
        serialize(s, "name", entry.name);
        serialize_object(s, "definition", entry.definition);
    }

    u32 make_checksum(const special_operation_unit_kind_entry& entry)
    {
        const special_operation_unit_kind_definition& kind = entry.definition;
        u32 checksum = make_text_checksum(entry.name.get_text());
        if (kind.duration_start_condition.has_value())
        {
            checksum += static_cast<u32>(*kind.duration_start_condition);
        }
        checksum += fletcher32_of(kind.duration);
        for (const bool flag :
             {kind.is_ever_controllable, kind.will_notify_enemy_player_when_entering_gravity_well,
              kind.should_be_in_planet_defenses_pip_group, kind.is_garrison_unit, kind.is_insurgent_unit,
              kind.cannot_move_out_of_gravity_well, kind.is_detected_when_hyperspacing_in, kind.will_give_experience})
        {
            checksum += flag ? 1u : 0u;
        }
        if (kind.max_move_distance_from_owner_planet.has_value())
        {
            checksum += fletcher32_of(*kind.max_move_distance_from_owner_planet) + 1;
        }
        return checksum;
    }

    void special_operation_unit_kind::resolve_uniforms_index(const game_uniforms* uniforms)
    {
        if (uniforms != nullptr)
        {
            if (const std::optional<u64> index = uniforms->special_operation_unit.find_index(get_name().get_text()))
            {
                set_uniforms_index(index);
                return;
            }
        }
        VELK_ALERT("special_operation_unit_kind not found : {}", get_name().get_text());
        set_uniforms_index(0);
    }

    void serialize(serializer& s, std::string_view key, special_operation_unit_kind& kind)
    {
        serialize_uniforms_entry_reference(s, key, kind);
    }
} // namespace velk
