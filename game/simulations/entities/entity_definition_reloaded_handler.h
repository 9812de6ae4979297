#pragma once

namespace velk
{
    class entity_definition;

    // Told when a definition was read again in place after its file changed.
    class entity_definition_reloaded_handler
    {
      public:
        virtual ~entity_definition_reloaded_handler() = default;
        virtual void handle_entity_definition_reloaded(entity_definition& definition) = 0;
    };
} // namespace velk
