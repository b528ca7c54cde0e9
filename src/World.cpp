/*
 * Releases the shared fonts, counts the soldiers down and works out the device record. A system
 * name is cut to a model word and looked up in a fixed table; a model not listed there gets the
 * resolution and names that the device reports. DEVICE() keeps the first record for the whole run.
 */
#include "src/World.h"

#include <optional>

#include "platform/app/DeviceQuery.h"
#include "src/GlobalData.h"

namespace {

struct KnownModel {
    std::string_view model;
    std::uint32_t width;
    std::uint32_t height;
    std::string_view device;
};

// The "iPhone3" row must stay: modelWord falls back to it, and getDeviceDetails() dereferences the
// lookup of an empty name without a check.
constexpr KnownModel kKnownModels[] = {
    {"iPhone1", 480, 320, "iphone"},  {"iPhone2", 480, 320, "iphone"},   {"iPhone3", 960, 640, "iphone4"},
    {"iPhone4", 960, 640, "iphone4"}, {"iPhone5", 1136, 640, "iphone5"}, {"iPad1", 1024, 768, "ipad"},
    {"iPad2", 1024, 768, "ipad"},     {"iPad3", 2048, 1536, "ipad"},
};

// The model word of a system name: its last space-separated piece up to the first comma; a piece
// without a comma counts as the "iPhone3".
std::string_view modelWord(std::string_view systemName) {
    // Without a space rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept. "iOS
    // iPad2,1" gives "iPad2,1" and then "iPad2".
    std::string_view last = systemName.substr(systemName.rfind(' ') + 1);
    auto comma = last.find(',');
    return comma == std::string_view::npos ? std::string_view("iPhone3") : last.substr(0, comma);
}

// Negative sizes become 0, as a bare cast would turn -1 into 4294967295.
std::uint32_t pixels(int value) {
    return value > 0 ? static_cast<std::uint32_t>(value) : 0;
}

std::optional<World::DeviceRecord> knownModelRecord(std::string_view systemName) {
    std::string_view model = modelWord(systemName);
    for (const auto& known : kKnownModels) {
        if (known.model == model) {
            return World::DeviceRecord{known.width, known.height, std::string(known.device)};
        }
    }
    return std::nullopt;
}

}  // namespace

void World::releaseFonts() {
    for (auto* font :
         {&MAIN_FONT20, &MAIN_FONT24, &MAIN_FONT28, &MAIN_FONT32, &P8_FONT18, &P8_FONT24, &P8_FONT32}) {
        font->reset();
    }
}

void World::enemyRemoved() {
    if (TOTAL_ENEMIES > 0) {
        --TOTAL_ENEMIES;
    }
}

const World::DeviceRecord& World::DEVICE() {
    // Runs once, so a device that GlobalData gets after the first read does not change the record.
    static const DeviceRecord record = getDeviceDetails();
    return record;
}

World::DeviceRecord World::getDeviceDetails() {
    GlobalData* data = GlobalData::GetInstance();
    const platform::DeviceQuery* device = data != nullptr ? data->device() : nullptr;
    // Without a device the system name reads as empty, which is the "iPhone3".
    return device != nullptr ? getDeviceDetails(*device) : *knownModelRecord("");
}

World::DeviceRecord World::getDeviceDetails(const platform::DeviceQuery& device) {
    std::string systemName = device.systemName();
    if (auto known = knownModelRecord(systemName)) {
        return *known;
    }
    // Reached only when the last word has a comma and an unlisted model before it, as "iPhone9,3".
    return {pixels(device.resolutionX()), pixels(device.resolutionY()),
            device.manufacturer() + " " + systemName};
}
