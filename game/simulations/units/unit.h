#pragma once

#include "engine/utility/named_integral.h"
#include "game/simulations/core/galaxy_transform.h"
#include "game/simulations/units/physics/unit_without_physics_data.h"
#include "game/simulations/units/rendering/unit_rendering_data.h"

#include <memory>
#include <string>

namespace velk
{
    class unit_definition;

    // Everything on the map is a unit: ships, structures, planets, stars and
    // other gravity wells, phase lanes and the rest. What a unit does is
    // chosen by its definition.
    class unit
    {
      public:
        explicit unit(const unit_definition& definition);
        ~unit();

        unit(const unit&) = delete;
        unit& operator=(const unit&) = delete;

        // No id until the registry assigns one, once.
        named_integral<u32> get_id() const { return _id; }
        void set_id(named_integral<u32> id);

        const unit_definition* get_definition() const { return _definition; }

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

        const unit_rendering_data& get_rendering_data() const { return _rendering_data; }
        unit_rendering_data& get_rendering_data() { return _rendering_data; }

        // "<unit(definition name)[id]>"; the id must have a value.
        std::string to_string() const;

      private:
        named_integral<u32> _id;
        const unit_definition* _definition;
        unit* _current_gravity_well = nullptr;
        // Units that physics does not move keep their transforms here; until
        // physics data exists every unit does.
        std::unique_ptr<unit_without_physics_data> _without_physics_data;
        unit_rendering_data _rendering_data;
    };
} // namespace velk
