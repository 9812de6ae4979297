#pragma once

#include "engine/localization/localized_text.h"
#include "engine/math/color.h"
#include "engine/rendering/brushes/brush.h"
#include "engine/resources/resource_id.h"
#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/units/special_operations/special_operation_unit_duration_start_condition.h"
#include "game/uniforms/uniforms_entry_reference.h"

#include <optional>
#include <string_view>

namespace velk
{
    class serializer;
    struct resolve_references_params;
    class game_uniforms;

    // The icon a special operation unit shows in the main view.
    struct special_operation_unit_main_view_icon
    {
        resource_id icon;
        i32 mesh_center_offset = 0;
    };

    // "icon" and "mesh_center_offset".
    void serialize(serializer& s, special_operation_unit_main_view_icon& icon);

    // A kind of special operation unit (garrison, insurgent, raider, trade
    // ship, escort, ...): how it is shown, how it may move and be controlled
    // and, with a duration start condition, how long it may stay idle
    // before its operation is over.
    struct special_operation_unit_kind_definition
    {
        resource_ptr<localized_text> name;
        resource_ptr<localized_text> description;
        resource_ptr<brush> hud_icon;
        resource_ptr<brush> tooltip_icon;
        bool is_ever_controllable = false;
        bool will_notify_enemy_player_when_entering_gravity_well = false;
        std::optional<special_operation_unit_duration_start_condition> duration_start_condition;
        // Seconds.
        f32 duration = 0.f;
        std::optional<special_operation_unit_main_view_icon> main_view_icon;
        std::optional<color> main_view_icon_fill_color;
        bool should_be_in_planet_defenses_pip_group = false;
        bool is_garrison_unit = false;
        bool is_insurgent_unit = false;
        std::optional<u64> max_move_distance_from_owner_planet;
        bool cannot_move_out_of_gravity_well = false;
        bool is_detected_when_hyperspacing_in = false;
        bool will_give_experience = false;

        // The tooltip icon when set, else the hud icon when set, else none.
        const resource_ptr<brush>* get_tooltip_or_hud_icon() const;
    };

    // The kind's keys in file order; defaulted values are left out when they
    // equal their defaults, optional ones when absent.
    void serialize(serializer& s, special_operation_unit_kind_definition& kind);

    // One entry of the special operation unit uniforms: an id and its kind.
    struct special_operation_unit_kind_entry
    {
        hashed_string name;
        special_operation_unit_kind_definition definition;
    };

    // "name", then "definition" as an object.
    void serialize(serializer& s, special_operation_unit_kind_entry& entry);

    // The id's text checksum, the start condition (when set), F(duration),
    // 1 per flag that is set and F(max_move_distance_from_owner_planet) + 1
    // when set; texts, icons and the fill colour take no part.
    u32 make_checksum(const special_operation_unit_kind_entry& entry);

    struct special_operation_unit_kind_index_tag;
    // The position of a kind in the special operation unit uniforms.
    using special_operation_unit_kind_index = named_integral<u64, special_operation_unit_kind_index_tag>;

    // A reference from data to a kind: its id, resolved after loading to the
    // kind's position in the uniforms.
    class special_operation_unit_kind : public uniforms_entry_reference
    {
      public:
        using uniforms_entry_reference::uniforms_entry_reference;

        // Asserts that the reference is resolved.
        special_operation_unit_kind_index uniforms_index() const
        {
            return special_operation_unit_kind_index(get_resolved_uniforms_index());
        }

        // The index of the first kind of that id; an id the uniforms lack is
        // alerted ("special_operation_unit_kind not found : {}") and resolves
        // to index 0 so that the game can go on.
        void resolve_uniforms_index(const game_uniforms* uniforms);

        friend bool operator==(const special_operation_unit_kind& a, const special_operation_unit_kind& b)
        {
            return a.get_name() == b.get_name();
        }
    };

    // The reference as its id under the key; reading forgets the index.
    void serialize(serializer& s, std::string_view key, special_operation_unit_kind& kind);
} // namespace velk
