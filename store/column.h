#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

// One column of a typed table: its SQL name and the record field it maps to. Fields are texts,
// 32-bit or 64-bit signed integers.
template <class Record>
class Column {
public:
    using Member = std::variant<std::string Record::*, std::int32_t Record::*, std::int64_t Record::*>;

    template <class T>
    Column(const char* name, T Record::*member) : name_(name), member_(member) {}

    const char* name() const { return name_; }

    // True when this column maps the given field.
    template <class T>
    bool maps(T Record::*member) const {
        const auto* own = std::get_if<T Record::*>(&member_);
        return own != nullptr && *own == member;
    }

    void bind(SQLite::Statement& statement, int index, const Record& record) const {
        std::visit([&](auto member) { statement.bind(index, record.*member); }, member_);
    }

    void read(const SQLite::Column& column, Record& record) const {
        std::visit(
            [&](auto member) {
                using Field = std::remove_reference_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<Field, std::string>) {
                    record.*member = column.getString();
                } else if constexpr (std::is_same_v<Field, std::int32_t>) {
                    record.*member = column.getInt();
                } else {
                    record.*member = column.getInt64();
                }
            },
            member_);
    }

private:
    const char* name_;
    Member member_;
};
