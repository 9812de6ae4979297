#include "game/simulations/players/research/research_unlock_index.h"

#include "engine/utility/assert.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/units/player_supply_definitions.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/research/research_subject_definition.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        // The index of every named subject the faction lists, in naming
        // order; the others are alerted.
        struct research_unlock_walker
        {
            const player_research_definition& research;
            const std::string& player_text;
            std::vector<research_subject_unlocks>& unlocks;

            template <typename Add> void each_named(const research_prerequisites& prerequisites, Add&& add) const
            {
                for (const std::vector<std::string>& set : prerequisites.sets)
                {
                    for (const std::string& name : set)
                    {
                        const auto found =
                            std::find_if(research.research_subjects.begin(), research.research_subjects.end(),
                                         [&name](const resource_ptr<research_subject_definition>& each) {
                                             return each.get_id().get_text() == name;
                                         });
                        if (found == research.research_subjects.end())
                        {
                            VELK_ALERT("Player has an unknown research prerequisite.\n\nplayer = {}\nprerequisite = {}",
                                       player_text, name);
                            continue;
                        }
                        add(unlocks[static_cast<std::size_t>(found - research.research_subjects.begin())]);
                    }
                }
            }
        };

        void add_research_unlock_once(std::vector<std::string>& list, const std::string& id)
        {
            if (std::find(list.begin(), list.end(), id) == list.end())
            {
                list.push_back(id);
            }
        }
    } // namespace

    std::vector<research_subject_unlocks> build_research_unlock_index(const player_definition& definition,
                                                                      const std::string& player_text,
                                                                      u64 planet_type_count)
    {
        std::vector<research_subject_unlocks> unlocks;
        if (!definition.research.has_value())
        {
            return unlocks;
        }
        unlocks.resize(definition.research->research_subjects.size());
        const research_unlock_walker walker{*definition.research, player_text, unlocks};

        if (definition.max_supply.has_value())
        {
            for (const player_max_supply_level_definition& level : definition.max_supply->levels)
            {
                walker.each_named(level.prerequisites, [](research_subject_unlocks& each) {
                    each.is_player_max_supply_prerequisite = true;
                });
            }
        }

        std::vector<const unit_definition*> units;
        for (const std::vector<resource_ptr<unit_definition>>* list :
             {&definition.buildable_units, &definition.buildable_strikecraft, &definition.structures,
              &definition.ability_created_units})
        {
            for (const resource_ptr<unit_definition>& reference : *list)
            {
                const unit_definition* unit = reference.get();
                if (unit != nullptr && std::find(units.begin(), units.end(), unit) == units.end())
                {
                    units.push_back(unit);
                }
            }
        }
        for (const unit_definition* unit : units)
        {
            if (unit->build == nullptr)
            {
                continue;
            }
            const std::string& id = unit->get_id().get_text();
            walker.each_named(unit->build->prerequisites, [&id](research_subject_unlocks& each) {
                add_research_unlock_once(each.unlocked_units, id);
            });
            if (unit->build->self_build_time_gravity_well_scalars.has_value())
            {
                for (const auto& relationship : *unit->build->self_build_time_gravity_well_scalars)
                {
                    for (const self_build_time_gravity_well_scalar& scalar : relationship)
                    {
                        walker.each_named(scalar.prerequisites, [&id](research_subject_unlocks& each) {
                            add_research_unlock_once(each.self_build_time_gravity_well_scalar_units, id);
                        });
                    }
                }
            }
        }

        for (u64 type = 0; type < planet_type_count; ++type)
        {
            const std::optional<u32> entry =
                type < definition.planet_type_indices.size() ? definition.planet_type_indices[type] : std::nullopt;
            if (!entry.has_value() || *entry >= definition.planet_types.size())
            {
                continue;
            }
            const player_planet_type_definition& planet_type = definition.planet_types[*entry];
            walker.each_named(planet_type.colonization_research_prerequisites, [type](research_subject_unlocks& each) {
                each.colonizable_planet_type_indices.push_back(type);
            });
            for (u32 track = 0; track < static_cast<u32>(planet_track_type::surveying); ++track)
            {
                const std::vector<planet_track_level_definition>& levels = planet_type.tracks.tracks[track];
                for (u64 level = 0; level < levels.size(); ++level)
                {
                    walker.each_named(
                        levels[level].prerequisites, [type, track, level](research_subject_unlocks& each) {
                            auto found =
                                std::find_if(each.unlocked_planet_tracks.begin(), each.unlocked_planet_tracks.end(),
                                             [type](const auto& entry) { return entry.first == type; });
                            if (found == each.unlocked_planet_tracks.end())
                            {
                                each.unlocked_planet_tracks.push_back({type, {}});
                                found = each.unlocked_planet_tracks.end() - 1;
                            }
                            found->second.emplace_back(static_cast<planet_track_type>(track), level);
                        });
                }
            }
        }

        const std::vector<player_home_planet_level_definition>& home_levels = definition.home_planet.levels;
        for (u64 level = 0; level < home_levels.size(); ++level)
        {
            walker.each_named(home_levels[level].prerequisites,
                              [level](research_subject_unlocks& each) { each.unlocked_home_planet_level = level; });
        }

        for (const auto& [feature, prerequisites] :
             {std::pair<u32, const std::optional<research_prerequisites>*>{0, &definition.wormhole_research},
              std::pair<u32, const std::optional<research_prerequisites>*>{
                  1, &definition.hyperspace_between_stars_research}})
        {
            if (prerequisites->has_value())
            {
                walker.each_named(**prerequisites, [feature](research_subject_unlocks& each) {
                    each.unlocked_features.push_back(feature);
                });
            }
        }
        return unlocks;
    }
} // namespace velk
