#include "game/simulations/entities/pre_load_entity_definition_params.h"

#include <algorithm>

namespace velk
{
    bool pre_load_entity_definition_params::try_begin(const entity_definition& definition)
    {
        if (std::find(_visited.begin(), _visited.end(), &definition) != _visited.end())
        {
            return false;
        }
        _visited.push_back(&definition);
        return true;
    }
} // namespace velk
