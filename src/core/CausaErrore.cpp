/*
 * Turns system error numbers and std::error_code values into short Italian causes for the messages
 * of failed file operations: common numbers get a fixed text, and any other falls back to the
 * system's strerror text.
 */
#include "core/CausaErrore.h"

#include <cerrno>
#include <cstring>

std::string CausaErrore(int err) {
    switch (err) {
    case EACCES:
    case EPERM: return "accesso negato";
    case ENOENT: return "percorso inesistente";
    case ENOTDIR: return "una parte del percorso non è una cartella";
    case EISDIR: return "il percorso indica una cartella";
    case ENOSPC: return "spazio su disco esaurito";
    case EDQUOT: return "quota del disco esaurita";
    case EROFS: return "disco di sola lettura";
    case EFBIG: return "file troppo grande";
    case ENAMETOOLONG: return "nome del file troppo lungo";
    case EIO: return "errore di scrittura sul disco";
    case EBUSY:
    case ETXTBSY: return "file in uso da un altro programma";
    default: return std::strerror(err);
    }
}

std::string CausaErrore(const std::error_code& ec) {
    // Only the errno-based categories go through the table; any other category keeps its own
    // message, because its values are not errno numbers.
    if (ec.category() == std::generic_category() || ec.category() == std::system_category())
        return CausaErrore(ec.value());
    return ec.message();
}
