#include "game/simulations/research/research_subject.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_object.h"
#include "engine/serialization/serialize_with_default.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void research_subject::serialize(serializer& s)
    {
        detail::serialize_with_default_using(s, "status", status, research_subject_status::none,
                                             [](serializer& s, std::string_view key, research_subject_status& value) {
                                                 serialize_enum_by_value(s, key, value);
                                             });
        serialize_with_default(s, "start_price", start_price, asset_values{});
        detail::serialize_with_default_using(
            s, "research_progress", research_progress, 0.f,
            [](serializer& s, std::string_view key, f32& value) { serialize_finite(s, key, value); });
    }

    void research_subject::make_checksum(u32& checksum, checksum_trace*) const
    {
        // Nothing is added for the price while the subject is not being researched.
        checksum += static_cast<u32>(status) +
                    (start_price == asset_values{} ? 0u : make_checksum_asset_values(start_price)) +
                    fletcher32_of(research_progress);
    }

    void research_subject::stop_researching()
    {
        status = research_subject_status::none;
        start_price = {};
        research_progress = 0.f;
    }
} // namespace velk
