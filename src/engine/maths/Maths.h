#pragma once

// Space is left-handed: x points right, y up and z away from the viewer. Angles are in degrees.

#include "engine/maths/Color.h"
#include "engine/maths/Geometry.h"
#include "engine/maths/Matrix.h"
#include "engine/maths/Quaternion.h"
#include "engine/maths/Rect.h"
#include "engine/maths/Scalar.h"
#include "engine/maths/Vector.h"
