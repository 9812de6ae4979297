#pragma once

#include "engine/collections/inplace_vector.h"
#include "game/simulations/unit_constraints/unit_constraint.h"

namespace velk
{
    // True when every child passes, the children tested in order up to the
    // first that fails; true without children. At most five children.
    class composite_and_unit_constraint_atomic final : public unit_constraint_atomic
    {
      public:
        static constexpr std::size_t max_constraint_count = 5;

        // Empties the list, then copies the other's children in order.
        void assign(const unit_constraint_atomic& other) override;
        bool evaluate(simulation& simulation, const player* targeting_player, const unit* source, const unit& target,
                      const unit_constraint_context* context, const unit_constraint_params* params) const override;
        u64 get_child_count() const override { return _constraints.size(); }
        // An index past the children asserts "is_index_valid(i)".
        const unit_constraint* get_child(u64 index) const override;
        // The sum over the children of (checksum, or 1 when 0) x position.
        u32 make_checksum() const override;
        // Fewer than two children is reported; then every child checks.
        void validate(validation_error_sink& sink) const override;
        // Whether any child is stateful.
        bool is_stateful() const override;

        // Appends a child; a sixth asserts "_size < Capacity".
        void add_constraint(unit_constraint constraint);

      private:
        inplace_vector<unit_constraint, max_constraint_count> _constraints;
    };
} // namespace velk
