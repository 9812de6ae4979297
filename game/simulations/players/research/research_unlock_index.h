#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/planets/planet_track_type.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk
{
    class player_definition;

    // What completing one research subject unlocks for a faction: the
    // reverse of the prerequisites that the faction's units, planet types,
    // home planet levels and switches name. Derived from the definitions
    // alone, so it is worked out when asked and never saved.
    struct research_subject_unlocks
    {
        bool is_player_max_supply_prerequisite = false;
        // Unit definition ids, each once.
        std::vector<std::string> unlocked_units;
        std::vector<std::string> self_build_time_gravity_well_scalar_units;
        // One entry per naming.
        std::vector<u64> colonizable_planet_type_indices;
        // Per planet type index, the (track, level) pairs in naming order.
        std::vector<std::pair<u64, std::vector<std::pair<planet_track_type, u64>>>> unlocked_planet_tracks;
        // The highest home planet level naming the subject.
        std::optional<u64> unlocked_home_planet_level;
        // 0 wormhole travel, 1 hyperspace between stars; one per naming.
        std::vector<u32> unlocked_features;

        friend bool operator==(const research_subject_unlocks&, const research_subject_unlocks&) = default;
    };

    // One record per subject of the faction's research list, in list order:
    // the max supply levels, the buildable units, strikecraft, structures
    // and ability-created units (each walked once) with their build and
    // self-build prerequisites, the planet types' colonization and track
    // levels (surveying aside) for each of the uniforms' planet_type_count
    // types, the home planet levels, then the wormhole and hyperspace
    // switches. Every named subject the faction does not list is alerted
    // ("Player has an unknown research prerequisite.\n\nplayer = {}\n
    // prerequisite = {}") once per naming. Empty without research.
    std::vector<research_subject_unlocks> build_research_unlock_index(const player_definition& definition,
                                                                      const std::string& player_text,
                                                                      u64 planet_type_count);
} // namespace velk
