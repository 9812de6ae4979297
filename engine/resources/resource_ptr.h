#pragma once

#include "engine/resources/resource_factory.h"
#include "engine/resources/resource_id.h"
#include "engine/utility/assert.h"

#include <atomic>
#include <utility>

namespace velk
{
    // What every resource_ptr<T> shares.
    class resource_ptr_base
    {
      public:
        // Getting a pointer whose id is empty: the data or the code left the
        // reference empty without testing has_id(). Alerted, not fatal.
        static void report_empty_get(const resource_id& id);

      protected:
        // A pointer that cannot be resolved is a broken program.
        [[noreturn]] static void abort_unresolved();

        static constexpr u32 unresolved_version = 4294967295;
    };

    // A reference from one piece of data to a resource: the resource's id and
    // a cache of the object, resolved on first use through the process-wide
    // factory of T and again whenever that factory's version changed (every
    // unload), so no reference has to be visited when resources unload.
    //
    // The cache is two atomics written pointer first, version second, so any
    // thread may resolve; threads that refresh together store the same values.
    template <typename T> class resource_ptr : public resource_ptr_base
    {
      public:
        resource_ptr() = default;
        resource_ptr(const resource_ptr& other)
            : _id(other._id), _ptr(other._ptr.load(std::memory_order_acquire)),
              _version(other._version.load(std::memory_order_acquire))
        {
        }
        resource_ptr& operator=(const resource_ptr& other)
        {
            if (this != &other)
            {
                _id = other._id;
                _ptr.store(other._ptr.load(std::memory_order_acquire), std::memory_order_relaxed);
                _version.store(other._version.load(std::memory_order_acquire), std::memory_order_release);
            }
            return *this;
        }
        virtual ~resource_ptr() = default;

        bool has_id() const { return !_id.empty(); }
        const resource_id& get_id() const { return _id; }

        // The resource, resolved when needed; an empty id is reported first
        // and then resolved like any other.
        T* get() const
        {
            if (_id.empty()) [[unlikely]]
            {
                report_empty_get(_id);
            }
            refresh();
            VELK_ASSERT(_ptr != nullptr);
            return _ptr.load(std::memory_order_acquire);
        }
        T* operator->() const { return get(); }

        // Resolves again when the factory's version differs from the one the
        // cache was filled at; answers whether it did.
        bool refresh() const
        {
            if (!VELK_CHECK(s_factory != nullptr))
            {
                abort_unresolved();
            }
            if (_version.load(std::memory_order_acquire) == s_factory->get_version())
            {
                return false;
            }
            resolve();
            return true;
        }

        // Takes the id and resolves it at once unless it is empty.
        void set(resource_id id)
        {
            set_id(std::move(id));
            if (!_id.empty())
            {
                if (!VELK_CHECK(s_factory != nullptr))
                {
                    abort_unresolved();
                }
                resolve();
            }
        }

        // Takes the id and leaves it unresolved until first use (reading data).
        void set_id(resource_id id)
        {
            _id = std::move(id);
            _ptr.store(nullptr, std::memory_order_relaxed);
            _version.store(unresolved_version, std::memory_order_release);
        }

        // The factory of T, installed by the application at start-up and
        // cleared at shut-down.
        static inline resource_factory* s_factory = nullptr;

      private:
        void resolve() const
        {
            struct
            {
                T* ptr_;
            } data_{static_cast<T*>(s_factory->get(_id, nullptr))};
            if (!VELK_CHECK(data_.ptr_ != nullptr))
            {
                abort_unresolved();
            }
            _ptr.store(data_.ptr_, std::memory_order_release);
            _version.store(s_factory->get_version(), std::memory_order_release);
        }

        resource_id _id;
        mutable std::atomic<T*> _ptr = nullptr;
        mutable std::atomic<u32> _version = unresolved_version;
    };
} // namespace velk
