#include "game/simulations/units/user_interface/unit_user_interface_data.h"

#include "engine/utility/assert.h"

namespace velk
{
    unit_user_interface_data::~unit_user_interface_data()
    {
        VELK_ASSERT(!_is_under_cursor_in_view);
        VELK_ASSERT(!_is_under_cursor_in_hud);
        VELK_ASSERT(!_is_selected);
        VELK_ASSERT(!_is_bandboxed);
        VELK_ASSERT(_player_bookmark_ref_count == 0);
        VELK_ASSERT(_hud_notification_ref_count == 0);
        VELK_ASSERT(!_hud_selection_unit_sub_group.has_value());
    }
} // namespace velk
