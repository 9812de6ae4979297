#pragma once

#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"

#include <memory>

namespace velk
{
    // One teardown condition of a component: a failure goes to the assertion
    // handler with the component's source place and the condition's text,
    // and the answer is whether the condition held.
    inline bool check_teardown_condition(bool condition, const char* source_path, u32 line, const char* text)
    {
        if (condition)
        {
            return true;
        }
        if (call_assert_failed_handler(source_path, line, text))
        {
            break_into_debugger();
        }
        return false;
    }

    // Deletes a unit component once its teardown checks pass. A component
    // that fails one is still linked from other records: it is left
    // allocated, so that they never reach freed memory.
    template <typename ComponentT> void delete_unit_component(std::unique_ptr<ComponentT>& component)
    {
        if (component != nullptr && !component->check_teardown())
        {
            static_cast<void>(component.release());
            return;
        }
        component.reset();
    }
} // namespace velk

// A teardown condition reported under its own text, which names the
// component's record as the checks describe it.
#define VELK_TEARDOWN_CHECK(condition, text)                                                                           \
    ::velk::check_teardown_condition(static_cast<bool>(condition), VELK_SOURCE_PATH,                                   \
                                     static_cast<::velk::u32>(__LINE__), text)
