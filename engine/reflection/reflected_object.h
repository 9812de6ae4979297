#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace velk
{
    class reflected_value;

    // A list of named values that a property view shows, one row each, in
    // the order they were added. Held through a shared pointer.
    class reflected_object
    {
      public:
        reflected_object() = default;
        ~reflected_object();

        reflected_object(const reflected_object&) = delete;
        reflected_object& operator=(const reflected_object&) = delete;

        // Appends the value and makes this object its parent; a value that
        // already has a parent is refused after the assertion.
        void add_value(std::shared_ptr<reflected_value> value);

        const std::vector<std::shared_ptr<reflected_value>>& get_values() const { return _values; }

        // The owner's reaction to a change of the set of values or of their
        // meaning. Set at most once.
        void set_invalidated_callback(std::function<void()> callback);

        // Runs the invalidated callback, which must be set.
        void invalidate();

      private:
        std::function<void()> _invalidated_callback;
        std::vector<std::shared_ptr<reflected_value>> _values;
    };
} // namespace velk
