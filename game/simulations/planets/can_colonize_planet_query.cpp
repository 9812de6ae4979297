#include "game/simulations/planets/can_colonize_planet_query.h"

#include "engine/utility/assert.h"
#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/players/territory/player_territory_definitions.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/permissions/unit_permissions.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace velk
{
    namespace
    {
        std::string_view colonize_planet_type_name(const unit& planet)
        {
            const velk::planet_definition* definition = planet.get_definition()->planet.get();
            return definition != nullptr ? definition->planet_type.get_name().get_text() : std::string_view{};
        }

        const player_planet_type_definition* colonize_find_planet_type(const player& player, std::string_view type_name)
        {
            const player_definition* definition = player.get_definition();
            if (definition == nullptr)
            {
                return nullptr;
            }
            for (const player_planet_type_definition& entry : definition->planet_types)
            {
                if (entry.planet_type == type_name)
                {
                    return &entry;
                }
            }
            return nullptr;
        }
    } // namespace

    can_colonize_planet_query::can_colonize_planet_query(const unit& planet, const simulation& simulation,
                                                         const velk::player& player, bool check_rules, bool allow_owned,
                                                         bool use_player_knowledge)
        : player(&player), planet(&planet), allow_owned(allow_owned)
    {
        const planet_data* data = planet.get_planet_data();
        if (use_player_knowledge)
        {
            const planet_player_data* record =
                data != nullptr ? data->get_player_data(player.get_player_index()) : nullptr;
            is_detected = record != nullptr && record->last_detected_tick.has_value();
            if (is_detected)
            {
                known_owner = simulation.get_players().get_player(record->last_detected_data.owner_player_index);
            }
        }
        else
        {
            is_detected = true;
            known_owner = planet.get_owner_player();
        }
        if (check_rules)
        {
            const std::string_view type_name = colonize_planet_type_name(planet);
            if (player.is_npc())
            {
                const npc_definition* npc =
                    player.get_definition() != nullptr ? player.get_definition()->npc.get() : nullptr;
                can_ever_be_colonized =
                    npc != nullptr && std::find(npc->simple_can_ever_be_colonized_planet_types.begin(),
                                                npc->simple_can_ever_be_colonized_planet_types.end(),
                                                type_name) != npc->simple_can_ever_be_colonized_planet_types.end();
            }
            else if (const player_planet_type_definition* entry = colonize_find_planet_type(player, type_name))
            {
                can_ever_be_colonized = entry->can_ever_be_colonized;
                research_prerequisites.prerequisites = &entry->colonization_research_prerequisites;
                research_prerequisites.met_now =
                    player.research.get_research_prerequisites_status(entry->colonization_research_prerequisites)
                        .is_ok();
            }
        }
        else
        {
            can_ever_be_colonized = true;
        }
        can_be_colonized_permission =
            planet.get_permissions().get_has_permission(unit_permission_type_can_be_colonized);
    }

    simulation_query_status can_colonize_planet_query::get_status() const
    {
        if (planet == nullptr || planet->get_planet_data() == nullptr)
        {
            return simulation_query_status_type::target_is_not_a_planet;
        }
        if (!is_detected)
        {
            return simulation_query_status_type::target_is_not_detected;
        }
        if (!allow_owned && known_owner != nullptr)
        {
            return simulation_query_status_type::target_already_colonized;
        }
        if (!can_ever_be_colonized)
        {
            return simulation_query_status_type::target_can_never_be_colonized;
        }
        if (const simulation_query_status research = research_prerequisites.get_status(); !research.is_ok())
        {
            return research;
        }
        if (!can_be_colonized_permission)
        {
            return simulation_query_status_type::colonization_is_disabled;
        }
        return simulation_query_status_type::ok;
    }

    can_colonize_planet_query planet_data::try_colonize(simulation& simulation, player& player, bool check_rules,
                                                        bool allow_owned, bool full_health, bool notify)
    {
        unit& planet = *this_unit.get();
        const std::vector<staged_create_unit>& staged = simulation.get_units().get_staged_create_units();
        VELK_ASSERT(std::none_of(staged.begin(), staged.end(),
                                 [&planet](const staged_create_unit& each) { return each.created_unit == &planet; }));
        const bool use_player_knowledge = false;
        can_colonize_planet_query query(planet, simulation, player, check_rules, allow_owned, use_player_knowledge);
        if (query.is_ok())
        {
            colonize(simulation, player, full_health, notify);
        }
        return query;
    }

    void planet_data::colonize(simulation& simulation, player& player, bool full_health, bool notify)
    {
        unit& planet = *this_unit.get();
        const bool is_unit_being_created = false;
        const bool skip_audit_log = false;
        const bool suppress_notifications = !notify;
        change_unit_owner_player(simulation, planet, &player, is_unit_being_created, skip_audit_log,
                                 suppress_notifications);
        const player_definition* definition = player.get_definition();
        const f32 health_scale =
            full_health || definition == nullptr ? 1.f : definition->colonize_starting_health_percent;
        const f32 shield_scale =
            full_health || definition == nullptr ? 1.f : definition->colonize_starting_shield_percent;
        current_health_points = compute_max_health_points(false) * health_scale;
        current_shield_points = compute_max_shield_points(false) * shield_scale;
        const bool with_pending = true;
        run_unit_buff_trigger(simulation, planet, "on_current_spawner_planet_colonized", with_pending);
    }
} // namespace velk
