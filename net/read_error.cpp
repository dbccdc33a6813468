/*
 * Turns the reason a message was refused into a Hungarian sentence through Qt's translation
 * lookup. It keeps no state, and where no installed translation matches, translate gives back the
 * Hungarian source text itself.
 */
#include "net/read_error.h"

#include <QCoreApplication>

namespace zv::net {

QString readErrorText(ReadError reason) {
    switch (reason) {
    case ReadError::None:
        return {};
    case ReadError::TooLarge:
        // Context and text together are the key of the lookup, so changing either loses an
        // existing translation; both stay literals so that lupdate can collect them.
        return QCoreApplication::translate("zv::net::ReadError", "Az üzenet túl hosszú.");
    case ReadError::NotJson:
        return QCoreApplication::translate("zv::net::ReadError", "Az üzenet nem olvasható.");
    case ReadError::NotAnObject:
        return QCoreApplication::translate("zv::net::ReadError", "Az üzenet szerkezete hibás.");
    case ReadError::UnknownKind:
        return QCoreApplication::translate("zv::net::ReadError",
                                           "Ismeretlen fajta üzenet érkezett.");
    case ReadError::WrongSender:
        return QCoreApplication::translate("zv::net::ReadError",
                                           "Ilyen üzenetet a kapcsolat másik oldala nem küldhet.");
    case ReadError::MissingField:
        return QCoreApplication::translate("zv::net::ReadError", "Az üzenetből hiányzik egy adat.");
    case ReadError::WrongType:
        return QCoreApplication::translate("zv::net::ReadError",
                                           "Az üzenet egyik adata rossz fajtájú.");
    case ReadError::OutOfRange:
        return QCoreApplication::translate(
            "zv::net::ReadError", "Az üzenet egyik adata a megengedett értékeken kívül esik.");
    // One sentence covers all three causes; the code alone does not tell which it was.
    case ReadError::BadText:
        return QCoreApplication::translate(
            "zv::net::ReadError", "Az üzenet egyik szövege túl hosszú, üres, vagy nem megengedett "
                                  "karaktert tartalmaz.");
    case ReadError::UnexpectedField:
        return QCoreApplication::translate("zv::net::ReadError",
                                           "Az üzenetben ismeretlen adat van.");
    }
    // Reached only by a value that is no enumerator. Without a default label, a compiler can warn
    // when a new reason has no case.
    return {};
}

} // namespace zv::net
