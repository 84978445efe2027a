#include "services/store/statement_cache.h"

namespace cardfort {

StatementCache::Lent::~Lent() {
  if (statement_ == nullptr) return;
  try {
    statement_->reset();
  } catch (const SQLite::Exception&) {
    // A statement whose last step failed reports that failure again on reset; it is ready all the same.
  }
  statement_->clearBindings();
  if (inUse_ != nullptr) *inUse_ = false;
}

StatementCache::Lent StatementCache::Get(const std::string& sql) {
  Entry& entry = entries_[sql];
  if (entry.inUse) {
    auto own = std::make_unique<SQLite::Statement>(db_, sql);
    SQLite::Statement* statement = own.get();
    return Lent(statement, nullptr, std::move(own));
  }
  if (!entry.statement) entry.statement = std::make_unique<SQLite::Statement>(db_, sql);
  entry.inUse = true;
  return Lent(entry.statement.get(), &entry.inUse, nullptr);
}

}  // namespace cardfort
