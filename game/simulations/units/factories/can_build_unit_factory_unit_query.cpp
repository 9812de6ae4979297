#include "game/simulations/units/factories/can_build_unit_factory_unit_query.h"

#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    simulation_query_status check_unit_requirements(const can_build_unit_requirements_query& query, bool)
    {
        return query.get_status();
    }

    simulation_query_status can_build_unit_factory_unit_query::check_factory() const
    {
        using type = simulation_query_status_type;
        if (factory_unit == nullptr)
        {
            return type::unit_factory_does_not_exist;
        }
        if (const structure_data* structure = factory_unit->get_structure_data();
            structure != nullptr && !structure->is_pseudo_structure())
        {
            return type::unit_factory_is_structure;
        }
        if (asking_player != nullptr && factory_unit->get_owner_player() == asking_player)
        {
            if (!supports_build_kind)
            {
                return type::unit_factory_does_not_support_build_kind;
            }
            return is_factory_functional ? type::ok : type::unit_factory_is_not_functional;
        }
        return type::unit_is_not_owned_by_player;
    }

    simulation_query_status can_build_unit_factory_unit_query::get_status(bool report_purchase_details) const
    {
        const simulation_query_status factory = check_factory();
        if (!factory.is_ok())
        {
            return factory;
        }
        if (unit_requirements.get_status().is_ok())
        {
            return simulation_query_status_type::ok;
        }
        return check_unit_requirements(unit_requirements, report_purchase_details);
    }
} // namespace velk
