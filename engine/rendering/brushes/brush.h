#pragma once

#include "engine/resources/resource.h"

#include <string>
#include <string_view>

namespace velk
{
    // A drawable image of the GUI, made by the brush factory; references to
    // it travel as resource_ptr<brush>. A brush is known by its name, the id
    // it was loaded by.
    class brush : public resource
    {
      public:
        explicit brush(std::string_view name) : _name(name) {}

        const std::string& get_name() const { return _name; }

      private:
        std::string _name;
    };
} // namespace velk
