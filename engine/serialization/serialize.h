#pragma once

// Everything a serialize function uses: the serializer, keyed values and
// elements, records as objects, defaults, optional values, fixed-size
// arrays, vectors, maps, enumerations and the checks made after reading.

#include "engine/serialization/serialize_array.h"
#include "engine/serialization/serialize_collections.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_map.h"
#include "engine/serialization/serialize_named_integral.h"
#include "engine/serialization/serialize_object.h"
#include "engine/serialization/serialize_optional.h"
#include "engine/serialization/serialize_values.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/serialization/serialize_with_default.h"
#include "engine/serialization/serializer.h"
#include "engine/serialization/validate.h"
