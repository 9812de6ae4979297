#include "game/simulations/units/user_interface/unit_alert.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_color.h"
#include "engine/utility/enum_name_table.h"

#include <array>

namespace velk
{
    std::string_view to_string(unit_alert_type value)
    {
        static constexpr std::array<std::string_view, 7> names = {
            "ping_attention", "ping_attack",   "ping_defend",        "rallied_to",
            "positive_buff",  "negative_buff", "targeted_by_ability"};
        return name_from_table(names, static_cast<u64>(value));
    }

    std::string_view to_string(unit_user_interface_status value)
    {
        static constexpr std::array<std::string_view, 8> names = {"none",
                                                                  "under_cursor",
                                                                  "bandboxed",
                                                                  "selected",
                                                                  "sub_selected",
                                                                  "owner_fleet_under_cursor",
                                                                  "owner_fleet_bandboxed",
                                                                  "owner_fleet_sub_selected"};
        return name_from_table(names, static_cast<u64>(value));
    }

    bool unit_alert_definition::is_showing(i64 elapsed_nanoseconds) const
    {
        const i64 whole_milliseconds = elapsed_nanoseconds / 1'000'000;
        return static_cast<f64>(whole_milliseconds) / 1000.0 < static_cast<f64>(total_duration);
    }

    void serialize(serializer& s, unit_alert_definition& definition)
    {
        serialize(s, "total_duration", definition.total_duration);
        serialize(s, "blink_duration", definition.blink_duration);
        serialize(s, "fade_duration", definition.fade_duration);
        serialize_color(s, "min_color", definition.min_color);
        serialize_color(s, "max_color", definition.max_color);
    }
} // namespace velk
