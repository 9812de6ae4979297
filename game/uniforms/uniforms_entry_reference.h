#pragma once

#include "engine/strings/hashed_string.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <string_view>

namespace velk
{
    class serializer;

    // A reference from data to an entry of a uniforms list: the entry's name,
    // resolved after loading to the entry's position in the list. Each kind
    // of reference derives from it and resolves against its own group.
    class uniforms_entry_reference
    {
      public:
        uniforms_entry_reference() = default;
        explicit uniforms_entry_reference(hashed_string name) : _name(std::move(name)) {}

        const hashed_string& get_name() const { return _name; }
        // Takes the name and forgets the resolved position.
        void set_name(hashed_string name)
        {
            _name = std::move(name);
            _uniforms_index.reset();
        }

        bool has_uniforms_index() const { return _uniforms_index.has_value(); }
        std::optional<u64> get_uniforms_index() const { return _uniforms_index; }

      protected:
        // Asserts that the reference is resolved; 0 when it is not.
        u64 get_resolved_uniforms_index() const;
        // Both references must be resolved; equal positions are equal entries.
        bool is_same_resolved_entry(const uniforms_entry_reference& rhs) const;
        void set_uniforms_index(std::optional<u64> index) { _uniforms_index = index; }

      private:
        hashed_string _name;
        std::optional<u64> _uniforms_index;
    };

    // The reference as its name under a key or as a string element; reading
    // forgets the resolved position.
    void serialize_uniforms_entry_reference(serializer& s, std::string_view key, uniforms_entry_reference& reference);
    void serialize_uniforms_entry_reference_element(serializer& s, uniforms_entry_reference& reference);
} // namespace velk
