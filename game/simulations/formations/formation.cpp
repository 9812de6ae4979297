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
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/orders/unit_orders.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_queries.h"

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

    namespace formation_update_detail
    {
        bool is_linear_mover(const unit& member)
        {
            const unit_physics_definition* physics = member.get_definition()->physics.get();
            return physics != nullptr && physics->can_move_linear;
        }

        // The segment the member's plan is carrying out, when it moves with
        // this formation.
        const unit_move_segment* find_synchronized_segment(const unit& member, const formation& owner)
        {
            const unit_move_segments& segments = member.get_move().get_segments();
            if (segments.empty())
            {
                return nullptr;
            }
            const unit_move_segment& current = segments.first_segment();
            if (!current.synchronized_formation_id.has_value() ||
                current.synchronized_formation_id.raw_value() != owner.get_id().raw_value())
            {
                return nullptr;
            }
            return &current;
        }
    } // namespace formation_update_detail

    void formation::update(simulation& simulation)
    {
        using formation_update_detail::find_synchronized_segment;
        using formation_update_detail::is_linear_mover;
        // A member moved to another formation stays listed until the commit;
        // its new formation's update owns it now.
        const auto is_member = [this](unit& member) { return member.get_formation_member().get_formation() == this; };

        // The common speed: the slowest of the members' top speeds.
        f32 formation_speed = std::numeric_limits<f32>::max();
        for (unit* member : _units)
        {
            if (!is_member(*member) || !is_linear_mover(*member) || !VELK_CHECK(member->has_physics_data()))
            {
                continue;
            }
            const f32 own = std::max(member->get_physics_data().move_limits.max_linear_speed,
                                     member->get_definition()->physics->max_linear_speed);
            formation_speed = std::min(formation_speed, own);
        }
        // Only members flying a go-to with the formation in their own well
        // keep to it.
        for (unit* member : _units)
        {
            if (!is_member(*member) || !is_linear_mover(*member) || !member->has_physics_data())
            {
                continue;
            }
            const unit_move_segment* segment = find_synchronized_segment(*member, *this);
            const bool keeps_pace = segment != nullptr && segment->type == unit_move_segment_type::go_to_target &&
                                    segment->destination.has_value() &&
                                    segment->destination.get_gravity_well() == member->get_current_gravity_well();
            unit_physics_data& physics = member->get_physics_data();
            if (keeps_pace)
            {
                physics.formation_speed = formation_speed;
            }
            else
            {
                physics.formation_speed.reset();
            }
            physics.recompute_move_limits(simulation, *member->get_definition()->physics);
        }

        if (!VELK_CHECK(_leader != nullptr))
        {
            return;
        }
        // The leader's current order may turn the formation; the offsets
        // are rebuilt only when the direction is set anew.
        if (const unit_order* order = _leader->get_orders().get_current_order();
            order != nullptr && order->update_recovery_position_when_stopped)
        {
            if (const std::optional<float3> direction = get_formation_direction(*order))
            {
                _direction = *direction;
            }
        }

        update_jump_readiness();

        _is_formation_leader_at_jump_position = false;
        if (const unit_move_segment* segment = find_synchronized_segment(*_leader, *this))
        {
            _is_formation_leader_at_jump_position =
                segment->owns_physics_goal(*_leader) &&
                segment->exit_gravity_well_status >= unit_move_segment_exit_gravity_well_status::rotate_to_charge;
        }
    }

    void formation::update_jump_readiness()
    {
        using formation_update_detail::find_synchronized_segment;
        VELK_ASSERT(_leader != nullptr);
        if (_leader->get_definition()->rally_point != nullptr)
        {
            _is_ready_to_jump = true;
            return;
        }
        const unit* const well = _leader->is_gravity_well() ? _leader : _leader->get_current_gravity_well();
        std::vector<formation_member_key> waiting;
        u32 total = 0;
        u32 ready = 0;
        for (unit* member : _units)
        {
            if (member->get_formation_member().get_formation() != this ||
                !member->get_move().is_jump_with_formation_enabled || member->get_current_gravity_well() != well)
            {
                continue;
            }
            waiting.push_back({member, member->get_move().angle_dist_to_charge});
            const unit_move_segment* segment = find_synchronized_segment(*member, *this);
            if (segment == nullptr)
            {
                continue;
            }
            const u32 supply = get_unit_definition_supply_cost(*member->get_definition());
            total += supply;
            const unit_physics_data* physics = member->get_physics_data_handle().try_get_ptr();
            if (physics != nullptr && segment->id.has_value() && physics->goal.move_segment_id == segment->id &&
                segment->exit_gravity_well_status ==
                    unit_move_segment_exit_gravity_well_status::wait_for_formation_ready_to_jump)
            {
                ready += supply;
            }
        }
        _is_ready_to_jump = total == ready;
        rank_formation_jump_candidates(waiting);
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
