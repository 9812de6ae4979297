#pragma once

#include "engine/reflection/reflected_enum.h"
#include "engine/utility/assert.h"

#include <cstddef>
#include <memory>
#include <string>

namespace velk
{
    // A read-only drop box of an enumeration bound to a variable whose value
    // must name one of its values.
    template <typename EnumT>
    std::shared_ptr<reflected_value> make_shared_read_only_enum_value(std::string name, const EnumT* data)
    {
        VELK_ASSERT(static_cast<size_t>(*data) < get_enum_size<EnumT>());
        return std::make_shared<reflected_enum_value<EnumT>>(std::move(name), data);
    }
} // namespace velk
