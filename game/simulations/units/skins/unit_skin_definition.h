#pragma once

#include "engine/rendering/brushes/brush.h"
#include "engine/resources/resource_id.h"
#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/units/skins/unit_gui_definition.h"
#include "game/simulations/units/sounds/unit_sounds_definition.h"

#include <memory>
#include <optional>
#include <vector>

namespace velk
{
    class json_schema_property;

    // The localized text group new units of a skin are named from.
    struct unit_name_group
    {
        hashed_string group;
    };

    // "group".
    void serialize(serializer& s, unit_name_group& name);

    // The icon of a unit in the main view. So far its group and its icon;
    // the rest comes with the unit rendering data.
    struct unit_main_view_icon_definition
    {
        hashed_string group;
        resource_ptr<brush> icon;
    };

    // "group", then "icon" when set.
    void serialize(serializer& s, unit_main_view_icon_definition& icon);

    // How a unit looks in one of its stages. So far what unit definitions
    // read of it: its camera distances, its interface, its main view icon,
    // its sounds and its death sequence group; meshes, effects and light
    // come with the unit rendering data.
    struct unit_skin_stage
    {
        f64 is_main_view_icon_visible_camera_distance = 0.0;
        std::optional<f32> unit_radius_when_mesh_visible;
        std::optional<f64> min_camera_distance;
        std::unique_ptr<unit_gui_definition> gui;
        std::unique_ptr<unit_main_view_icon_definition> main_view_icon;
        std::unique_ptr<unit_sounds_definition> sounds;
        resource_id death_sequence_group;
    };

    // The stage's keys in file order; every nested record is optional.
    void serialize(serializer& s, unit_skin_stage& stage);

    // How units of a definition look: one skin stage per unit stage, and the
    // name group new units are named from. Read from its ".unit_skin" file.
    class unit_skin_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::unit_skin;

        unit_skin_definition(const resource_id& id, const resource_address& address);
        ~unit_skin_definition() override;

        velk::entity_type get_entity_type() const override { return entity_type; }
        // "name" (when set) and "skin_stages".
        void serialize(serializer& s) override;
        void make_checksum(u32& checksum) const override;

        std::optional<unit_name_group> name;
        std::vector<unit_skin_stage> skin_stages;
    };

    // One skin group of a unit definition: the skins a player may choose
    // from, by id.
    struct unit_skin_definition_group
    {
        std::vector<resource_ptr<unit_skin_definition>> skins;
    };

    // "skins", the array of skin ids.
    void serialize(serializer& s, unit_skin_definition_group& group);

    // The "skin_groups" array: objects with the required array of skin ids "skins".
    json_schema_property make_json_schema_unit_skin_definition_group();
} // namespace velk
