#include "game/simulations/players/player.h"

#include "engine/collections/collection_functions.h"
#include "engine/localization/localized_text_factory.h"
#include "engine/random/random_stream.h"
#include "engine/resources/resource_ptr.h"
#include "game/simulations/buffs/buff.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/player_events.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/research/research_domain.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/skins/unit_skin_definition.h"
#include "game/simulations/units/special_operations/special_operation_unit_data.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>

namespace velk
{
    bool player::is_playable() const
    {
        return !_is_npc && _player_index.has_value() && _player_index.value() < playable_player_count;
    }

    void player::set_human_state(player_human_state state)
    {
        VELK_LOG("Changing player {} human_state from '{}' to '{}'", _player_index.raw_value(),
                 player_human_state_to_string(_human_state), player_human_state_to_string(state));
        _human_state = state;
    }

    void player::set_playable_player_visuals_state(const game_uniforms& uniforms,
                                                   const playable_player_visuals_state& visuals,
                                                   simulation* attached_simulation)
    {
        _visuals = visuals;
        refresh_visuals(uniforms);
        // The units' colours come with the unit rendering.
        if (attached_simulation == nullptr)
        {
            return;
        }
        for (buff* each : attached_simulation->get_buffs().get_registry().get_entities())
        {
            if (each->owner_player != this)
            {
                continue;
            }
            for (buff_player_colored_effect_slot& slot : each->player_colored_effect_slots)
            {
                slot.primary = _colors[4];
                slot.secondary = _colors[6];
                slot.has_changed = true;
            }
        }
    }

    void player::refresh_visuals(const game_uniforms& uniforms)
    {
        if (_is_npc)
        {
            return;
        }
        const std::vector<resource_ptr<player_color_group>>& groups =
            uniforms.player_color.get_playable_player_color_groups();
        if (!groups.empty() && resource_ptr<player_color_group>::s_factory != nullptr)
        {
            const resource_ptr<player_color_group>& group = groups[_visuals.color_group_index % groups.size()];
            _colors = make_player_colors(*group.get(), _visuals.secondary_color_index);
        }
        if (_visuals.use_minimal_team_color)
        {
            _display_colors = {uniforms.player_color.get_minimal_team_color_primary_color(), _colors[3], _colors[4],
                               _colors[6]};
        }
        else
        {
            _display_colors = {_colors[3], _colors[5], _colors[4], _colors[6]};
        }
        const std::optional<u64> race_index =
            uniforms.player_race.find_race_index(get_definition()->race.get_name().get_text());
        if (!race_index.has_value())
        {
            return;
        }
        const player_race_definition& race = uniforms.player_race.races[*race_index];
        if (const resource_id* icon = race.get_icon(_visuals.icon_index))
        {
            _icon_id = *icon;
        }
        if (const resource_id* portrait = race.get_portrait(_visuals.portrait_index))
        {
            _portrait_id = *portrait;
        }
    }

    void player::set_victory_state(simulation& simulation, u32 value, bool won)
    {
        VELK_ASSERT(!simulation.has_tick_thread() || simulation.is_in_execute_tick_thread());
        _victory_state = player_victory_state{value, won, simulation.get_current_tick().raw_value()};
        const std::string text = fmt::format("Set player victory_state. player_index={} , victory_state={}{}",
                                             _player_index.raw_value(), value, won ? " won" : " lost");
        VELK_LOG("{}", text);
        if (simulation.has_audit_log())
        {
            simulation.write_audit_log(text);
        }
        if (!won)
        {
            for (unit* owned : units.get_all_units())
            {
                owned->get_orders().clear_orders(simulation, false);
            }
            // The research in progress and its exotic reservations come with
            // the research; the future supply and the listener follow now.
            for (const research_domain domain : {research_domain::civilian, research_domain::military})
            {
                units.update_max_supply_in_future_level_index();
                raise_research_changed(simulation, *this, domain);
            }
            const std::vector<unit*> planets = units.get_planets();
            for (unit* planet : planets)
            {
                change_unit_owner_player(simulation, *planet, nullptr, false, false, false);
            }
            // Pending offers with the player are refunded to both sides and
            // cleared, so that no commitment is stranded; NPC auction bids
            // reset with the NPC factions.
            simulation.get_players().get_alliance_offer_manager().on_player_lost(simulation, *this);
        }
        ai.set_is_enabled(simulation, false);
        // A winner sees the whole galaxy; a loser only once the victory
        // step finds no teammate of it still standing (and the game's option
        // allows it).
        if (won)
        {
            set_option(simulation, player_option::unlimited_detection, true);
        }
        raise_player_victory_state_changed(simulation, *this);
    }

    const npc_definition* player::get_npc_definition() const
    {
        VELK_ASSERT(is_npc());
        VELK_ASSERT(get_definition()->npc != nullptr);
        return get_definition()->npc.get();
    }

    const npc_auction_definition* player::get_npc_auction_definition(u64 index) const
    {
        // Indices come from saved and peer data: one past the end, a player
        // that is no NPC or one whose definition has no NPC part names no
        // auction.
        const npc_definition* definition = is_npc() ? get_definition()->npc.get() : nullptr;
        if (definition == nullptr || index >= definition->auctions.size())
        {
            return nullptr;
        }
        return &definition->auctions[static_cast<std::size_t>(index)];
    }

    player::other_playable_player_data& player::get_other_playable_player_data(velk::player_index index)
    {
        VELK_ASSERT(index.has_value());
        VELK_ASSERT(index.value() < _other_playable_player_data.size());
        return _other_playable_player_data.at(std::min<std::size_t>(index.value(), playable_player_count - 1));
    }

    const player::other_playable_player_data* player::find_other_playable_player_data(velk::player_index index) const
    {
        if (!index.has_value() || index.value() >= _other_playable_player_data.size())
        {
            return nullptr;
        }
        return &_other_playable_player_data[index.value()];
    }

    bool player::is_undiscovered_random_player(const player& other) const
    {
        if (&other == this || !other.is_random() || !other.has_playable_player_index())
        {
            return false;
        }
        const other_playable_player_data* data = find_other_playable_player_data(other.get_player_index());
        return data != nullptr && !data->was_player_ever_detected;
    }

    void player::discover_player(simulation& simulation, velk::player_index index)
    {
        const auto found = std::find(_other_never_detected_playable_player_indices.begin(),
                                     _other_never_detected_playable_player_indices.end(), index);
        if (!VELK_CHECK(found != _other_never_detected_playable_player_indices.end()))
        {
            return;
        }
        _other_never_detected_playable_player_indices.erase(found);
        get_other_playable_player_data(index).was_player_ever_detected = true;
        raise_player_discovered(simulation, *this, index.value());
    }

    void player::setup_after_generation(simulation& simulation)
    {
        VELK_ASSERT(_other_never_detected_playable_player_indices.empty());
        for (u16 i = 0; i < playable_player_count; ++i)
        {
            const velk::player_index index(i);
            if (index == _player_index)
            {
                continue;
            }
            const player* other = simulation.get_players().get_player(index);
            if (other == nullptr)
            {
                continue;
            }
            other_playable_player_data& data = _other_playable_player_data[i];
            if (_team_index.has_value() && other->get_team_index() == _team_index)
            {
                data.was_player_ever_detected = true;
            }
            if (!data.was_player_ever_detected)
            {
                _other_never_detected_playable_player_indices.push_back(index);
            }
        }
    }

    std::u16string player::get_random_unit_name(simulation& simulation, const unit_definition& definition) const
    {
        localized_text_factory* texts = simulation.get_localized_text_factory();
        if (texts == nullptr)
        {
            return {};
        }
        const unit_skin_definition* skin = definition.get_unit_skin(this, 0);
        if (skin == nullptr || !skin->name.has_value())
        {
            return {};
        }
        const std::string& group_name = skin->name->group.get_text();
        const localized_text_group* group = find_localized_text_group(get_definition()->unit_names, group_name);
        if (group != nullptr && !group->texts.empty())
        {
            // A copy of the stream: every call between two draws of the
            // simulation gives the same name.
            random_stream names = simulation.get_random_stream();
            const std::size_t index = names.next_index(group->texts.size());
            const auto* text = static_cast<const localized_text*>(texts->get(group->texts[index].get_id(), nullptr));
            return text != nullptr ? text->get_text() : std::u16string();
        }
        if (has_playable_player_index())
        {
            VELK_LOG("WARNING: {} is missing name group for unit. unit={} , unit_skin={} , name_group={}", to_string(),
                     definition.get_id().get_text(), skin->get_id().get_text(), group_name);
        }
        return {};
    }

    void player::setup(simulation& simulation)
    {
        research.initialize(simulation, *this);
        home_planet.update_current_level(get_definition()->home_planet, research);
        units.update_supply_and_limits();
        buildable_units.setup();
        buildable_strikecraft.setup();
        const std::optional<planet_elevators_definition>& elevators = get_definition()->planet_elevators;
        elevator_cars.clear();
        if (get_id().has_value())
        {
            elevator_cars.setup_car_paths(elevators.has_value() ? &*elevators : nullptr, get_id().value());
        }
    }

    bool player::set_option(simulation& simulation, player_option option, bool is_enabled)
    {
        const bool previous = options.is_enabled(option);
        if (previous == is_enabled)
        {
            return previous;
        }
        options.set_enabled(option, is_enabled);
        if (option == player_option::unlimited_detection)
        {
            detection.update_all(simulation, false, false);
        }
        // The stage, weapon, item and ability levels that follow
        // ignore_research_prerequisites come with the research.
        trade.update_capacity(simulation);
        return previous;
    }

    void player::on_alliance_changed(simulation& simulation, player&, player_alliance_type type, bool)
    {
        // The computer player's values of the other player and the
        // detection applied from a starting NPC detection come with the AI
        // and the NPC factions.
        if (type == player_alliance_type::share_vision)
        {
            detection.update_all(simulation, true, true);
        }
        // A dominant culture treats the planets of its synergy partners as
        // its own.
        if (type == player_alliance_type::synergy)
        {
            for (unit* planet : units.get_planets())
            {
                if (planet_data* data = planet->get_planet_data())
                {
                    data->update_culture_modifier_values(simulation);
                }
            }
        }
    }

    player_alliance_relationship player::get_alliance_relationship(const simulation& simulation,
                                                                   velk::player_index index) const
    {
        if (!index.has_value() || simulation.get_players().get_player(index) == nullptr)
        {
            return player_alliance_relationship::none;
        }
        if (index == _player_index)
        {
            return player_alliance_relationship::self;
        }
        return alliances.has_alliance(player_alliance_type::cease_fire, index) ? player_alliance_relationship::ally
                                                                               : player_alliance_relationship::enemy;
    }

    bool player::has_synergy_with(const simulation& simulation, velk::player_index index) const
    {
        if (!index.has_value() || simulation.get_players().get_player(index) == nullptr)
        {
            return false;
        }
        return index == _player_index || alliances.has_alliance(player_alliance_type::synergy, index);
    }

    void player::on_unit_made_dead(simulation&, unit& dead_unit)
    {
        const special_operation_unit_data* special_operation = dead_unit.get_special_operation_unit_data();
        if (special_operation == nullptr || !special_operation->get_kind_index().has_value())
        {
            units.remove_unit_counts(*dead_unit.get_definition(), false);
        }
    }

    std::optional<u64> player::get_unit_skin_group_index(const unit_definition& definition) const
    {
        for (const auto& [chosen_definition, group_index] : _unit_skin_group_indices)
        {
            if (chosen_definition == &definition)
            {
                return group_index;
            }
        }
        return std::nullopt;
    }

    void player::set_unit_skin_group_index(const unit_definition& definition, u64 group_index)
    {
        for (auto& [chosen_definition, chosen_index] : _unit_skin_group_indices)
        {
            if (chosen_definition == &definition)
            {
                chosen_index = group_index;
                return;
            }
        }
        _unit_skin_group_indices.emplace_back(&definition, group_index);
    }
} // namespace velk
