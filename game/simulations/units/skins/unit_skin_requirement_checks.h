#pragma once

#include <string_view>

namespace velk
{
    class unit_definition;
    class validation_error_sink;

    // What a part of a unit definition needs of the unit's skins. Each check
    // adds one message per skin or skin stage that lacks the item, naming
    // the skin by its file name and the part that requires it.

    // Every skin has a name ("At least one skin with {} is required by '{}'"
    // without skin groups, else "Skin '{}' is missing '{}'. Required by '{}'.").
    void validate_skin_name_requirement(validation_error_sink& errors, const unit_definition& definition,
                                        std::string_view requirer);

    // What every stage of every skin must hold ("Skin '{}' has a stage
    // missing '{}'. Required by '{}'.").
    enum class skin_stage_requirement
    {
        main_view_icon,
        death_sequence_group,
    };
    void validate_skin_stage_requirement(validation_error_sink& errors, const unit_definition& definition,
                                         skin_stage_requirement requirement, std::string_view requirer);

    // What every stage's gui must show, counting its fallbacks.
    enum class skin_gui_requirement
    {
        hud_picture,
        hud_icon,
        tooltip_icon,
        hud_button_icon,
        name,
    };
    // "At least one skin with gui is required by '{}'.", "gui is missing
    // from skin stage in '{}'. Required by '{}'." and "gui.{} is missing
    // from skin stage in '{}'. Required by '{}'.".
    void validate_skin_gui_requirement(validation_error_sink& errors, const unit_definition& definition,
                                       skin_gui_requirement requirement, std::string_view requirer);
} // namespace velk
