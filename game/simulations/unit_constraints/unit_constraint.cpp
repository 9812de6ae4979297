#include "game/simulations/unit_constraints/unit_constraint.h"

#include "engine/utility/assert.h"
#include "game/simulations/unit_constraints/atomics/composite_and_unit_constraint_atomic.h"
#include "game/simulations/unit_constraints/atomics/fieldless_unit_constraint_atomic.h"

namespace velk
{
    unit_constraint_atomic::~unit_constraint_atomic() = default;

    const unit_constraint* unit_constraint_atomic::get_child(u64) const
    {
        VELK_ASSERT(false);
        return nullptr;
    }

    bool unit_constraint_atomic::is_stateful() const
    {
        VELK_ASSERT(false);
        return false;
    }

    std::unique_ptr<unit_constraint_atomic> unit_constraint_atomic::create(unit_constraint_type type)
    {
        switch (type)
        {
        case unit_constraint_type::can_ever_hyperspace:
            return std::make_unique<can_ever_hyperspace_unit_constraint_atomic>();
        case unit_constraint_type::can_ever_move:
            return std::make_unique<can_ever_move_unit_constraint_atomic>();
        case unit_constraint_type::composite_and:
            return std::make_unique<composite_and_unit_constraint_atomic>();
        case unit_constraint_type::count:
            VELK_ASSERT(false);
            return nullptr;
        default:
            // The other kinds come with the unit constraints.
            return nullptr;
        }
    }

    unit_constraint::unit_constraint(unit_constraint_type type)
        : constraint_type(type), _atomic(unit_constraint_atomic::create(type))
    {
    }

    unit_constraint::unit_constraint(const unit_constraint& other)
    {
        *this = other;
    }

    unit_constraint& unit_constraint::operator=(const unit_constraint& other)
    {
        if (this == &other)
        {
            return *this;
        }
        constraint_type = other.constraint_type;
        _atomic = unit_constraint_atomic::create(constraint_type);
        if (_atomic != nullptr && other._atomic != nullptr)
        {
            _atomic->assign(*other._atomic);
        }
        VELK_ASSERT(make_checksum() == other.make_checksum());
        return *this;
    }

    unit_constraint::~unit_constraint() = default;

    bool unit_constraint::evaluate(simulation& simulation, const player* targeting_player, const unit* source,
                                   const unit& target, const unit_constraint_context* context,
                                   const unit_constraint_params* params) const
    {
        if (!VELK_CHECK(_atomic != nullptr))
        {
            return false;
        }
        return _atomic->evaluate(simulation, targeting_player, source, target, context, params);
    }

    u32 unit_constraint::make_checksum() const
    {
        if (!VELK_CHECK(_atomic != nullptr))
        {
            return static_cast<u32>(constraint_type);
        }
        return static_cast<u32>(constraint_type) + _atomic->make_checksum();
    }

    bool unit_constraint::is_stateful() const
    {
        switch (constraint_type)
        {
        case unit_constraint_type::has_definition:
        case unit_constraint_type::has_ability:
        case unit_constraint_type::has_weapon:
        case unit_constraint_type::has_experience:
        case unit_constraint_type::has_planet_type:
        case unit_constraint_type::has_ship_role:
        case unit_constraint_type::is_always_a_threat:
        case unit_constraint_type::is_carrier:
        case unit_constraint_type::is_asteroid:
        case unit_constraint_type::is_culture_provider:
        case unit_constraint_type::is_structure_with_slot_type:
        case unit_constraint_type::can_ever_hyperspace:
        case unit_constraint_type::can_ever_move:
        case unit_constraint_type::not_self:
            return false;
        case unit_constraint_type::is_unit_factory:
        case unit_constraint_type::composite_not:
        case unit_constraint_type::composite_and:
        case unit_constraint_type::composite_or:
            return VELK_CHECK(_atomic != nullptr) && _atomic->is_stateful();
        case unit_constraint_type::count:
            VELK_ASSERT(false);
            return false;
        default:
            return true;
        }
    }

    void unit_constraint::validate(validation_error_sink& sink) const
    {
        if (VELK_CHECK(_atomic != nullptr))
        {
            _atomic->validate(sink);
        }
    }
} // namespace velk
