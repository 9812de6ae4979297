#include "engine/reflection/reflected_object.h"

#include "engine/reflection/reflected_value.h"
#include "engine/utility/assert.h"

namespace velk
{
    reflected_object::~reflected_object()
    {
        // A value held elsewhere outlives its object: it must not keep
        // pointing at it.
        for (const std::shared_ptr<reflected_value>& value : _values)
        {
            value->clear_parent_object();
        }
    }

    void reflected_object::add_value(std::shared_ptr<reflected_value> value)
    {
        if (!VELK_CHECK(value != nullptr) || !value->try_set_parent_object(this))
        {
            return;
        }
        _values.push_back(std::move(value));
    }

    void reflected_object::set_invalidated_callback(std::function<void()> callback)
    {
        VELK_ASSERT(_invalidated_callback == nullptr);
        _invalidated_callback = std::move(callback);
    }

    void reflected_object::invalidate()
    {
        if (VELK_CHECK(_invalidated_callback != nullptr))
        {
            _invalidated_callback();
        }
    }
} // namespace velk
