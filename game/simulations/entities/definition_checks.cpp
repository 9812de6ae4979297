#include "game/simulations/entities/definition_checks.h"

#include <fmt/format.h>

namespace velk
{
    namespace definition_checks_detail
    {
        bool report_unless(validation_error_sink& errors, bool is_passing, std::string message)
        {
            if (!is_passing)
            {
                errors.add_error(message);
            }
            return is_passing;
        }
    } // namespace definition_checks_detail

    bool check_greater_than_zero(validation_error_sink& errors, std::string_view name, f32 value)
    {
        return definition_checks_detail::report_unless(errors, value > 0.f, fmt::format("'{}' must be > 0", name));
    }

    bool check_greater_than_zero(validation_error_sink& errors, std::string_view name, i64 value)
    {
        return definition_checks_detail::report_unless(errors, value > 0, fmt::format("'{}' must be > 0", name));
    }

    bool check_non_negative(validation_error_sink& errors, std::string_view name, f32 value)
    {
        return definition_checks_detail::report_unless(errors, value >= 0.f, fmt::format("'{}' must be >= 0", name));
    }

    bool check_non_negative(validation_error_sink& errors, std::string_view name, i64 value)
    {
        return definition_checks_detail::report_unless(errors, value >= 0, fmt::format("'{}' must be >= 0", name));
    }

    bool check_at_least(validation_error_sink& errors, std::string_view name, f32 value, f32 bound)
    {
        return definition_checks_detail::report_unless(errors, value >= bound,
                                                       fmt::format("'{}' must be >= {}", name, bound));
    }

    bool check_greater_than(validation_error_sink& errors, std::string_view name, f32 value, f32 bound)
    {
        return definition_checks_detail::report_unless(errors, value > bound,
                                                       fmt::format("'{}' must be > {}", name, bound));
    }

    bool check_at_most(validation_error_sink& errors, std::string_view name, u64 value, u64 bound)
    {
        return definition_checks_detail::report_unless(errors, value <= bound,
                                                       fmt::format("'{}' must be <= {}", name, bound));
    }

    bool validate_is_false(validation_error_sink& errors, std::string_view name, bool value)
    {
        return definition_checks_detail::report_unless(errors, !value, fmt::format("'{}' must be false", name));
    }

    bool validate_is_true(validation_error_sink& errors, std::string_view name, bool value)
    {
        return definition_checks_detail::report_unless(errors, value, fmt::format("'{}' must be true", name));
    }
} // namespace velk
