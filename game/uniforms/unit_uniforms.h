#pragma once

#include "engine/resources/resource_ptr.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/uniforms.h"

namespace velk
{
    // The uniforms group "unit": game-wide constants about units that no
    // single unit definition owns. So far the phase-lane definition and the
    // scuttle duration that the simulation reads; the other keys come with
    // the units.
    class unit_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return true; }
        bool should_load_with_patches() const override { return true; }
        // "default_phase_lane" and "scuttle_duration", each replaced when the
        // patch has it.
        void serialize_patch(serializer& s) override;
        // Both back to empty and 0.
        void reset_for_patches() override;
        // The text checksum of the phase lane's id plus the Fletcher-32 of the
        // scuttle duration's bits.
        void make_checksum(u32& checksum) const override;

        resource_ptr<unit_definition> default_phase_lane;
        // Seconds.
        f32 scuttle_duration = 0.f;
    };
} // namespace velk
