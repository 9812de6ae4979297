#include "game/simulations/units/phase_lanes/phase_lane_unit_group.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_queries.h"

#include <algorithm>
#include <utility>

namespace velk
{
    phase_lane_unit_group::~phase_lane_unit_group()
    {
        VELK_ASSERT(_units.empty());
        VELK_ASSERT(_dominant_unit == nullptr);
    }

    phase_lane_unit_group::phase_lane_unit_group(phase_lane_unit_group&& other) noexcept
        : _units(std::exchange(other._units, {})), _dominant_unit(std::exchange(other._dominant_unit, nullptr))
    {
    }

    phase_lane_unit_group& phase_lane_unit_group::operator=(phase_lane_unit_group&& other) noexcept
    {
        _units = std::exchange(other._units, {});
        _dominant_unit = std::exchange(other._dominant_unit, nullptr);
        return *this;
    }

    void phase_lane_unit_group::add_unit(unit& added)
    {
        _units.push_back(&added);
        if (_dominant_unit == nullptr || get_selection_priority(added) > get_selection_priority(*_dominant_unit))
        {
            _dominant_unit = &added;
        }
    }

    bool phase_lane_unit_group::remove_unit(unit& removed)
    {
        const auto iter = std::find(_units.begin(), _units.end(), &removed);
        if (iter == _units.end())
        {
            return false;
        }
        _units.erase(iter);
        if (_dominant_unit == &removed)
        {
            _dominant_unit = nullptr;
            for (unit* each : _units)
            {
                if (_dominant_unit == nullptr ||
                    get_selection_priority(*each) > get_selection_priority(*_dominant_unit))
                {
                    _dominant_unit = each;
                }
            }
        }
        return true;
    }

    void serialize(serializer& s, phase_lane_unit_group& group)
    {
        serialize_entity_ptr_vector(s, "units", group._units);
        serialize_entity_ptr(s, "dominant_unit", group._dominant_unit);
    }

    u32 make_checksum(const phase_lane_unit_group& group)
    {
        return checksum_entity_ids(group._units);
    }
} // namespace velk
