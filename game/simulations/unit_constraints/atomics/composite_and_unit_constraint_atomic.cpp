#include "game/simulations/unit_constraints/atomics/composite_and_unit_constraint_atomic.h"

#include "engine/utility/assert.h"
#include "game/uniforms/validation_error_sink.h"

namespace velk
{
    void composite_and_unit_constraint_atomic::assign(const unit_constraint_atomic& other)
    {
        const auto& source = static_cast<const composite_and_unit_constraint_atomic&>(other);
        _constraints.clear();
        for (const unit_constraint& child : source._constraints)
        {
            _constraints.push_back(child);
        }
    }

    bool composite_and_unit_constraint_atomic::evaluate(simulation& simulation, const player* targeting_player,
                                                        const unit* source, const unit& target,
                                                        const unit_constraint_context* context,
                                                        const unit_constraint_params* params) const
    {
        for (const unit_constraint& child : _constraints)
        {
            // Each child gets a context of its own, so that no child sees
            // what another changed.
            unit_constraint_context child_context = context != nullptr ? *context : unit_constraint_context{};
            if (!child.evaluate(simulation, targeting_player, source, target, &child_context, params))
            {
                return false;
            }
        }
        return true;
    }

    const unit_constraint* composite_and_unit_constraint_atomic::get_child(u64 index) const
    {
        return &_constraints[static_cast<decltype(_constraints)::size_type>(index)];
    }

    u32 composite_and_unit_constraint_atomic::make_checksum() const
    {
        u32 sum = 0;
        u32 position = 1;
        for (const unit_constraint& child : _constraints)
        {
            const u32 value = child.make_checksum();
            sum += (value != 0 ? value : 1u) * position;
            ++position;
        }
        return sum;
    }

    void composite_and_unit_constraint_atomic::validate(validation_error_sink& sink) const
    {
        if (_constraints.size() < 2)
        {
            sink.add_error("composite_and constraint is not valid with fewer than 2 internal constraints");
        }
        for (const unit_constraint& child : _constraints)
        {
            child.validate(sink);
        }
    }

    bool composite_and_unit_constraint_atomic::is_stateful() const
    {
        for (const unit_constraint& child : _constraints)
        {
            if (child.is_stateful())
            {
                return true;
            }
        }
        return false;
    }

    void composite_and_unit_constraint_atomic::add_constraint(unit_constraint constraint)
    {
        _constraints.push_back(std::move(constraint));
    }
} // namespace velk
