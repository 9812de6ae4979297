#include "game/simulations/players/automation/player_automation.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_array.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/enum_name_table.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/planets/can_upgrade_planet_track_query.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/economy/player_asset_balance.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 6> player_automation_feature_names = {
            "auto_upgrade_planet_track_defense",   "auto_upgrade_planet_track_logistics",
            "auto_upgrade_planet_track_commerce",  "auto_upgrade_planet_track_mining",
            "auto_upgrade_planet_track_surveying", "auto_level_up_abilities"};
    } // namespace

    void player_automation::auto_upgrade_planet_tracks(simulation& simulation, player& owner)
    {
        constexpr std::array<planet_track_type, 5> feature_tracks = {
            planet_track_type::defense, planet_track_type::logistics, planet_track_type::commerce,
            planet_track_type::mining, planet_track_type::surveying};
        std::vector<planet_track_type> candidates;
        for (std::size_t i = 0; i < feature_tracks.size(); ++i)
        {
            if (_is_feature_enabled[i])
            {
                candidates.push_back(feature_tracks[i]);
            }
        }
        if (candidates.empty())
        {
            return;
        }
        const planet_track_type track = candidates[simulation.get_random_stream().next_index(candidates.size())];
        const planet_uniforms& planet_uniforms = simulation.get_uniforms().planet;
        const auto level_of = [track](const unit* planet) {
            return planet->get_planet_data()->tracks[static_cast<std::size_t>(track)].current_level.value();
        };

        std::vector<unit*> planets;
        for (unit* planet : owner.units.get_planets())
        {
            const planet_data* const data = planet->get_planet_data();
            if (data != nullptr && data->track_upgrades.empty() &&
                level_of(planet) < data->get_max_track_level(track, planet_uniforms).value())
            {
                planets.push_back(planet);
            }
        }
        if (track == planet_track_type::defense)
        {
            std::stable_sort(planets.begin(), planets.end(), [&level_of](const unit* a, const unit* b) {
                if (level_of(a) != level_of(b))
                {
                    return level_of(a) > level_of(b);
                }
                return a->get_planet_data()->get_current_level().value() >
                       b->get_planet_data()->get_current_level().value();
            });
        }
        else
        {
            std::stable_sort(planets.begin(), planets.end(),
                             [&level_of](const unit* a, const unit* b) { return level_of(a) < level_of(b); });
        }
        if (planets.empty())
        {
            return;
        }
        unit& planet = *planets.front();
        const can_upgrade_planet_track_query query(planet, simulation, &owner, track, false);
        if (!query.get_status().is_ok())
        {
            return;
        }
        if (!owner.options.is_enabled(player_option::infinite_assets))
        {
            // The automation keeps a reserve: it spends only while the owner
            // holds the price times the multiplier.
            const f32 multiplier =
                simulation.get_uniforms().player.auto_upgrade_planet_track_price_threshold_multiplier;
            const asset_values reserve{query.price.credits * multiplier, query.price.metal * multiplier,
                                       query.price.crystal * multiplier};
            if (!get_consume_player_assets_status(owner, reserve).is_ok())
            {
                return;
            }
        }
        VELK_LOG("auto upgrading {} track:{}", planet.to_string(), to_string(track));
        planet.get_planet_data()->try_upgrade_track(simulation, owner, track, false);
    }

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
