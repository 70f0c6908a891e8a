/*
 * Turns an errno into words, asking the message catalog first and the C library second. The listed
 * codes are the ones the catalog can be asked about; any other goes straight to strerror.
 */
#include "StdSystemError.h"

#include <cerrno>
#include <cstring>

#include "StdMessages.h"

namespace {
// The catalog's words for the errors a user meets with files; empty: the C library's, which
// are the English texts.
std::string Catalog(int error) {
  // An empty result is the signal to Text below that the catalog gave no words, so a code may be
  // listed here before any catalog translates it. A new code needs its own case and key; until
  // then it takes the default way.
  switch (error) {
    case ENOENT:
      return StdMessages::Text("file.errorENOENT", "");
    case EACCES:
      return StdMessages::Text("file.errorEACCES", "");
    case EPERM:
      return StdMessages::Text("file.errorEPERM", "");
    case EISDIR:
      return StdMessages::Text("file.errorEISDIR", "");
    case ENOTDIR:
      return StdMessages::Text("file.errorENOTDIR", "");
    case ENOSPC:
      return StdMessages::Text("file.errorENOSPC", "");
    case EDQUOT:
      return StdMessages::Text("file.errorEDQUOT", "");
    case EROFS:
      return StdMessages::Text("file.errorEROFS", "");
    case EEXIST:
      return StdMessages::Text("file.errorEEXIST", "");
    case ENAMETOOLONG:
      return StdMessages::Text("file.errorENAMETOOLONG", "");
    case ELOOP:
      return StdMessages::Text("file.errorELOOP", "");
    case EIO:
      return StdMessages::Text("file.errorEIO", "");
    // The limit on open files of the process and that of the whole system share one message.
    case EMFILE:
    case ENFILE:
      return StdMessages::Text("file.errorEMFILE", "");
    case EBUSY:
      return StdMessages::Text("file.errorEBUSY", "");
    case ETXTBSY:
      return StdMessages::Text("file.errorETXTBSY", "");
    case EXDEV:
      return StdMessages::Text("file.errorEXDEV", "");
    case ENOMEM:
      return StdMessages::Text("file.errorENOMEM", "");
    case EFBIG:
      return StdMessages::Text("file.errorEFBIG", "");
    case EINVAL:
      return StdMessages::Text("file.errorEINVAL", "");
    case EAGAIN:
      return StdMessages::Text("file.errorEAGAIN", "");
    case ENXIO:
      return StdMessages::Text("file.errorENXIO", "");
    case EOPNOTSUPP:
      return StdMessages::Text("file.errorEOPNOTSUPP", "");
    case ENOLCK:
      return StdMessages::Text("file.errorENOLCK", "");
    default:
      return {};
  }
}
}  // namespace

std::string StdSystemError::Text(int error) {
  std::string said = Catalog(error);
  // strerror may reuse its buffer on a later call, so its words are copied into a string at once.
  return said.empty() ? std::string(std::strerror(error)) : said;
}
