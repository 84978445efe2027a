/*
 * Makes each new document id as a random 32-character token.
 */
#include "services/client/document_ids.h"

#include "services/crypto.h"

namespace cardfort {

std::string NewDocumentId() { return RandomToken(kDocumentIdLength); }

}  // namespace cardfort
