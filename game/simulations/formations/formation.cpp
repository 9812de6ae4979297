#include "game/simulations/formations/formation.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/formations/formation_offset_builder.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_sort_orders.h"
#include "game/simulations/units/formations/unit_formation_definition.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/unit.h"

#include <algorithm>
#include <limits>

namespace velk
{
    formation::~formation()
    {
        VELK_ASSERT(_leader == nullptr);
        VELK_ASSERT(_units.empty());
    }

    void formation::serialize(serializer& s)
    {
        serialize_entity_ptr(s, "leader", _leader);
        serialize_entity_ptr_vector(s, "units", _units);
        detail::serialize_optional_using(s, "direction", _direction, &serialize_float3);
        velk::serialize(s, "is_ready_to_jump", _is_ready_to_jump);
        velk::serialize(s, "is_formation_leader_at_jump_position", _is_formation_leader_at_jump_position);
        velk::serialize(s, "depth", _depth);
    }

    void formation::make_checksum(u32& checksum, checksum_trace*) const
    {
        checksum += checksum_entity_id(_leader);
        checksum += checksum_entity_ids(_units);
        if (_direction.has_value())
        {
            checksum += fletcher32_of(*_direction);
        }
        checksum += checksum_bool(_is_ready_to_jump);
        checksum += checksum_bool(_is_formation_leader_at_jump_position);
        checksum += fletcher32_of(_depth);
    }

    bool formation::can_add_unit_to_formation(const unit& candidate)
    {
        return candidate.get_definition()->formation != nullptr;
    }

    void formation::add_unit(unit& joined)
    {
        VELK_ASSERT(can_add_unit_to_formation(joined));
        VELK_ASSERT(joined.get_simulation() == nullptr || !joined.get_simulation()->has_tick_thread() ||
                    joined.get_simulation()->is_in_execute_tick_thread());
        if (!VELK_CHECK(joined.get_formation_member().get_formation() == nullptr))
        {
            return;
        }
        joined.get_formation_member().set_formation(this);
        _units.push_back(&joined);
    }

    void formation::set_direction(formation_type type, const float3& direction, f32 spacing_scalar)
    {
        _direction = direction;
        if (!_units.empty() && _leader != nullptr)
        {
            formation_offset_builder::build(*this, *get_definition(), direction, _units, _leader, type, spacing_scalar,
                                            false);
        }
        if (_units.empty())
        {
            _depth = 0.f;
            return;
        }
        f32 smallest = std::numeric_limits<f32>::max();
        f32 largest = std::numeric_limits<f32>::lowest();
        for (unit* member : _units)
        {
            const f32 forward = member->get_formation_member().offset.z;
            smallest = std::min(smallest, forward);
            largest = std::max(largest, forward);
        }
        _depth = largest - smallest;
    }

    namespace
    {
        f32 formation_total_health(const unit& member)
        {
            const unit_health& health = member.get_health();
            return health.max_non_crippled_hull_points + health.max_crippled_hull_points + health.max_armor_points +
                   health.max_shield_points;
        }
    } // namespace

    bool formation::is_better_leader(const unit& a, const unit& b)
    {
        const unit_definition& a_definition = *a.get_definition();
        const unit_definition& b_definition = *b.get_definition();
        const i32 a_priority = a_definition.formation != nullptr ? a_definition.formation->leader_priority : 0;
        const i32 b_priority = b_definition.formation != nullptr ? b_definition.formation->leader_priority : 0;
        if (a_priority != b_priority)
        {
            return a_priority > b_priority;
        }
        if (a.get_levels() != nullptr && b.get_levels() != nullptr &&
            a.get_levels()->experience != b.get_levels()->experience)
        {
            return a.get_levels()->experience > b.get_levels()->experience;
        }
        if (a_definition.health != nullptr && b_definition.health != nullptr)
        {
            const f32 a_health = formation_total_health(a);
            const f32 b_health = formation_total_health(b);
            if (a_health != b_health)
            {
                return a_health > b_health;
            }
        }
        return a.get_id() < b.get_id();
    }

    unit* formation::find_best_leader() const
    {
        unit* best = nullptr;
        for (unit* member : _units)
        {
            if (best == nullptr || is_better_leader(*member, *best))
            {
                best = member;
            }
        }
        return best;
    }

    void formation::update(simulation&)
    {
        // The formation speed, the members' synchronized segments and the
        // order's direction come with the unit moves; a leader without a
        // formation member waiting is ready.
        if (!VELK_CHECK(_leader != nullptr))
        {
            return;
        }
        if (_leader->get_definition()->rally_point != nullptr)
        {
            _is_ready_to_jump = true;
            return;
        }
        std::vector<formation_member_key> waiting;
        _is_ready_to_jump = true;
        rank_formation_jump_candidates(waiting);
        _is_formation_leader_at_jump_position = false;
    }

    void formation::purge_departed_units()
    {
        std::erase_if(_units, [this](unit* member) {
            unit_formation_member& record = member->get_formation_member();
            if (record.get_formation() == this)
            {
                return false;
            }
            if (record.get_formation() == nullptr)
            {
                record.set_thread_safe_formation_id(entity_id());
            }
            if (_leader == member)
            {
                _leader = nullptr;
            }
            return true;
        });
    }

    void formation::forget_units()
    {
        _leader = nullptr;
        _units.clear();
    }

    void rank_formation_jump_candidates(std::vector<formation_member_key>& candidates)
    {
        sort_formation_members(candidates);
        for (u64 i = 0; i < candidates.size(); ++i)
        {
            candidates[i].member->get_formation_member().ready_to_jump_rank = i;
        }
        candidates.clear();
    }
} // namespace velk
