#include "game/simulations/units/skins/unit_skin_requirement_checks.h"

#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/units/skins/unit_skin_definition.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

namespace velk
{
    namespace unit_skin_requirement_checks_detail
    {
        std::string get_skin_file_name(const resource_ptr<unit_skin_definition>& skin)
        {
            return get_entity_definition_file_name(skin.get_id().get_text(), entity_type::unit_skin);
        }

        std::string_view get_item_name(skin_stage_requirement requirement)
        {
            return requirement == skin_stage_requirement::main_view_icon ? "icon" : "death_sequence_group";
        }

        std::string_view get_item_name(skin_gui_requirement requirement)
        {
            switch (requirement)
            {
            case skin_gui_requirement::hud_picture:
                return "hud_picture";
            case skin_gui_requirement::hud_icon:
                return "hud_icon";
            case skin_gui_requirement::tooltip_icon:
                return "tooltip_icon";
            case skin_gui_requirement::hud_button_icon:
                return "hud_button_icon";
            case skin_gui_requirement::name:
                return "name";
            }
            return {};
        }

        bool is_missing(const unit_skin_stage& stage, skin_stage_requirement requirement)
        {
            if (requirement == skin_stage_requirement::main_view_icon)
            {
                return stage.main_view_icon == nullptr || !stage.main_view_icon->icon.has_id();
            }
            return stage.death_sequence_group.empty();
        }

        bool is_missing(const unit_gui_definition& gui, skin_gui_requirement requirement)
        {
            switch (requirement)
            {
            case skin_gui_requirement::hud_picture:
                return !gui.hud_picture.has_id();
            case skin_gui_requirement::hud_icon:
                return !gui.hud_icon.has_id();
            case skin_gui_requirement::tooltip_icon:
                return gui.get_tooltip_icon() == nullptr;
            case skin_gui_requirement::hud_button_icon:
                return gui.get_hud_button_icon() == nullptr;
            case skin_gui_requirement::name:
                return !gui.name.has_id();
            }
            return false;
        }

        // Calls the visitor with every skin that exists; the factory reports those that do not.
        template <typename Visitor>
        void for_each_existing_skin(validation_error_sink& errors, const unit_definition& definition, Visitor&& visitor)
        {
            for (const unit_skin_definition_group& group : definition.skin_groups)
            {
                for (const resource_ptr<unit_skin_definition>& skin : group.skins)
                {
                    if (check_definition_id<unit_skin_definition>(errors, skin.get_id()) &&
                        resource_ptr<unit_skin_definition>::s_factory != nullptr)
                    {
                        visitor(skin, *skin.get());
                    }
                }
            }
        }
    } // namespace unit_skin_requirement_checks_detail

    void validate_skin_name_requirement(validation_error_sink& errors, const unit_definition& definition,
                                        std::string_view requirer)
    {
        using namespace unit_skin_requirement_checks_detail;
        if (definition.skin_groups.empty())
        {
            errors.add_error(fmt::format("At least one skin with {} is required by '{}'", "name", requirer));
            return;
        }
        for_each_existing_skin(errors, definition,
                               [&](const resource_ptr<unit_skin_definition>& ptr, const unit_skin_definition& skin) {
                                   if (!skin.name.has_value())
                                   {
                                       errors.add_error(fmt::format("Skin '{}' is missing '{}'. Required by '{}'.",
                                                                    get_skin_file_name(ptr), "name", requirer));
                                   }
                               });
    }

    void validate_skin_stage_requirement(validation_error_sink& errors, const unit_definition& definition,
                                         skin_stage_requirement requirement, std::string_view requirer)
    {
        using namespace unit_skin_requirement_checks_detail;
        const std::string_view item = get_item_name(requirement);
        if (definition.skin_groups.empty())
        {
            errors.add_error(fmt::format("At least one skin with {} is required by '{}'", item, requirer));
            return;
        }
        for_each_existing_skin(
            errors, definition, [&](const resource_ptr<unit_skin_definition>& ptr, const unit_skin_definition& skin) {
                for (const unit_skin_stage& stage : skin.skin_stages)
                {
                    if (is_missing(stage, requirement))
                    {
                        errors.add_error(fmt::format("Skin '{}' has a stage missing '{}'. Required by '{}'.",
                                                     get_skin_file_name(ptr), item, requirer));
                    }
                }
            });
    }

    void validate_skin_gui_requirement(validation_error_sink& errors, const unit_definition& definition,
                                       skin_gui_requirement requirement, std::string_view requirer)
    {
        using namespace unit_skin_requirement_checks_detail;
        if (definition.skin_groups.empty())
        {
            errors.add_error(fmt::format("At least one skin with gui is required by '{}'.", requirer));
            return;
        }
        if (resource_ptr<unit_skin_definition>::s_factory == nullptr)
        {
            return;
        }
        for (const unit_skin_definition_group& group : definition.skin_groups)
        {
            for (const resource_ptr<unit_skin_definition>& ptr : group.skins)
            {
                // Resolved without an existence test: a skin that does not
                // exist is alerted and stands in as an empty skin.
                for (const unit_skin_stage& stage : ptr.get()->skin_stages)
                {
                    if (stage.gui == nullptr)
                    {
                        errors.add_error(fmt::format("gui is missing from skin stage in '{}'. Required by '{}'.",
                                                     get_skin_file_name(ptr), requirer));
                    }
                    else if (is_missing(*stage.gui, requirement))
                    {
                        errors.add_error(fmt::format("gui.{} is missing from skin stage in '{}'. Required by '{}'.",
                                                     get_item_name(requirement), get_skin_file_name(ptr), requirer));
                    }
                }
            }
        }
    }
} // namespace velk
