#include "game/simulations/players/simulation_players.h"

#include "engine/collections/collection_functions.h"
#include "engine/random/random_stream.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/entity_registry_serialization.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <chrono>

namespace velk
{
    f64 npc_auction_state::draw_next_auction_time(simulation& simulation, f64 now)
    {
        return now + simulation.get_random_stream().next_double(60.0, 120.0);
    }

    simulation_players::simulation_players(entity_pools& pools)
        : _registry("players", pools), _ai_update_buckets(std::chrono::milliseconds(5'000)),
          _detection_update_buckets(std::chrono::milliseconds(1'000))
    {
    }

    simulation_players::~simulation_players()
    {
        VELK_ASSERT(_playable_players.empty());
        VELK_ASSERT(_npc_players.empty());
        for (const player* market_npc : _market_npc_players)
        {
            VELK_ASSERT(market_npc == nullptr);
        }
    }

    player* simulation_players::create_player(const player_definition& definition, player_index index, bool is_npc)
    {
        player* const created = _registry.try_create_entity(&definition, _registry.allocate_entity_id());
        if (created == nullptr)
        {
            return nullptr;
        }
        created->set_player_index(index);
        created->set_is_npc(is_npc);
        if (definition.unity != nullptr)
        {
            created->unity.update_mana_limits(*created);
        }
        if (created->is_playable())
        {
            _playable_players.push_back(created);
        }
        if (is_npc)
        {
            _npc_players.push_back(created);
        }
        _ai_update_buckets.add(created);
        _detection_update_buckets.add(created);
        return created;
    }

    void simulation_players::spread_update_buckets(bool are_placed)
    {
        const std::vector<player*>& players = _registry.get_entities();
        for (entity_update_buckets<player>* buckets : {&_ai_update_buckets, &_detection_update_buckets})
        {
            for (player* each : players)
            {
                if (are_placed)
                {
                    buckets->remove(each);
                }
            }
            buckets->set_bucket_multiplier(players.empty() ? 0 : buckets->get_bucket_count() / players.size());
            for (player* each : players)
            {
                buckets->add(each);
            }
        }
    }

    namespace
    {
        bool players_slot_is_held(const player_slot& slot)
        {
            return slot.status == player_slot_status::human || slot.status == player_slot_status::ai;
        }

        // Both sides made allied in the type, unless the pair holds it.
        void players_make_starting_alliance(simulation& simulation, player& a, player& b, player_alliance_type type)
        {
            if (!a.alliances.has_alliance(type, b.get_player_index()))
            {
                make_player_alliance(simulation, a, b, type);
            }
        }

        const npc_definition* players_npc_definition(const player& each)
        {
            return each.get_definition() != nullptr ? each.get_definition()->npc.get() : nullptr;
        }
    } // namespace

    u64 simulation_players::create_players(simulation& simulation, const std::vector<player_slot>& slots,
                                           bool allow_non_pickable_definitions)
    {
        VELK_ASSERT(_playable_players.empty());
        u64 count = 0;
        const std::size_t slot_count = std::min<std::size_t>(slots.size(), playable_player_count);
        for (std::size_t i = 0; i < slot_count; ++i)
        {
            if (players_slot_is_held(slots[i]) &&
                create_player_from_slot(simulation, player_index(static_cast<u16>(i)), slots[i],
                                        allow_non_pickable_definitions) != nullptr)
            {
                ++count;
            }
        }
        return count;
    }

    player* simulation_players::create_player_from_slot(simulation& simulation, player_index index,
                                                        const player_slot& slot, bool allow_non_pickable_definitions)
    {
        VELK_ASSERT(_player_array.empty());
        VELK_ASSERT(!simulation.is_random_stream_locked());
        const game_uniforms& uniforms = simulation.get_uniforms();
        const player_definition* definition = uniforms.player.pick_player_definition(
            simulation.get_random_stream(), slot.pick, allow_non_pickable_definitions);
        if (definition == nullptr)
        {
            // A lobby or mod without a usable faction: no player for the seat.
            VELK_ALERT("no player definition can be picked for player({})", index.raw_value());
            return nullptr;
        }
        player* created = create_player(*definition, index, false);
        if (!VELK_CHECK(created != nullptr))
        {
            return nullptr;
        }
        created->set_team_index(slot.team_index);
        created->set_playable_player_visuals_state(uniforms, slot.visuals);
        created->set_name(slot.name);
        created->set_is_random(slot.pick.is_random);
        created->ai.set_difficulty_and_behavior(simulation, slot.ai_difficulty, slot.ai_behavior);
        if (slot.status == player_slot_status::human)
        {
            created->set_human_state(player_human_state::connected);
        }
        else
        {
            // The computer player's name from its faction's name pool comes
            // with the computer players.
            created->ai.set_is_enabled(simulation, true);
        }
        return created;
    }

    void simulation_players::make_starting_alliances(simulation& simulation, const std::vector<player_slot>& slots)
    {
        constexpr player_alliance_type all_types[] = {
            player_alliance_type::cease_fire, player_alliance_type::share_vision, player_alliance_type::synergy};
        const std::size_t slot_count = std::min<std::size_t>(slots.size(), playable_player_count);
        for (std::size_t i = 0; i < slot_count; ++i)
        {
            for (std::size_t j = i + 1; j < slot_count; ++j)
            {
                if (!players_slot_is_held(slots[i]) || !players_slot_is_held(slots[j]) ||
                    !slots[i].team_index.has_value() || slots[i].team_index != slots[j].team_index)
                {
                    continue;
                }
                player* first = get_player(player_index(static_cast<u16>(i)));
                player* second = get_player(player_index(static_cast<u16>(j)));
                if (first == nullptr || second == nullptr)
                {
                    continue;
                }
                for (const player_alliance_type type : all_types)
                {
                    players_make_starting_alliance(simulation, *first, *second, type);
                }
            }
        }
        for (player* npc : _npc_players)
        {
            const npc_definition* definition = players_npc_definition(*npc);
            if (definition == nullptr || !definition->start_allied_to_playable_players)
            {
                continue;
            }
            for (player* playable : _playable_players)
            {
                players_make_starting_alliance(simulation, *npc, *playable, player_alliance_type::cease_fire);
                players_make_starting_alliance(simulation, *npc, *playable, player_alliance_type::synergy);
            }
        }
        for (player* a : _npc_players)
        {
            for (player* b : _npc_players)
            {
                const npc_definition* first = players_npc_definition(*a);
                const npc_definition* second = players_npc_definition(*b);
                if (a == b || first == nullptr || second == nullptr ||
                    !(first->start_allied_to_other_npc_players && second->start_allied_to_other_npc_players))
                {
                    continue;
                }
                players_make_starting_alliance(simulation, *a, *b, player_alliance_type::cease_fire);
                players_make_starting_alliance(simulation, *a, *b, player_alliance_type::synergy);
            }
        }
    }

    void simulation_players::finish_setup(simulation& simulation)
    {
        build_player_array();
        for (player* each : _registry.get_entities())
        {
            each->setup(simulation);
        }
        spread_update_buckets(true);
        _alliance_offer_manager.reset();
        for (player* each : _registry.get_entities())
        {
            each->setup_after_generation(simulation);
        }
        for (player* each : _playable_players)
        {
            if (each->get_definition()->unity != nullptr)
            {
                each->unity.create_abilities(simulation, *each);
            }
        }
    }

    void simulation_players::update_rankings(player_ranking_type type)
    {
        std::vector<std::pair<player*, i64>> scored;
        for (player* each : _playable_players)
        {
            if (each->has_lost())
            {
                continue;
            }
            i64 score = 0;
            switch (type)
            {
            case player_ranking_type::military:
                score = each->units.get_used_supply();
                break;
            case player_ranking_type::economy: {
                // The income rates come with the player economy.
                const asset_values income = each->assets.get_income_rates();
                score = make_economy_ranking_score(income.credits, income.metal, income.crystal);
                break;
            }
            case player_ranking_type::research:
                score = static_cast<i64>(each->research.completed_research_subjects.size());
                break;
            case player_ranking_type::count:
                VELK_ASSERT(false);
                break;
            }
            scored.emplace_back(each, score);
        }
        rank_players(scored, type);
    }

    void simulation_players::update_npc_players(simulation& simulation, f32 step_seconds)
    {
        for (player* npc : _npc_players)
        {
            VELK_ASSERT(npc->is_npc());
            npc->npc_state.update(simulation, *npc, step_seconds);
            const npc_definition* definition = npc->get_definition()->npc.get();
            if (definition == nullptr || definition->start_allied_to_playable_players)
            {
                continue;
            }
            for (player* other : _playable_players)
            {
                if (can_break_alliance_query(*npc, simulation, player_alliance_type::cease_fire, *other, false) !=
                    simulation_query_status_type::ok)
                {
                    continue;
                }
                npc->alliances.set_is_allied(simulation, player_alliance_type::cease_fire, *other, false);
                other->alliances.set_is_allied(simulation, player_alliance_type::cease_fire, *npc, false);
                set_player_alliance(simulation, *npc, *other, player_alliance_type::cease_fire, false);
                npc->alliances.break_alliance_if_allowed(simulation, player_alliance_type::share_vision, *other, false);
                npc->alliances.break_alliance_if_allowed(simulation, player_alliance_type::synergy, *other, false);
            }
        }
    }

    inplace_vector<simulation_player_summary, playable_player_count> simulation_players::make_player_summaries() const
    {
        inplace_vector<simulation_player_summary, playable_player_count> summaries;
        for (const player* each : _playable_players)
        {
            simulation_player_summary summary;
            summary.name = each->get_name().substr(0, max_simulation_player_summary_name_length);
            summary.index = each->get_player_index();
            summary.team_index = each->get_team_index();
            summary.color = each->get_colors()[0];
            summary.definition_id = std::string(each->get_definition()->get_id().get_text());
            summary.icon_index = each->get_playable_player_visuals_state().icon_index;
            summary.has_lost = each->has_lost();
            summaries.push_back(std::move(summary));
        }
        return summaries;
    }

    u64 simulation_players::get_undefeated_playable_player_count() const
    {
        return static_cast<u64>(std::count_if(_playable_players.begin(), _playable_players.end(),
                                              [](const player* each) { return !each->has_lost(); }));
    }

    player* simulation_players::get_player(player_index index) const
    {
        if (!index.has_value() || index.value() >= _player_array.size())
        {
            return nullptr;
        }
        return _player_array[index.value()];
    }

    void simulation_players::build_player_array()
    {
        _player_array.clear();
        for (player* each : _registry.get_entities())
        {
            if (!each->get_player_index().has_value())
            {
                continue;
            }
            const u16 index = each->get_player_index().value();
            if (index >= _player_array.size())
            {
                _player_array.resize(static_cast<std::size_t>(index) + 1, nullptr);
            }
            VELK_ASSERT(_player_array[index] == nullptr);
            _player_array[index] = each;
        }
        // Every player's alliance table covers every index in use.
        const u64 table_size = std::max<u64>(_player_array.size(), playable_player_count + _npc_players.size());
        for (player* each : _registry.get_entities())
        {
            each->alliances.setup(*each, table_size);
        }
    }

    void simulation_players::prepare_for_release()
    {
        for (player* each : _registry.get_entities())
        {
            each->detection_sharing_players.clear();
            each->alliances.clear_share_vision_players();
            each->detection.clear_gravity_wells();
        }
    }

    void simulation_players::release_all_players()
    {
        while (!_registry.get_entities().empty())
        {
            player* const each = _registry.get_entities().back();
            each->bookmarks.clear();
            each->control_groups.clear();
            _ai_update_buckets.remove(each);
            _detection_update_buckets.remove(each);
            each->set_released();
            _registry.destroy_entity(each);
        }
        _playable_players.clear();
        _npc_players.clear();
        _npc_players_with_reputation.clear();
        _player_array.clear();
        _npc_auction_state = {};
        _market_npc_players = {};
        _alliance_offer_manager.reset();
        _registry.set_next_entity_id(entity_id(0));
    }

    void simulation_players::on_loaded()
    {
        VELK_ASSERT(_playable_players.empty());
        VELK_ASSERT(_npc_players.empty());
        for (player* each : _registry.get_entities())
        {
            if (each->is_playable())
            {
                _playable_players.push_back(each);
            }
            if (each->is_npc())
            {
                _npc_players.push_back(each);
            }
        }
        spread_update_buckets(false);
        build_player_array();
        for (player* each : _registry.get_entities())
        {
            each->control_groups.relink_loaded_units();
        }
    }

    void simulation_players::discard_loaded()
    {
        for (player* each : _registry.get_entities())
        {
            each->detection_sharing_players.clear();
            each->alliances.clear_share_vision_players();
            each->detection.clear_gravity_wells();
            each->control_groups.clear();
            each->research_subjects.clear();
            each->unity_abilities.clear();
            each->npc_reward_abilities.clear();
        }
        _registry.discard_all();
        _npc_auction_state = {};
        _market_npc_players = {};
        _alliance_offer_manager.reset();
    }

    u32 simulation_players::make_checksum(simulation_checksum_quality quality, checksum_trace* trace) const
    {
        u32 checksum = 0;
        _registry.make_checksum(checksum, quality, trace);
        checksum += fletcher32_of(_npc_auction_state.next_auction_time) +
                    checksum_entity_id(_npc_auction_state.auctioning_npc_player);
        checksum += _alliance_offer_manager.make_checksum();
        for (const player* market_npc : _market_npc_players)
        {
            checksum += checksum_entity_id(market_npc);
        }
        return checksum;
    }

    void serialize_simulation_players(serializer& s, simulation_players& players)
    {
        begin_object(s, "registry");
        serialize_entity_registry(s, players._registry);
        end_object(s);
        begin_object(s, "npc_auction_state");
        serialize_entity_ptr(s, "auctioning_npc_player", players._npc_auction_state.auctioning_npc_player);
        serialize_finite(s, "next_auction_time", players._npc_auction_state.next_auction_time);
        end_object(s);
        serialize_object(s, "alliance_offer_manager", players._alliance_offer_manager);
        serialize_entity_ptr(s, "metal_market_npc_player", players._market_npc_players[0]);
        serialize_entity_ptr(s, "crystal_market_npc_player", players._market_npc_players[1]);
        serialize_entity_ptr(s, "exotic_market_npc_player", players._market_npc_players[2]);
    }
} // namespace velk
