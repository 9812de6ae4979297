#include "game/simulations/research/research_prerequisites.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_vector.h"

namespace velk
{
    void research_prerequisites::validate(validation_error_sink&) const {}

    void serialize(serializer& s, std::string_view key, research_prerequisites& prerequisites)
    {
        serialize_vector(s, key, prerequisites.sets);
    }

    void serialize_element(serializer& s, research_prerequisites& prerequisites)
    {
        serialize_vector_element(s, prerequisites.sets);
    }
} // namespace velk
