/*
 * Gives each reason for refusing a message its fixed Hungarian sentence, without the field or any
 * part of the message in it.
 */
#include "net/read_error.h"

namespace zv::net {

// The switch has no default, so a compiler that warns of unhandled enumerators points here when a
// reason is added.
QString readErrorText(ReadError reason) {
    switch (reason) {
    // No failure, no sentence: the text is empty.
    case ReadError::None:
        return {};
    case ReadError::TooLarge:
        return QStringLiteral("Az üzenet túl hosszú.");
    case ReadError::NotJson:
        return QStringLiteral("Az üzenet nem olvasható.");
    case ReadError::NotAnObject:
        return QStringLiteral("Az üzenet szerkezete hibás.");
    case ReadError::UnknownKind:
        return QStringLiteral("Ismeretlen fajta üzenet érkezett.");
    case ReadError::WrongSender:
        return QStringLiteral("Ilyen üzenetet a kapcsolat másik oldala nem küldhet.");
    case ReadError::MissingField:
        return QStringLiteral("Az üzenetből hiányzik egy adat.");
    case ReadError::WrongType:
        return QStringLiteral("Az üzenet egyik adata rossz fajtájú.");
    case ReadError::OutOfRange:
        return QStringLiteral("Az üzenet egyik adata a megengedett értékeken kívül esik.");
    case ReadError::BadText:
        return QStringLiteral("Az üzenet egyik szövege túl hosszú, üres, vagy nem megengedett "
                              "karaktert tartalmaz.");
    case ReadError::UnexpectedField:
        return QStringLiteral("Az üzenetben ismeretlen adat van.");
    }
    // Reached only by a value that is none of the enumerators; it too gives an empty text.
    return {};
}

} // namespace zv::net
