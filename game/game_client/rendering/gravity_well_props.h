#pragma once

#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    class random_stream;
    class unit;

    // The prop meshes and clouds picked for one gravity well. The renderer
    // must let them go before the well does.
    struct gravity_well_props_instance
    {
        gravity_well_props_instance() = default;
        ~gravity_well_props_instance();
        gravity_well_props_instance(const gravity_well_props_instance&) = delete;
        gravity_well_props_instance& operator=(const gravity_well_props_instance&) = delete;

        // Lets go of every mesh and cloud.
        void release();

        std::vector<u32> _meshes;
        std::vector<u32> _clouds;
    };

    // The prop meshes and clouds a gravity well may show. Meshes and clouds
    // come with the game renderer; until it exists there is nothing to pick,
    // and each generation records its call (the well and the first draw of
    // the stream it was given, which shows how that stream was seeded).
    class gravity_well_props
    {
      public:
        void generate_instance(gravity_well_props_instance& instance, const unit& gravity_well,
                               random_stream& stream) const;
    };
} // namespace velk
