#pragma once

#include <cstdint>
#include <string>

#include <rapidjson/document.h>

namespace sim {

// One command as the link sends it: a JSON array holding exactly one object with the
// members "cmdID" (the group code, unsigned) and "args" (one member per variable), in
// this order.
class CommandText {
public:
    bool parse(const std::string& text, std::string& why);

    uint32_t cmdId() const { return cmdId_; }
    rapidjson::SizeType memberCount() const { return args_ ? args_->MemberCount() : 0; }
    std::string memberName(rapidjson::SizeType index) const;
    const rapidjson::Value& memberValue(rapidjson::SizeType index) const;

    static std::string compact(const rapidjson::Value& value);

private:
    rapidjson::Document doc_;
    const rapidjson::Value* args_ = nullptr;
    uint32_t cmdId_ = 0;
};

}  // namespace sim
