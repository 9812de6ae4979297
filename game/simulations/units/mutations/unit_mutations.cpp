#include "game/simulations/units/mutations/unit_mutations.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_terms.h"

#include <fmt/format.h>

namespace velk
{
    unit_mutations::~unit_mutations()
    {
        VELK_ASSERT(_mutation_ref_counts.empty());
    }

    void serialize(serializer& s, unit_mutations& mutations)
    {
        if (s.is_writing())
        {
            writer& destination = s.get_writer();
            destination.begin_array("mutation_ref_counts", mutations._mutation_ref_counts.size(), {}, false, false);
            for (auto& [mutation, count] : mutations._mutation_ref_counts)
            {
                destination.begin_element_object();
                std::string name = mutation;
                serialize(s, "mutation", name);
                serialize(s, "count", count);
                destination.end_element_object();
            }
            destination.end_array();
        }
        else
        {
            reader& source = s.get_reader();
            u64 count = 0;
            source.begin_array("mutation_ref_counts", count, {}, false);
            if (count != 0)
            {
                source.add_error(fmt::format("mutations are not kept yet. key=mutation_ref_counts count={}", count));
            }
            source.end_array();
        }
        serialize(s, "version", mutations._version);
    }

    u32 make_checksum(const unit_mutations& mutations)
    {
        return make_list_checksum(mutations._mutation_ref_counts,
                                  [](const auto& entry) { return checksum_text(entry.first) + entry.second; }) +
               mutations._version;
    }
    bool unit_mutations::holds(std::string_view mutation) const
    {
        const auto found = _mutation_ref_counts.find(std::string(mutation));
        return found != _mutation_ref_counts.end() && found->second > 0;
    }
} // namespace velk
