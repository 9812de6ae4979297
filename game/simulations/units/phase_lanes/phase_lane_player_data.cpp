#include "game/simulations/units/phase_lanes/phase_lane_player_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/unit.h"

#include <algorithm>
#include <tuple>

namespace velk
{
    namespace
    {
        bool phase_lane_player_swap_remove(std::vector<unit*>& dst, unit* value)
        {
            const auto iter = std::find(dst.begin(), dst.end(), value);
            if (iter == dst.end())
            {
                return false;
            }
            *iter = dst.back();
            dst.pop_back();
            return true;
        }
    } // namespace

    phase_lane_player_data::~phase_lane_player_data()
    {
        VELK_ASSERT(_alive_owned_full_detection_provided_units.empty());
        VELK_ASSERT(_alive_owned_self_detection_provided_units.empty());
        VELK_ASSERT(_provide_detection_ref_count == 0);
    }

    void phase_lane_player_data::swap_state(phase_lane_player_data& other) noexcept
    {
        const auto fields = [](phase_lane_player_data& data) {
            return std::tie(data._player, data.is_existence_known, data.best_detection_provided_by_this_player,
                            data.best_detection_provided_by_allied_players, data.detection_revision,
                            data._alive_owned_full_detection_provided_units,
                            data._alive_owned_self_detection_provided_units, data._provide_detection_ref_count);
        };
        auto mine = fields(*this);
        auto theirs = fields(other);
        mine.swap(theirs);
    }

    bool phase_lane_player_data::is_fully_detected() const
    {
        return std::max(best_detection_provided_by_this_player, best_detection_provided_by_allied_players) == 2;
    }

    void phase_lane_player_data::add_unit(unit& added)
    {
        // Trade ships give full detection only with their owner's research,
        // which comes with the player's detection.
        std::vector<unit*>& list = added.get_trade_ship_data() == nullptr ? _alive_owned_full_detection_provided_units
                                                                          : _alive_owned_self_detection_provided_units;
        VELK_ASSERT(std::find(std::begin(list), std::end(list), &added) == std::end(list));
        list.push_back(&added);
        ++detection_revision;
    }

    void phase_lane_player_data::remove_unit(unit& removed)
    {
        if (phase_lane_player_swap_remove(_alive_owned_full_detection_provided_units, &removed) ||
            phase_lane_player_swap_remove(_alive_owned_self_detection_provided_units, &removed) || is_fully_detected())
        {
            ++detection_revision;
        }
    }

    void serialize(serializer& s, phase_lane_player_data& data)
    {
        serialize_entity_ptr(s, "player", data._player);
        serialize(s, "is_existence_known", data.is_existence_known);
        begin_object(s, "detection_state");
        serialize(s, "best_detection_provided_by_this_player", data.best_detection_provided_by_this_player);
        serialize(s, "best_detection_provided_by_allied_players", data.best_detection_provided_by_allied_players);
        end_object(s);
        serialize_entity_ptr_vector(s, "alive_owned_full_detection_provided_units",
                                    data._alive_owned_full_detection_provided_units);
        serialize_entity_ptr_vector(s, "alive_owned_self_detection_provided_units",
                                    data._alive_owned_self_detection_provided_units);
        serialize(s, "provide_detection_ref_count", data._provide_detection_ref_count);
    }

    u32 make_checksum(const phase_lane_player_data& data)
    {
        return checksum_entity_id(data._player) + checksum_bool(data.is_existence_known) +
               data.best_detection_provided_by_this_player + data.best_detection_provided_by_allied_players +
               checksum_entity_ids(data._alive_owned_full_detection_provided_units) +
               checksum_entity_ids(data._alive_owned_self_detection_provided_units) +
               fletcher32_of(data._provide_detection_ref_count);
    }
} // namespace velk
