#pragma once

#include "game/simulations/units/gravity_wells/gravity_well_definition.h"

#include <memory>
#include <string>

namespace velk
{
    // What a unit is, as loaded from its definition file. Each optional part
    // is present when the file has it and decides which components a unit of
    // the definition owns.
    class unit_definition
    {
      public:
        explicit unit_definition(std::string name) : _name(std::move(name)) {}

        // The definition's id text, which names its units in texts.
        const std::string& get_name() const { return _name; }

        std::unique_ptr<gravity_well_definition> gravity_well;

      private:
        std::string _name;
    };
} // namespace velk
