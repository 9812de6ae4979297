#include "game/simulations/players/automation/player_automation.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_array.h"
#include "engine/utility/checksum.h"
#include "engine/utility/enum_name_table.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 6> player_automation_feature_names = {
            "auto_upgrade_planet_track_defense",   "auto_upgrade_planet_track_logistics",
            "auto_upgrade_planet_track_commerce",  "auto_upgrade_planet_track_mining",
            "auto_upgrade_planet_track_surveying", "auto_level_up_abilities"};
    } // namespace

    std::string_view to_string(player_automation_feature feature)
    {
        return name_from_table(player_automation_feature_names, static_cast<u64>(feature));
    }

    bool player_automation::is_feature_enabled(player_automation_feature feature) const
    {
        const auto index = static_cast<std::size_t>(feature);
        return index < _is_feature_enabled.size() && _is_feature_enabled[index];
    }

    void player_automation::set_feature_enabled(player_automation_feature feature, bool is_enabled)
    {
        const auto index = static_cast<std::size_t>(feature);
        if (index < _is_feature_enabled.size())
        {
            _is_feature_enabled[index] = is_enabled;
        }
    }

    void player_automation::toggle_feature(player_automation_feature feature)
    {
        set_feature_enabled(feature, !is_feature_enabled(feature));
    }

    void serialize(serializer& s, player_automation& automation)
    {
        serialize(s, "is_feature_enabled", automation._is_feature_enabled);
        serialize_entity_ptr_vector(s, "auto_level_up_abilities_units", automation._auto_level_up_abilities_units);
    }

    u32 make_checksum(const player_automation& automation)
    {
        return make_list_checksum(automation._is_feature_enabled,
                                  [](bool is_enabled) { return checksum_bool(is_enabled); }) +
               checksum_entity_ids(automation._auto_level_up_abilities_units);
    }
} // namespace velk
