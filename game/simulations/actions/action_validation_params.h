#pragma once

#include "engine/utility/integer_types.h"

#include <string>
#include <vector>

namespace velk
{
    class action_data_source_definition;

    // The context in which the actions of one data source are checked: the
    // stack of what is being checked, the buff-trigger events being
    // followed and how deep the check has recursed. It must be back at rest
    // when it is dropped. The checks come with the action definitions.
    class action_validation_params
    {
      public:
        explicit action_validation_params(const action_data_source_definition& data_source) : _data_source(&data_source)
        {
        }
        ~action_validation_params();

        action_validation_params(const action_validation_params&) = delete;
        action_validation_params& operator=(const action_validation_params&) = delete;

        const action_data_source_definition& get_data_source() const { return *_data_source; }

      private:
        const action_data_source_definition* _data_source;
        std::vector<std::string> _context_stack;
        std::vector<u32> _buff_trigger_event_type_stack;
        u32 _recursion_level = 0;
    };
} // namespace velk
