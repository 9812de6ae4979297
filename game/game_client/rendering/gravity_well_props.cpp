#include "game/game_client/rendering/gravity_well_props.h"

#include "engine/random/random_stream.h"
#include "engine/utility/assert.h"
#include "game/simulations/core/stand_in_calls.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>

namespace velk
{
    gravity_well_props_instance::~gravity_well_props_instance()
    {
        VELK_ASSERT(_clouds.empty());
        VELK_ASSERT(_meshes.empty());
    }

    void gravity_well_props_instance::release()
    {
        _meshes.clear();
        _clouds.clear();
    }

    void gravity_well_props::generate_instance(gravity_well_props_instance&, const unit& gravity_well,
                                               random_stream& stream) const
    {
        record_stand_in_call(fmt::format("gravity_well_props_generate_instance {} {}",
                                         gravity_well.get_id().raw_value(), random_stream(stream).next_raw()));
    }
} // namespace velk
