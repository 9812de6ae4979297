#include "game/simulations/players/building/player_buildable_units.h"

#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/planets/planet_modifier_type.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/factories/unit_factory_definition.h"
#include "game/simulations/units/providers/unit_culture_provider_definition.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/structures/structure_planet_modifier_definition.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    namespace
    {
        // The first of two special structures stays; the second is alerted.
        void keep_first_special_structure(const unit_definition*& chosen, const unit_definition& candidate,
                                          const player& owner, std::string_view what)
        {
            if (chosen == nullptr)
            {
                chosen = &candidate;
                return;
            }
            VELK_ALERT("Multiple {} found for '{}'. {} and {}", what, owner.to_string(), chosen->get_id().get_text(),
                       candidate.get_id().get_text());
        }

        bool is_same_build_kind(const unit_build_kind& a, const unit_build_kind& b)
        {
            if (a.has_uniforms_index() && b.has_uniforms_index())
            {
                return a.get_uniforms_index() == b.get_uniforms_index();
            }
            return a.get_name() == b.get_name();
        }

        u32 buildable_id_checksum(const unit_definition* definition)
        {
            if (definition == nullptr)
            {
                return 0;
            }
            return make_list_checksum(definition->get_id().get_text(),
                                      [](char c) { return static_cast<u32>(static_cast<u8>(c)); });
        }

        u32 buildable_list_checksum(const std::vector<const unit_definition*>& definitions)
        {
            return make_list_checksum(definitions, &buildable_id_checksum);
        }
    } // namespace

    void player_buildable_units::setup()
    {
        const player_definition& definition = *_this_player->get_definition();
        for (const resource_ptr<unit_definition>& reference : definition.buildable_units)
        {
            const unit_definition* buildable = reference.get();
            if (buildable->build == nullptr)
            {
                continue;
            }
            const std::optional<u64> kind_index = buildable->build->build_kind.get_uniforms_index();
            if (!kind_index.has_value() || *kind_index >= player_buildable_build_kind_count)
            {
                continue;
            }
            build_kind_datas[static_cast<std::size_t>(*kind_index)].buildable_units.push_back(buildable);
            if (!buildable->ship_roles.roles.empty())
            {
                const auto role = static_cast<std::size_t>(buildable->ship_roles.roles[0]);
                if (role < player_buildable_ship_role_count)
                {
                    ships_with_primary_role[role].push_back(buildable);
                }
            }
            if (buildable->target_filter_unit_type == target_filter_unit_type::titan)
            {
                titan = buildable;
            }
        }
        for (const resource_ptr<unit_definition>& reference : definition.structures)
        {
            const unit_definition* candidate = reference.get();
            const structure_definition* structure = candidate->structure.get();
            if (structure == nullptr)
            {
                continue;
            }
            const std::optional<structure_slot_type> slot =
                structure->slot_type.has_value() ? structure->slot_type : structure->virtual_slot_type;
            if (slot.has_value() && static_cast<std::size_t>(*slot) < structure_definitions.size())
            {
                structure_definitions[static_cast<std::size_t>(*slot)].push_back(candidate);
            }
            if (structure->slot_type.has_value())
            {
                if (candidate->unit_factory != nullptr)
                {
                    unit_factory_structure_definitions.push_back(candidate);
                }
                if (candidate->culture_provider != nullptr &&
                    candidate->culture_provider->has_ability_providing_culture_rate)
                {
                    culture_provider_structure = candidate;
                }
                const std::array<planet_modifier_type, 2> research_rates = {
                    planet_modifier_type::civilian_research_rate, planet_modifier_type::military_research_rate};
                for (std::size_t i = 0; i < research_rates.size(); ++i)
                {
                    for (const structure_planet_modifier_definition& modifier : structure->planet_modifiers)
                    {
                        if (modifier.modifier_type == research_rates[i])
                        {
                            research_rate_structures[i] = candidate;
                        }
                    }
                }
                if (candidate->trade_port != nullptr)
                {
                    keep_first_special_structure(trade_port_structure, *candidate, *_this_player,
                                                 "trade_port_structures");
                }
                if (candidate->is_phase_resonance_synchronizer)
                {
                    keep_first_special_structure(phase_resonance_syncronizer_structure, *candidate, *_this_player,
                                                 "phase_resonance_syncronizer_structures");
                }
                if (candidate->is_phase_lane_stabilizer)
                {
                    keep_first_special_structure(phase_lane_stabilizer_structure, *candidate, *_this_player,
                                                 "phase_lane_stabilizer_structure");
                }
            }
            if (candidate->target_filter_unit_type == target_filter_unit_type::starbase)
            {
                keep_first_special_structure(starbase, *candidate, *_this_player, "starbases");
            }
        }
    }

    const unit_definition* player_buildable_units::find_unit_factory_structure(const unit_build_kind& build_kind) const
    {
        for (const unit_definition* structure : unit_factory_structure_definitions)
        {
            for (const unit_build_kind& each : structure->unit_factory->build_kinds)
            {
                if (is_same_build_kind(each, build_kind))
                {
                    return structure;
                }
            }
        }
        return nullptr;
    }

    u32 player_buildable_units::make_checksum() const
    {
        u32 checksum = make_list_checksum(build_kind_datas, [](const build_kind_data& data) {
            return buildable_list_checksum(data.buildable_units) + fletcher32_of(data.free_unit_count);
        });
        checksum += make_list_checksum(ships_with_primary_role, &buildable_list_checksum);
        checksum += make_list_checksum(structure_definitions, &buildable_list_checksum);
        checksum += buildable_list_checksum(unit_factory_structure_definitions);
        checksum += buildable_id_checksum(starbase) + buildable_id_checksum(research_rate_structures[0]) +
                    2 * buildable_id_checksum(research_rate_structures[1]) +
                    buildable_id_checksum(trade_port_structure) + buildable_id_checksum(culture_provider_structure) +
                    buildable_id_checksum(phase_resonance_syncronizer_structure) +
                    buildable_id_checksum(phase_lane_stabilizer_structure) + buildable_id_checksum(titan);
        return checksum;
    }
} // namespace velk
