#include "game/simulations/units/unit_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_enum.h"
#include "game/simulations/exotics/exotic_factory_definition.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/unit_items/unit_items_definition.h"
#include "game/simulations/units/ai/unit_ai_definition.h"
#include "game/simulations/units/antimatter/unit_antimatter_definition.h"
#include "game/simulations/units/asteroids/asteroid_definition.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/carriers/carrier_definition.h"
#include "game/simulations/units/factories/unit_factory_definition.h"
#include "game/simulations/units/fleets/fleet_definition.h"
#include "game/simulations/units/gravity_wells/gravity_well_definition.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_definition.h"
#include "game/simulations/units/health/unit_health_definition.h"
#include "game/simulations/units/levels/unit_levels_definition.h"
#include "game/simulations/units/movement/unit_hyperspace_definition.h"
#include "game/simulations/units/phase_lanes/phase_lane_definition.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/rally_points/rally_point_definition.h"
#include "game/simulations/units/strikecraft/strikecraft_definition.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/torpedos/torpedo_definition.h"
#include "game/simulations/units/trade/trade_port_definition.h"
#include "game/simulations/weapons/unit_weapons_definition.h"

namespace velk
{
    namespace unit_definition_detail
    {
        // An optional part: present when its key is, read into a fresh part
        // with its defaults; written with its presence flag first.
        template <typename PartT> void serialize_part(serializer& s, std::string_view key, std::unique_ptr<PartT>& part)
        {
            if (s.is_reading())
            {
                bool is_present = false;
                s.get_reader().read_presence(key, is_present);
                if (!is_present)
                {
                    part.reset();
                    return;
                }
                part = std::make_unique<PartT>();
            }
            else
            {
                s.get_writer().write_presence(key, part != nullptr);
                if (part == nullptr)
                {
                    return;
                }
            }
            serialize_object(s, key, *part);
        }
    } // namespace unit_definition_detail

    unit_definition::unit_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    unit_definition::unit_definition(std::string name) : entity_definition(resource_id(std::move(name)), {}) {}

    unit_definition::~unit_definition() = default;

    void unit_definition::serialize(serializer& s)
    {
        using unit_definition_detail::serialize_part;
        serialize_part(s, "gravity_well", gravity_well);
        serialize_part(s, "phase_lane", phase_lane);
        serialize_part(s, "rally_point", rally_point);
        serialize_part(s, "gravity_well_fixture", gravity_well_fixture);
        serialize_part(s, "physics", physics);
        serialize_part(s, "hyperspace", hyperspace);
        serialize_part(s, "ai", ai);
        serialize_part(s, "structure", structure);
        serialize_part(s, "planet", planet);
        serialize_part(s, "asteroid", asteroid);
        serialize_part(s, "weapons", weapons);
        serialize_part(s, "health", health);
        serialize_part(s, "antimatter", antimatter);
        serialize_part(s, "levels", levels);
        serialize_part(s, "unit_factory", unit_factory);
        serialize_part(s, "exotic_factory", exotic_factory);
        serialize_part(s, "build", build);
        serialize_part(s, "torpedo", torpedo);
        serialize_part(s, "carrier", carrier);
        serialize_part(s, "strikecraft", strikecraft);
        serialize_part(s, "items", items);
        serialize_part(s, "trade_port", trade_port);
        serialize_part(s, "fleet", fleet);
        if (s.is_reading())
        {
            bool is_present = false;
            s.get_reader().read_presence("target_filter_unit_type", is_present);
            target_filter_unit_type = velk::target_filter_unit_type::untargetable;
            if (is_present)
            {
                serialize_enum_by_name(s, "target_filter_unit_type", target_filter_unit_type);
            }
        }
        else
        {
            const bool is_present = target_filter_unit_type != velk::target_filter_unit_type::untargetable;
            s.get_writer().write_presence("target_filter_unit_type", is_present);
            if (is_present)
            {
                serialize_enum_by_name(s, "target_filter_unit_type", target_filter_unit_type);
            }
        }
        serialize_bool_with_default(s, "is_buff_agent", is_buff_agent, false);
        serialize_bool_with_default(s, "is_always_detected", is_always_detected, false);
        serialize_bool_with_default(s, "can_join_fleet", can_join_fleet, false);
    }

    void unit_definition::make_checksum(u32&) const {}
} // namespace velk
