#pragma once

#include "engine/resources/resource_factory.h"
#include "engine/resources/resource_id.h"
#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "game/uniforms/validation_error_sink.h"

#include <string_view>

namespace velk
{
    // The common rules of definition checks; each adds its one message to the
    // sink when the value breaks it and answers whether the value passed. A
    // NaN float breaks every rule.

    // "'{name}' must be > 0".
    bool check_greater_than_zero(validation_error_sink& errors, std::string_view name, f32 value);
    bool check_greater_than_zero(validation_error_sink& errors, std::string_view name, i64 value);
    // "'{name}' must be >= 0".
    bool check_non_negative(validation_error_sink& errors, std::string_view name, f32 value);
    bool check_non_negative(validation_error_sink& errors, std::string_view name, i64 value);
    // "'{name}' must be >= {bound}".
    bool check_at_least(validation_error_sink& errors, std::string_view name, f32 value, f32 bound);
    // "'{name}' must be > {bound}".
    bool check_greater_than(validation_error_sink& errors, std::string_view name, f32 value, f32 bound);
    // "'{name}' must be <= {bound}".
    bool check_at_most(validation_error_sink& errors, std::string_view name, u64 value, u64 bound);
    // "'{name}' must be false" when the value is true.
    bool validate_is_false(validation_error_sink& errors, std::string_view name, bool value);
    // "'{name}' must be true" when the value is false.
    bool validate_is_true(validation_error_sink& errors, std::string_view name, bool value);

    // The id check of the definition factory of T: whether the id names a
    // loaded definition, the factory adding its own message when not. With
    // no factory installed nothing can be looked up: nothing is reported and
    // the checks that depend on the definition are skipped.
    template <typename T> bool check_definition_id(validation_error_sink& errors, const resource_id& id)
    {
        resource_factory* factory = resource_ptr<T>::s_factory;
        if (factory == nullptr)
        {
            return false;
        }
        return factory->check_id(id, [&errors](std::string_view message) { errors.add_error(message); });
    }

    // Whether the id names a loaded definition of T, reporting nothing.
    template <typename T> bool has_definition_id(const resource_id& id)
    {
        resource_factory* factory = resource_ptr<T>::s_factory;
        return factory != nullptr && !id.empty() && factory->check_id(id, [](std::string_view) {});
    }
} // namespace velk
