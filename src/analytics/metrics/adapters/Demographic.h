#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "core/device/DeviceInfo.h"

namespace Korvane::Metrics::Analytics {

/// What the application knows of its player as a person.
struct Demographic {
    int Age = 0;
    std::optional<std::string> FirstName;
    std::optional<std::string> LastName;
    std::optional<std::string> UserName;
    std::string Gender;
    std::optional<std::string> Email;
    std::optional<std::string> Locale = Core::Platform::DeviceInfo::LocaleCode();
    std::optional<std::string> Timezone;
    std::optional<int> AgeMax;
    std::optional<int> AgeMin;
    std::optional<Base::DateTime> Birthdate;
    std::string City;
    std::string State;
    std::string Country;
    std::string Zipcode;
    std::string Ip;
    std::string IpCountry;
    std::string Phone;
    std::string PictureURL;
    std::optional<bool> EmailStatus;
    std::string Education;
};

}  // namespace Korvane::Metrics::Analytics
