#include "game/simulations/target_filters/target_filter.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_vector.h"

namespace velk
{
    namespace target_filter_detail
    {
        template <typename T> void serialize_list(serializer& s, std::string_view key, std::vector<T>& values)
        {
            if (s.is_reading())
            {
                values.clear();
                bool is_present = false;
                s.get_reader().read_presence(key, is_present);
                if (is_present)
                {
                    serialize_vector(s, key, values);
                }
                return;
            }
            s.get_writer().write_presence(key, !values.empty());
            if (!values.empty())
            {
                serialize_vector(s, key, values);
            }
        }
    } // namespace target_filter_detail

    bool target_filter::is_self_only() const
    {
        return unit_types.empty() && ownerships.size() == 1 && ownerships.front() == target_ownership::self;
    }

    void target_filter::validate(validation_error_sink&) const {}

    void serialize(serializer& s, target_filter& filter)
    {
        target_filter_detail::serialize_list(s, "unit_types", filter.unit_types);
        target_filter_detail::serialize_list(s, "ownerships", filter.ownerships);
    }
} // namespace velk
