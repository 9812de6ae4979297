#include "game/simulations/units/factories/unit_factory_deliverable_progress.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_object.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void serialize(serializer& s, unit_factory_deliverable_progress& progress)
    {
        serialize_definition_ptr(s, "unit_definition", progress.unit_definition);
        serialize_finite(s, "percentage_progress", progress.percentage_progress);
        serialize(s, "last_update_tick", progress.last_update_tick);
    }

    void serialize_unit_factory_deliverables(serializer& s, std::string_view key,
                                             std::vector<unit_factory_deliverable_progress>& deliverables,
                                             const size_compression& compression, u64 max_count)
    {
        serialize_vector(s, key, deliverables, compression, max_count);
    }

    u32& make_checksum_unit_factory_deliverable_progress(u32& out, const unit_factory_deliverable_progress& progress)
    {
        out = 0;
        if (progress.unit_definition != nullptr)
        {
            out += make_text_checksum(progress.unit_definition->get_id().get_text());
        }
        out += fletcher32_of(progress.percentage_progress) + progress.last_update_tick.raw_value();
        return out;
    }
} // namespace velk
