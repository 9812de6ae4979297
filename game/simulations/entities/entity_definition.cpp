#include "game/simulations/entities/entity_definition.h"

#include "engine/utility/assert.h"

namespace velk
{
    entity_definition::entity_definition(const resource_id& id, const resource_address& address)
        : _id(id), _address(address)
    {
    }

    entity_definition::~entity_definition() = default;

    void entity_definition::pre_load(pre_load_entity_definition_params&) {}

    void entity_definition::resolve_references(resolve_references_params&) {}

    void entity_definition::resolve_localized_texts(const localized_text_factory&) {}

    void entity_definition::validate(entity_definition_validation_params&) const {}

    void entity_definition::set_index(entity_definition_index index)
    {
        VELK_ASSERT(!_index.has_value());
        _index = index;
    }
} // namespace velk
