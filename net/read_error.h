#pragma once
// Why a message from the other computer was not taken: a code for the log
// and for the host's count of bad messages, and the sentence a person reads.

#include <QString>

namespace zv::net {

enum class ReadError {
    None,
    TooLarge,        // longer than its sender may send
    NotJson,         // not JSON text
    NotAnObject,     // JSON, but not one object
    UnknownKind,     // no "kind", or one this version does not know
    WrongSender,     // a kind only the other side sends
    MissingField,    // a field the kind needs is not there
    WrongType,       // a field of the wrong JSON type, or a fraction for a count
    OutOfRange,      // a number outside what the field may hold
    BadText,         // a text too long, empty where it may not be, or with control characters
    UnexpectedField, // a field the kind does not have
};

// The reason in a Hungarian sentence.
QString readErrorText(ReadError reason);

// A refused message: the reason, and the field it was found at, named as
// the protocol names it (never a piece of the message itself).
struct ReadFailure {
    ReadError reason = ReadError::None;
    QString field;

    bool operator==(const ReadFailure&) const = default;
};

} // namespace zv::net
