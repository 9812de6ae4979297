#include "game/simulations/players/simulation_players.h"

#include "engine/collections/collection_functions.h"
#include "engine/localization/localized_text_factory.h"
#include "engine/random/random_stream.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"
#include "game/lobbies/lobby.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/entity_registry_serialization.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/player_slot.h"
#include "game/simulations/players/ai/player_ai.h"
#include "game/simulations/players/ai/player_ai_definition.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/player_race_uniforms.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace velk
{
    // The AI names not yet given out in one creation of the players, by
    // faction, and the copy of the simulation's stream they draw from, so
    // that naming computer players never moves the simulation's own stream.
    struct player_ai_name_pools
    {
        explicit player_ai_name_pools(const random_stream& simulation_stream) : stream(simulation_stream) {}

        // Looked up by faction only, never walked.
        std::map<const player_definition*, std::vector<u64>> pools;
        random_stream stream;
    };

    namespace
    {
        constexpr std::size_t players_max_name_length = 32;

        // Draws the elements in a random order: a position among those left,
        // taken out, until none is left.
        template <typename T> std::vector<T> players_shuffle(random_stream& stream, std::vector<T> remaining)
        {
            std::vector<T> shuffled;
            shuffled.reserve(remaining.size());
            while (!remaining.empty())
            {
                const u64 k = stream.next_integer(0, remaining.size() - 1);
                shuffled.push_back(remaining[k]);
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
            }
            return shuffled;
        }

        // The next AI name of the faction: the last of its shuffled pool,
        // cut to 32 characters; empty (alerted) once the pool is used up.
        std::u16string players_take_ai_name(player_ai_name_pools& ai_names, localized_text_factory& texts,
                                            const player_definition& definition)
        {
            auto found = ai_names.pools.find(&definition);
            if (found == ai_names.pools.end())
            {
                std::vector<u64> indices;
                if (VELK_CHECK(definition.ai != nullptr))
                {
                    for (u64 i = 0; i < definition.ai->ai_names.size(); ++i)
                    {
                        indices.push_back(i);
                    }
                }
                found = ai_names.pools.emplace(&definition, players_shuffle(ai_names.stream, std::move(indices))).first;
            }
            std::vector<u64>& pool = found->second;
            if (pool.empty())
            {
                VELK_ALERT("{} has no more ai_names remaining.", definition.get_id().get_text());
                return {};
            }
            const u64 index = pool.back();
            pool.pop_back();
            const std::u16string& name = texts.get_text(resource_id(definition.ai->ai_names[index])).get_text();
            return name.substr(0, players_max_name_length);
        }

        // Whether a player of the race already holds the icon or portrait.
        bool players_is_taken(const std::vector<u64>& used, u64 index)
        {
            return std::find(used.begin(), used.end(), index) != used.end();
        }
    } // namespace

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
        player_ai_name_pools ai_names(simulation.peek_random_stream());
        u64 count = 0;
        const std::size_t slot_count = std::min<std::size_t>(slots.size(), playable_player_count);
        for (std::size_t i = 0; i < slot_count; ++i)
        {
            if (players_slot_is_held(slots[i]) &&
                create_player_from_slot(simulation, player_index(static_cast<u16>(i)), slots[i],
                                        allow_non_pickable_definitions, ai_names) != nullptr)
            {
                ++count;
            }
        }
        return count;
    }

    player* simulation_players::create_player_from_slot(simulation& simulation, player_index index,
                                                        const player_slot& slot, bool allow_non_pickable_definitions)
    {
        player_ai_name_pools ai_names(simulation.peek_random_stream());
        return create_player_from_slot(simulation, index, slot, allow_non_pickable_definitions, ai_names);
    }

    player* simulation_players::create_player_from_slot(simulation& simulation, player_index index,
                                                        const player_slot& slot, bool allow_non_pickable_definitions,
                                                        player_ai_name_pools& ai_names)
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
        if (simulation.has_audit_log())
        {
            simulation.write_audit_log(fmt::format("Creating player({}) : {}", index.raw_value(), to_string(slot)));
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
            created->ai.set_is_enabled(simulation, true);
            if (localized_text_factory* texts = simulation.get_localized_text_factory())
            {
                created->set_name(players_take_ai_name(ai_names, *texts, *definition));
            }
        }
        return created;
    }

    player* simulation_players::create_npc_player(simulation& simulation, const player_definition& definition)
    {
        VELK_ASSERT(_player_array.empty());
        const npc_definition* npc = definition.npc.get();
        if (npc == nullptr)
        {
            VELK_ALERT("create_npc_player requires player with npc definition : {}", definition.get_id().get_text());
            return nullptr;
        }
        const u64 index = playable_player_count + _npc_players.size();
        if (!VELK_CHECK(index < std::numeric_limits<u16>::max()))
        {
            return nullptr;
        }
        player* created = create_player(definition, player_index(static_cast<u16>(index)), true);
        if (created == nullptr)
        {
            return nullptr;
        }
        if (simulation.has_audit_log())
        {
            simulation.write_audit_log(fmt::format("Creating npc({}) : {}", index, definition.get_id().get_text()));
        }
        VELK_ASSERT(!simulation.is_random_stream_locked());
        if (!npc->visuals.empty())
        {
            created->npc_state.visual_index = simulation.get_random_stream().next_integer(0, npc->visuals.size() - 1);
        }
        created->refresh_visuals(simulation.get_uniforms());
        if (npc->ai_params.has_value())
        {
            // The NPC plays as a defensive computer player that builds
            // without the research the playable factions need.
            created->ai.set_difficulty_and_behavior(simulation, static_cast<u32>(npc->ai_difficulty),
                                                    player_ai_behavior_defensive);
            created->ai.set_is_enabled(simulation, true);
            created->set_option(simulation, player_option::ignore_research_prerequisites, true);
        }
        localized_text_factory* texts = simulation.get_localized_text_factory();
        if (created->npc_state.visual_index.has_value() && texts != nullptr)
        {
            const npc_visual_definition& visual =
                npc->visuals[created->npc_state.visual_index.value() % npc->visuals.size()];
            created->set_name(texts->get_text(visual.name.get_id()).get_text().substr(0, players_max_name_length));
        }
        return created;
    }

    void simulation_players::pick_random_icons_and_portraits(simulation& simulation,
                                                             const std::vector<player_slot>& slots)
    {
        const std::size_t slot_count = std::min<std::size_t>(slots.size(), playable_player_count);
        std::vector<std::size_t> taken;
        for (std::size_t i = 0; i < slot_count; ++i)
        {
            if (players_slot_is_held(slots[i]) && !slots[i].pick.is_random)
            {
                taken.push_back(i);
            }
        }
        const game_uniforms& uniforms = simulation.get_uniforms();
        for (std::size_t i = 0; i < slot_count; ++i)
        {
            if (!players_slot_is_held(slots[i]) || !slots[i].pick.is_random)
            {
                continue;
            }
            player* picking = get_player(player_index(static_cast<u16>(i)));
            const std::optional<u64> race =
                picking != nullptr ? picking->get_definition()->race.get_uniforms_index() : std::nullopt;
            if (race.has_value() && race.value() < uniforms.player_race.races.size())
            {
                std::vector<u64> used_icons;
                std::vector<u64> used_portraits;
                for (const std::size_t other_index : taken)
                {
                    const player* other = get_player(player_index(static_cast<u16>(other_index)));
                    if (VELK_CHECK(other != nullptr) && other->get_definition()->race.get_uniforms_index() == race)
                    {
                        used_icons.push_back(other->get_playable_player_visuals_state().icon_index);
                        used_portraits.push_back(other->get_playable_player_visuals_state().portrait_index);
                    }
                }
                const player_race_definition& definition = uniforms.player_race.races[race.value()];
                const auto pick = [&](u64 current, const std::vector<u64>& used, u64 count, std::string_view kind,
                                      auto&& apply) {
                    if (!players_is_taken(used, current))
                    {
                        return;
                    }
                    std::vector<u64> candidates;
                    for (u64 each = 0; each < count; ++each)
                    {
                        if (!players_is_taken(used, each))
                        {
                            candidates.push_back(each);
                        }
                    }
                    if (candidates.empty())
                    {
                        VELK_LOG("WARNING : No available {} for random player : {}", kind, picking->to_string());
                        return;
                    }
                    VELK_ASSERT(!simulation.is_random_stream_locked());
                    const u64 picked = candidates[simulation.get_random_stream().next_index(candidates.size())];
                    apply(picked);
                    VELK_LOG("Picked random {} for {} : {}", kind, picking->to_string(), picked);
                };
                pick(picking->get_playable_player_visuals_state().icon_index, used_icons, definition.icons.size(),
                     "icon", [&](u64 picked) {
                         playable_player_visuals_state visuals = picking->get_playable_player_visuals_state();
                         visuals.icon_index = picked;
                         picking->set_playable_player_visuals_state(uniforms, visuals);
                     });
                pick(picking->get_playable_player_visuals_state().portrait_index, used_portraits,
                     definition.portraits.size(), "portrait", [&](u64 picked) {
                         playable_player_visuals_state visuals = picking->get_playable_player_visuals_state();
                         visuals.portrait_index = picked;
                         picking->set_playable_player_visuals_state(uniforms, visuals);
                     });
            }
            taken.push_back(i);
        }
    }

    player* simulation_players::pick_best_npc_player(simulation& simulation,
                                                     const std::function<std::optional<f32>(const player&)>& score)
    {
        std::vector<player*> candidates;
        f32 best = 0.f;
        for (player* npc : _npc_players)
        {
            if (npc->home_planet.get_home_planet() == nullptr)
            {
                continue;
            }
            const std::optional<f32> scored = score(*npc);
            if (!scored.has_value())
            {
                continue;
            }
            if (candidates.empty() || scored.value() > best)
            {
                candidates.clear();
                best = scored.value();
            }
            if (scored.value() == best)
            {
                candidates.push_back(npc);
            }
        }
        if (candidates.empty())
        {
            return nullptr;
        }
        VELK_ASSERT(!simulation.is_random_stream_locked());
        return candidates[simulation.get_random_stream().next_index(candidates.size())];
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
                    !((first->start_allied_to_other_npc_players && second->start_allied_to_other_npc_players) ||
                      (first->start_allied_to_militia_npc_players && second->militia.has_value())))
                {
                    continue;
                }
                players_make_starting_alliance(simulation, *a, *b, player_alliance_type::cease_fire);
                players_make_starting_alliance(simulation, *a, *b, player_alliance_type::synergy);
            }
        }
    }

    void simulation_players::setup_after_generation(simulation& simulation, const std::vector<player_slot>& slots)
    {
        for (player* npc : _npc_players)
        {
            VELK_ASSERT(npc->is_npc());
            VELK_ASSERT(npc->npc_state.initial_home_planet == nullptr);
            npc->npc_state.initial_home_planet = npc->home_planet.get_home_planet();
        }
        make_starting_alliances(simulation, slots);

        std::vector<player*> remaining;
        for (player* npc : _npc_players)
        {
            const npc_definition* definition = players_npc_definition(*npc);
            if (definition != nullptr && definition->reputation.has_value())
            {
                remaining.push_back(npc);
            }
        }
        VELK_ASSERT(!simulation.is_random_stream_locked());
        VELK_ASSERT(_npc_players_with_reputation.empty());
        _npc_players_with_reputation = players_shuffle(simulation.get_random_stream(), std::move(remaining));

        // The units the galaxy made and released are in place before the
        // markets look for home planets.
        simulation.get_units().commit_create_units();
        simulation.get_units().commit_release_units();
        std::vector<unit*>& changed_gravity_wells = simulation.get_gravity_wells_with_removed_units();
        if (!changed_gravity_wells.empty())
        {
            simulation.update_gravity_wells_after_units_released(changed_gravity_wells);
            changed_gravity_wells.clear();
        }

        // The weight of a market, none for an NPC that cannot run it.
        const auto market_weight = [](npc_market_type type) {
            return [type](const player& npc) -> std::optional<f32> {
                const npc_definition* definition = players_npc_definition(npc);
                if (definition == nullptr)
                {
                    return std::nullopt;
                }
                switch (type)
                {
                case npc_market_type::metal:
                    return definition->metal_market.has_value() ? std::optional(definition->metal_market->market_weight)
                                                                : std::nullopt;
                case npc_market_type::crystal:
                    return definition->crystal_market.has_value()
                               ? std::optional(definition->crystal_market->market_weight)
                               : std::nullopt;
                default:
                    return definition->exotic_market.has_value()
                               ? std::optional(definition->exotic_market->market_weight)
                               : std::nullopt;
                }
            };
        };
        for (const npc_market_type type : {npc_market_type::metal, npc_market_type::crystal, npc_market_type::exotic})
        {
            player* const picked = pick_best_npc_player(simulation, market_weight(type));
            if (picked != nullptr)
            {
                VELK_ASSERT(picked->home_planet.get_home_planet() != nullptr);
                velk::npc_state& state = picked->npc_state;
                if (type == npc_market_type::exotic)
                {
                    VELK_ASSERT(!state.exotic_market_state.has_value());
                    state.exotic_market_state.emplace();
                }
                else
                {
                    std::optional<npc_asset_market_state>& market = state.get_asset_market_state(
                        type == npc_market_type::metal ? asset_type::metal : asset_type::crystal);
                    VELK_ASSERT(!market.has_value());
                    market = npc_asset_market_state::make(simulation.get_uniforms().player.npc);
                }
            }
            set_market_npc_player(type, picked);
        }

        for (player* npc : _npc_players_with_reputation)
        {
            VELK_ASSERT(npc->is_npc() && !npc->npc_state.reputation.has_value());
            npc->npc_state.reputation = npc_reputation_state::make(simulation, *npc);
        }
        _npc_auctions_manager.setup(simulation);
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
                break_npc_cease_fire_if_allowed(simulation, *npc, *other, false);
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
        _npc_auctions_manager.reset();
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
        _npc_auctions_manager.reset();
        _market_npc_players = {};
        _alliance_offer_manager.reset();
    }

    u32 simulation_players::make_checksum(simulation_checksum_quality quality, checksum_trace* trace) const
    {
        u32 checksum = 0;
        _registry.make_checksum(checksum, quality, trace);
        checksum += _npc_auctions_manager.make_checksum();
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
        serialize_object(s, "npc_auctions_manager", players._npc_auctions_manager);
        serialize_object(s, "alliance_offer_manager", players._alliance_offer_manager);
        serialize_entity_ptr(s, "metal_market_npc_player", players._market_npc_players[0]);
        serialize_entity_ptr(s, "crystal_market_npc_player", players._market_npc_players[1]);
        serialize_entity_ptr(s, "exotic_market_npc_player", players._market_npc_players[2]);
        // Present only when an NPC keeps a reputation: its order was drawn
        // at the game start and cannot be rebuilt.
        bool has_reputations = !players._npc_players_with_reputation.empty();
        if (s.is_reading())
        {
            players._npc_players_with_reputation.clear();
            has_reputations = false;
            s.get_reader().read_presence("npc_players_with_reputation", has_reputations);
        }
        else
        {
            s.get_writer().write_presence("npc_players_with_reputation", has_reputations);
        }
        if (has_reputations)
        {
            serialize_entity_ptr_vector(s, "npc_players_with_reputation", players._npc_players_with_reputation);
        }
    }
} // namespace velk
