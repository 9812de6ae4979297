#pragma once

#include "game/simulations/unit_constraints/unit_constraint.h"

namespace velk
{
    // The base of the kinds that carry no parameters: nothing to assign,
    // write or check, a checksum of 0 and no children. They share this
    // destructor.
    class fieldless_unit_constraint_atomic : public unit_constraint_atomic
    {
      public:
        ~fieldless_unit_constraint_atomic() override;
    };

    // Whether the target's definition has a hyperspace part. Stateless.
    class can_ever_hyperspace_unit_constraint_atomic final : public fieldless_unit_constraint_atomic
    {
      public:
        bool evaluate(simulation& simulation, const player* targeting_player, const unit* source, const unit& target,
                      const unit_constraint_context* context, const unit_constraint_params* params) const override;
    };

    // Whether the target's definition has a physics part that can move
    // linearly. Stateless.
    class can_ever_move_unit_constraint_atomic final : public fieldless_unit_constraint_atomic
    {
      public:
        bool evaluate(simulation& simulation, const player* targeting_player, const unit* source, const unit& target,
                      const unit_constraint_context* context, const unit_constraint_params* params) const override;
    };
} // namespace velk
