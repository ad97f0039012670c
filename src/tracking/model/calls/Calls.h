#pragma once

#include "tracking/model/calls/EconomyCalls.h"
#include "tracking/model/calls/MessageCalls.h"
#include "tracking/model/calls/PlayerCalls.h"
#include "tracking/model/calls/UsageCalls.h"
