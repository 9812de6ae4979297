#pragma once

#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/target_filters/target_filter_unit_type.h"

#include <memory>
#include <string>

namespace velk
{
    struct asteroid_definition;
    struct carrier_definition;
    struct exotic_factory_definition;
    struct fleet_definition;
    struct gravity_well_definition;
    struct gravity_well_fixture_definition;
    struct phase_lane_definition;
    struct planet_definition;
    struct rally_point_definition;
    struct strikecraft_definition;
    struct structure_definition;
    struct torpedo_definition;
    struct trade_port_definition;
    struct unit_ai_definition;
    struct unit_antimatter_definition;
    struct unit_build_definition;
    struct unit_factory_definition;
    struct unit_health_definition;
    struct unit_hyperspace_definition;
    struct unit_items_definition;
    struct unit_levels_definition;
    struct unit_physics_definition;
    struct unit_weapons_definition;

    // What a unit is, as loaded from its ".unit" file. Each optional part is
    // present when the file has its key (an empty object gives a part with
    // its defaults) and decides which components a unit of the definition
    // owns. The parts are declared in file order; so far each holds only the
    // fields the simulation reads, the rest come with their subsystems.
    class unit_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::unit;

        unit_definition(const resource_id& id, const resource_address& address);
        // A definition made in code, without a file, named by its id text.
        explicit unit_definition(std::string name);
        ~unit_definition() override;

        velk::entity_type get_entity_type() const override { return entity_type; }
        // Reads or writes the parts and flags in file order.
        void serialize(serializer& s) override;
        void make_checksum(u32& checksum) const override;

        // The definition's id text, which names its units in texts.
        const std::string& get_name() const { return get_id().get_text(); }

        std::unique_ptr<gravity_well_definition> gravity_well;
        std::unique_ptr<phase_lane_definition> phase_lane;
        std::unique_ptr<rally_point_definition> rally_point;
        std::unique_ptr<gravity_well_fixture_definition> gravity_well_fixture;
        std::unique_ptr<unit_physics_definition> physics;
        std::unique_ptr<unit_hyperspace_definition> hyperspace;
        std::unique_ptr<unit_ai_definition> ai;
        std::unique_ptr<structure_definition> structure;
        std::unique_ptr<planet_definition> planet;
        std::unique_ptr<asteroid_definition> asteroid;
        std::unique_ptr<unit_weapons_definition> weapons;
        std::unique_ptr<unit_health_definition> health;
        std::unique_ptr<unit_antimatter_definition> antimatter;
        std::unique_ptr<unit_levels_definition> levels;
        std::unique_ptr<unit_factory_definition> unit_factory;
        std::unique_ptr<exotic_factory_definition> exotic_factory;
        std::unique_ptr<unit_build_definition> build;
        std::unique_ptr<torpedo_definition> torpedo;
        std::unique_ptr<carrier_definition> carrier;
        std::unique_ptr<strikecraft_definition> strikecraft;
        std::unique_ptr<unit_items_definition> items;
        std::unique_ptr<trade_port_definition> trade_port;
        std::unique_ptr<fleet_definition> fleet;
        // Written only when not untargetable.
        velk::target_filter_unit_type target_filter_unit_type = velk::target_filter_unit_type::untargetable;
        bool is_buff_agent = false;
        bool is_always_detected = false;
        bool can_join_fleet = false;
    };
} // namespace velk
