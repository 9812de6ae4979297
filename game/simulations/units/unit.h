#pragma once

#include "game/simulations/core/galaxy_transform.h"
#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/units/physics/unit_without_physics_data.h"
#include "game/simulations/units/rendering/unit_rendering_data.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/weapons/unit_weapons.h"

#include <memory>
#include <string>

namespace velk
{
    // Everything on the map is a unit: ships, structures, planets, stars and
    // other gravity wells, phase lanes and the rest. What a unit does is
    // chosen by its definition.
    class unit final : public definition_entity<unit_definition>
    {
      public:
        explicit unit(const unit_definition& definition);
        ~unit() override;

        bool is_gravity_well() const;

        // The gravity well the unit is in, or none. Entering one needs the
        // unit to be in none; leaving needs it to be in one. A unit must have
        // left its well before it is destroyed.
        unit* get_current_gravity_well() const { return _current_gravity_well; }
        void set_current_gravity_well(unit* gravity_well);

        // The current transform and its position.
        const galaxy_transform& get_transform() const;
        double3 get_position() const { return get_transform().position; }

        // Moves the unit: the previous and the current transform take the new
        // one, the position kept beside them takes its position and the
        // velocity is cleared.
        void set_transform(const galaxy_transform& transform);

        // Where the unit was at the previous tick and is at the current one.
        const unit_tick_transforms& get_tick_transforms() const;
        unit_tick_transforms& get_tick_transforms();

        const unit_weapons& get_weapons() const { return _weapons; }
        unit_weapons& get_weapons() { return _weapons; }

        const unit_rendering_data& get_rendering_data() const { return _rendering_data; }
        unit_rendering_data& get_rendering_data() { return _rendering_data; }

        // "<unit(definition name)[id]>"; the id must have a value.
        std::string to_string() const override;

      private:
        unit* _current_gravity_well = nullptr;
        // Units that physics does not move keep their transforms here; until
        // physics data exists every unit does.
        std::unique_ptr<unit_without_physics_data> _without_physics_data;
        unit_weapons _weapons;
        unit_rendering_data _rendering_data;
    };
} // namespace velk
