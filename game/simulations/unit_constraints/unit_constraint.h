#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/unit_constraints/unit_constraint_type.h"

#include <memory>

namespace velk
{
    class player;
    class simulation;
    class unit;
    class unit_constraint;
    class validation_error_sink;

    // What the caller of a constraint passes on to every kind: the level a
    // has-level test compares with (255 for none).
    struct unit_constraint_params
    {
        u8 unit_level_for_has_unit_level_constraint = 255;
    };

    // Small and handed by pointer; a composite hands each child a fresh copy.
    struct unit_constraint_context
    {
        bool use_player_knowledge = false;
    };

    // One kind of test on a unit. The kinds that hold no parameters share
    // the defaults below; the composites hold other constraints.
    class unit_constraint_atomic
    {
      public:
        virtual ~unit_constraint_atomic();

        // Copies the parameters of another atomic of the same kind.
        virtual void assign(const unit_constraint_atomic&) {}
        // The targeting player and the source unit may be null.
        virtual bool evaluate(simulation& simulation, const player* targeting_player, const unit* source,
                              const unit& target, const unit_constraint_context* context,
                              const unit_constraint_params* params) const = 0;
        virtual u64 get_child_count() const { return 0; }
        // A kind without children has no child to give (asserted).
        virtual const unit_constraint* get_child(u64 index) const;
        virtual u32 make_checksum() const { return 0; }
        virtual void validate(validation_error_sink&) const {}
        // Asked only of the kinds whose answer depends on their parameters
        // or children; the others assert.
        virtual bool is_stateful() const;

        // A new atomic of the kind with its default parameters; none for the
        // count and for the kinds that are not built yet.
        static std::unique_ptr<unit_constraint_atomic> create(unit_constraint_type type);
    };

    // One data-defined test on a unit: its kind and the kind's atomic.
    class unit_constraint
    {
      public:
        unit_constraint() = default;
        explicit unit_constraint(unit_constraint_type type);
        // A copy takes the kind and a fresh atomic assigned from the other's;
        // both checksums must agree.
        unit_constraint(const unit_constraint& other);
        unit_constraint& operator=(const unit_constraint& other);
        unit_constraint(unit_constraint&&) noexcept = default;
        unit_constraint& operator=(unit_constraint&&) noexcept = default;
        virtual ~unit_constraint();

        bool evaluate(simulation& simulation, const player* targeting_player, const unit* source, const unit& target,
                      const unit_constraint_context* context, const unit_constraint_params* params) const;
        // The kind plus the atomic's checksum, wrapping.
        u32 make_checksum() const;
        // Whether the outcome follows the unit's changing state rather than
        // its definition or identity.
        bool is_stateful() const;
        void validate(validation_error_sink& sink) const;

        unit_constraint_atomic* get_atomic() const { return _atomic.get(); }

        unit_constraint_type constraint_type = unit_constraint_type::has_definition;

      private:
        std::unique_ptr<unit_constraint_atomic> _atomic;
    };
} // namespace velk
