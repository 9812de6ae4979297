#include "game/simulations/players/economy/player_exotics.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_named_integral.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/exotics/exotic_counts.h"
#include "game/simulations/exotics/exotic_definition.h"
#include "game/simulations/exotics/exotic_factory.h"
#include "game/simulations/exotics/exotic_type.h"
#include "game/simulations/players/economy/player_asset_balance.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/exotic_uniforms.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <set>

namespace velk
{
    namespace
    {
        bool is_exotic_held_for_research(const held_exotic& exotic, exotic_type_index type)
        {
            return exotic.type == type && exotic.reservation.has_value() &&
                   exotic.reservation->type == purchase_source_type::research_subject;
        }
    } // namespace

    bool player_exotics::can_release_research_reservation(exotic_type_index type) const
    {
        return std::any_of(held_exotics.begin(), held_exotics.end(),
                           [&](const held_exotic& exotic) { return is_exotic_held_for_research(exotic, type); });
    }

    void player_exotics::release_research_reservation(exotic_type_index type)
    {
        const auto found = std::find_if(held_exotics.rbegin(), held_exotics.rend(), [&](const held_exotic& exotic) {
            return is_exotic_held_for_research(exotic, type);
        });
        VELK_ASSERT(found != held_exotics.rend());
        if (found != held_exotics.rend())
        {
            found->reservation.reset();
        }
    }

    bool player_exotics::reserve_held_exotic(exotic_type_index type, const purchase_source& reservation)
    {
        const auto found = std::find_if(held_exotics.begin(), held_exotics.end(), [&](const held_exotic& exotic) {
            return exotic.type == type && !exotic.reservation.has_value();
        });
        if (found == held_exotics.end())
        {
            return false;
        }
        found->reservation = reservation;
        return true;
    }

    void player_exotics::make_can_build_exotic_query_with_market(simulation&, exotic_type_index type,
                                                                 const purchase_source& reservation)
    {
        build_requests.push_back({type, reservation});
    }
} // namespace velk

namespace velk
{
    namespace
    {
        // The owner's build entry for the kind: its definition lists the
        // kind's name among its buildable exotics.
        bool has_player_exotic_build_entry(const simulation& simulation, const player& owner, exotic_type_index type)
        {
            const std::vector<exotic_type_data>& kinds = simulation.get_uniforms().exotic.type_datas;
            const player_definition* const definition = owner.get_definition();
            if (!type.has_value() || type.raw_value() >= kinds.size() || definition == nullptr ||
                !definition->buildable_exotics.has_value())
            {
                return false;
            }
            return definition->buildable_exotics->contains(kinds[type.raw_value()].name.get_text());
        }

        // A functional exotic factory of the owner that works now or is
        // still being built.
        bool has_player_exotic_factory_in_future(const player& owner)
        {
            return std::any_of(owner.units.get_exotic_factories().begin(), owner.units.get_exotic_factories().end(),
                               [](const unit* factory) {
                                   const u32 status = factory->get_operational_status(false);
                                   return factory->get_exotic_factory() != nullptr &&
                                          factory->get_exotic_factory()->is_functional() &&
                                          (status == 1 || status == 2);
                               });
        }

        // The exotic definition of the owner's build entry for the kind;
        // none without an entry or a loaded definition.
        const exotic_definition* find_player_exotic_build_definition(const simulation& simulation, const player& owner,
                                                                     exotic_type_index type)
        {
            if (!has_player_exotic_build_entry(simulation, owner, type))
            {
                return nullptr;
            }
            const std::string& name = simulation.get_uniforms().exotic.type_datas[type.raw_value()].name.get_text();
            const player_buildable_exotic_definition& entry = owner.get_definition()->buildable_exotics->at(name);
            return has_definition_id<exotic_definition>(entry.definition.get_id()) ? entry.definition.get() : nullptr;
        }

        // The build price of the kind: its definition's factory price,
        // nothing without one. The empire's price modifiers come with the
        // player modifiers.
        asset_values get_player_exotic_build_price(const simulation& simulation, const player& owner,
                                                   exotic_type_index type)
        {
            const exotic_definition* const definition = find_player_exotic_build_definition(simulation, owner, type);
            return definition != nullptr ? definition->factory_build_price : asset_values{};
        }

        can_cancel_exotic_deliverable_query make_player_exotic_cancel_query(
            const simulation& simulation, const std::vector<player_exotic_deliverable>& deliverables,
            std::optional<u64> index)
        {
            can_cancel_exotic_deliverable_query query;
            if (index.has_value())
            {
                const player_exotic_deliverable& found = deliverables[*index];
                query.index = index;
                query.progress = found.percentage_progress;
                query.refund = get_refund_asset_values(simulation.get_uniforms().player, found.price,
                                                       found.percentage_progress <= 0.f);
            }
            return query;
        }
    } // namespace

    void serialize(serializer& s, player_exotic_deliverable& deliverable)
    {
        serialize_raw_id(s, "id", deliverable.id);
        serialize_raw_id(s, "exotic_index", deliverable.exotic_index);
        serialize(s, "price", deliverable.price);
        serialize_finite(s, "percentage_progress", deliverable.percentage_progress);
        if (s.is_reading() &&
            !(deliverable.exotic_index.has_value() && deliverable.exotic_index.raw_value() < max_exotic_type_count))
        {
            s.get_reader().add_error("exotic deliverable of no exotic kind");
        }
    }

    simulation_query_status can_cancel_exotic_deliverable_query::get_status() const
    {
        return index.has_value() ? simulation_query_status_type::ok
                                 : simulation_query_status_type::exotic_factory_is_not_building_exotic;
    }

    simulation_query_status player_exotics::get_can_build_exotic_status(const simulation& simulation,
                                                                        const player& owner,
                                                                        exotic_type_index type) const
    {
        if (!has_player_exotic_build_entry(simulation, owner, type))
        {
            return simulation_query_status_type::exotic_type_is_not_buildable_ever;
        }
        if (!has_player_exotic_factory_in_future(owner))
        {
            return simulation_query_status_type::exotic_factory_does_not_exist;
        }
        return get_consume_player_assets_status(owner, get_player_exotic_build_price(simulation, owner, type));
    }

    simulation_query_status player_exotics::build_exotic(simulation& simulation, player& owner, exotic_type_index type,
                                                         bool will_use_market)
    {
        // The markets come with the player economy: a purchase is paid from
        // the balance alone.
        static_cast<void>(will_use_market);
        const simulation_query_status status = get_can_build_exotic_status(simulation, owner, type);
        if (!status.is_ok() || !next_deliverable_id.has_value() ||
            next_deliverable_id.raw_value() == player_exotic_deliverable_id::invalid_value - 1)
        {
            return status;
        }
        const asset_values price = get_player_exotic_build_price(simulation, owner, type);
        consume_player_assets(owner, price);
        deliverables.push_back({next_deliverable_id, type, price, 0.f});
        next_deliverable_id = player_exotic_deliverable_id(next_deliverable_id.raw_value() + 1);
        simulation.get_event_listener().handle_player_exotics_changed(owner);
        return status;
    }

    can_cancel_exotic_deliverable_query player_exotics::make_can_cancel_exotic_deliverable_query(
        const simulation& simulation, exotic_type_index type) const
    {
        std::optional<u64> chosen;
        for (u64 i = 0; i < deliverables.size(); ++i)
        {
            if (deliverables[i].exotic_index == type &&
                (!chosen.has_value() ||
                 deliverables[i].percentage_progress < deliverables[*chosen].percentage_progress))
            {
                chosen = i;
            }
        }
        return make_player_exotic_cancel_query(simulation, deliverables, chosen);
    }

    can_cancel_exotic_deliverable_query player_exotics::make_can_cancel_exotic_deliverable_query_for_id(
        const simulation& simulation, player_exotic_deliverable_id id) const
    {
        std::optional<u64> found;
        for (u64 i = 0; i < deliverables.size() && id.has_value(); ++i)
        {
            if (deliverables[i].id == id)
            {
                found = i;
                break;
            }
        }
        return make_player_exotic_cancel_query(simulation, deliverables, found);
    }

    void player_exotics::update_deliverables(simulation& simulation, player& owner, f32 elapsed_seconds)
    {
        if (deliverables.empty())
        {
            return;
        }
        // Every factory has the same build time factor until the exotic
        // factory modifiers come, so the list order is the sorted order.
        std::vector<const unit*> factories;
        for (const unit* factory : owner.units.get_exotic_factories())
        {
            if (factory->get_exotic_factory() != nullptr && factory->get_exotic_factory()->is_functional() &&
                factory->get_operational_status(false) == 1)
            {
                factories.push_back(factory);
            }
        }
        u64 next_factory = 0;
        for (u64 i = 0; i < deliverables.size() && next_factory < factories.size();)
        {
            player_exotic_deliverable& deliverable = deliverables[i];
            const exotic_definition* const definition =
                find_player_exotic_build_definition(simulation, owner, deliverable.exotic_index);
            // An entry whose build definition went away (a changed mod) or
            // whose research is not met keeps its progress and no factory.
            if (definition == nullptr ||
                !owner.research.get_research_prerequisites_status(definition->factory_build_prerequisites).is_ok())
            {
                ++i;
                continue;
            }
            ++next_factory;
            const f32 build_time = definition->factory_build_time;
            const f32 step = owner.options.is_enabled(player_option::instant_build) || !(build_time > 0.f)
                                 ? 1.f
                                 : elapsed_seconds / build_time;
            deliverable.percentage_progress += std::max(step, 0.f);
            if (deliverable.percentage_progress < 1.f)
            {
                ++i;
                continue;
            }
            const exotic_type_index built = deliverable.exotic_index;
            deliverables.erase(deliverables.begin() + static_cast<std::ptrdiff_t>(i));
            simulation.get_event_listener().handle_player_exotics_changed(owner);
            exotic_counts counts;
            counts.push_back({built, 1});
            give_player_exotics(owner, counts);
            owner.statistics.add(player_statistic_type::exotics_built_from_factory, 1.f);
        }
    }

    void player_exotics::cancel_exotic_deliverable(simulation& simulation, player& owner,
                                                   const can_cancel_exotic_deliverable_query& query)
    {
        if (!query.get_status().is_ok() || !VELK_CHECK(*query.index < deliverables.size()))
        {
            return;
        }
        if (query.refund.has_value())
        {
            give_player_assets(owner, *query.refund);
        }
        deliverables.erase(deliverables.begin() + static_cast<std::ptrdiff_t>(*query.index));
        simulation.get_event_listener().handle_player_exotics_changed(owner);
    }

    bool player_exotics::move_exotic_deliverable(player_exotic_deliverable_id id, u64 to_index)
    {
        const auto found = std::find_if(deliverables.begin(), deliverables.end(),
                                        [id](const player_exotic_deliverable& each) { return each.id == id; });
        if (!id.has_value() || found == deliverables.end())
        {
            return false;
        }
        const player_exotic_deliverable moved = *found;
        deliverables.erase(found);
        const u64 index = std::min<u64>(to_index, deliverables.size());
        deliverables.insert(deliverables.begin() + static_cast<std::ptrdiff_t>(index), moved);
        return true;
    }

    void serialize(serializer& s, player_exotics& exotics)
    {
        serialize_raw_id(s, "next_deliverable_id", exotics.next_deliverable_id);
        serialize_vector(s, "deliverables", exotics.deliverables);
        if (!s.is_reading())
        {
            return;
        }
        std::set<u32> ids;
        for (const player_exotic_deliverable& each : exotics.deliverables)
        {
            if (!each.id.has_value() || !ids.insert(each.id.raw_value()).second)
            {
                s.get_reader().add_error("duplicate exotic deliverable id");
                exotics.deliverables.clear();
                return;
            }
            if (!exotics.next_deliverable_id.has_value() ||
                each.id.raw_value() >= exotics.next_deliverable_id.raw_value())
            {
                s.get_reader().add_error("exotic deliverable id not below next_deliverable_id");
                exotics.deliverables.clear();
                return;
            }
        }
    }

    u32 make_checksum(const player_exotics& exotics)
    {
        return exotics.next_deliverable_id.raw_value() +
               make_list_checksum(exotics.deliverables, [](const player_exotic_deliverable& each) {
                   return each.id.raw_value() + static_cast<u32>(each.exotic_index.raw_value()) +
                          make_checksum_asset_values(each.price) + fletcher32_of(each.percentage_progress);
               });
    }
} // namespace velk
