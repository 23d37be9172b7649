/*
 * Parses one command text into a document it keeps and then hands out the members of the args
 * object by position. parse() has to succeed before memberName() or memberValue() is called, since
 * both go through args_, which is null after a failed parse.
 */
#include "sim/commandtext.h"

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace sim {

bool CommandText::parse(const std::string& text, std::string& why) {
    // Cleared first, so that a failed parse leaves no members or code from an earlier text.
    args_ = nullptr;
    cmdId_ = 0;
    doc_.Parse(text.data(), text.size());
    if (doc_.HasParseError()) {
        why = std::string("not JSON: ") + rapidjson::GetParseError_En(doc_.GetParseError()) + " at byte " +
              std::to_string(doc_.GetErrorOffset());
        return false;
    }
    if (!doc_.IsArray() || doc_.Size() != 1 || !doc_[0].IsObject()) {
        why = "the root is not an array holding one object";
        return false;
    }
    const rapidjson::Value& command = doc_[0];
    // The count is tested first, so both member iterators are valid when the names are compared.
    if (command.MemberCount() != 2 || std::string(command.MemberBegin()->name.GetString()) != "cmdID" ||
        std::string((command.MemberBegin() + 1)->name.GetString()) != "args") {
        why = "the command object does not hold exactly \"cmdID\" and \"args\" in this order";
        return false;
    }
    const rapidjson::Value& id = command.MemberBegin()->value;
    if (!id.IsUint()) {
        why = "\"cmdID\" is not an unsigned integer";
        return false;
    }
    const rapidjson::Value& args = (command.MemberBegin() + 1)->value;
    if (!args.IsObject()) {
        why = "\"args\" is not an object";
        return false;
    }
    cmdId_ = id.GetUint();
    // Points into doc_, so it holds only until the next parse.
    args_ = &args;
    return true;
}

std::string CommandText::memberName(rapidjson::SizeType index) const {
    const auto& m = *(args_->MemberBegin() + index);
    // The explicit length keeps a name with an embedded null character whole.
    return std::string(m.name.GetString(), m.name.GetStringLength());
}

const rapidjson::Value& CommandText::memberValue(rapidjson::SizeType index) const {
    return (args_->MemberBegin() + index)->value;
}

std::string CommandText::compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace sim
