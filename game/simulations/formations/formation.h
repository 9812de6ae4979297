#pragma once

#include "engine/math/float3.h"
#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/formations/formation_definition.h"
#include "game/simulations/formations/formation_type.h"

#include <optional>
#include <vector>

namespace velk
{
    class simulation;
    class unit;

    // Units that fly together in a formation behind a leader: the members in
    // the order they joined, the leader, the direction their offsets were
    // built for, the offsets' depth and the jump flags.
    class formation final : public definition_entity<formation_definition>
    {
      public:
        using definition_entity::definition_entity;
        // Release empties the formation first.
        ~formation() override;

        // "leader", "units", "direction" (optional), "is_ready_to_jump",
        // "is_formation_leader_at_jump_position", "depth".
        void serialize(serializer& s) override;
        // The leader's id, the position-weighted member ids, F(direction)
        // when set, the two flags and F(depth).
        void make_checksum(u32& checksum, checksum_trace* trace) const override;

        // A unit whose definition has a formation record and that is in no
        // formation joins at the back. Tick thread.
        void add_unit(unit& joined);
        static bool can_add_unit_to_formation(const unit& candidate);

        // Stores the direction, rebuilds every member's offset and the depth.
        void set_direction(formation_type type, const float3& direction, f32 spacing_scalar);

        // Whether a ranks before b as leader: higher leader priority, then
        // more experience (both with levels), then more total health (both
        // with health), then the lower id.
        static bool is_better_leader(const unit& a, const unit& b);
        // The member that ranks first; none without members.
        unit* find_best_leader() const;

        // The per-bucket update: members flying a go-to with the formation
        // in their own well keep to the slowest member's top speed (the
        // others go at their own), then the jump readiness (supply-weighted:
        // every member waiting to jump with the formation in the leader's
        // well has reached the wait; a rally point leader is always ready),
        // the jump ranks and whether the leader reached its jump position.
        // Members whose record names another formation are left to it.
        void update(simulation& simulation);

        // Drops the members whose record names another formation or none (the
        // commit of the registry); a dropped leader leaves the leader empty.
        void purge_departed_units();

        unit* get_leader() const { return _leader; }
        void set_leader(unit* leader) { _leader = leader; }
        const std::vector<unit*>& get_units() const { return _units; }
        const std::optional<float3>& get_direction() const { return _direction; }
        bool is_ready_to_jump() const { return _is_ready_to_jump; }
        bool is_formation_leader_at_jump_position() const { return _is_formation_leader_at_jump_position; }
        f32 get_depth() const { return _depth; }

        // Lets go of leader and members without telling them, for a
        // formation destroyed after a refused read or at teardown.
        void forget_units();

      private:
        void update_jump_readiness();

        unit* _leader = nullptr;
        std::vector<unit*> _units;
        std::optional<float3> _direction;
        bool _is_ready_to_jump = false;
        bool _is_formation_leader_at_jump_position = false;
        f32 _depth = 0.f;
    };

    struct formation_member_key;

    // Gives each member waiting to jump its ready_to_jump_rank: its place
    // when sorted by angle, then by unit id (equal angles are common, and
    // the rank is saved); the list is emptied.
    void rank_formation_jump_candidates(std::vector<formation_member_key>& candidates);
} // namespace velk
