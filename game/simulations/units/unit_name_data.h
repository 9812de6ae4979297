#pragma once

#include "game/simulations/units/this_unit_ptr.h"

#include <string>

namespace velk
{
    class serializer;

    // The name a unit was given at creation ("name").
    struct unit_name_data
    {
        std::string name;

        this_unit_ptr this_unit;
    };

    // "name".
    void serialize(serializer& s, unit_name_data& data);
} // namespace velk
