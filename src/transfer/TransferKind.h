#pragma once

#include <QString>
#include <optional>

// The five kinds of transfer structure, stored as their Persian names in StructList.BANK.
enum class TransferKind { BankMelli, Insurance, Tejarat, Siba, Mellat };

namespace TransferKinds {

// In the order the new-structure dialog offers them.
constexpr TransferKind all[] = {TransferKind::BankMelli, TransferKind::Insurance, TransferKind::Tejarat, TransferKind::Siba,
                                TransferKind::Mellat};

QString text(TransferKind kind);
std::optional<TransferKind> fromText(const QString &stored);   // right blanks ignored
inline bool isBank(TransferKind kind) { return kind != TransferKind::Insurance; }

} // namespace TransferKinds
