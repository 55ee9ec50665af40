/*
 * Maps each transfer kind to the Persian name stored for it in StructList.BANK, and maps stored
 * text back to a kind.
 */
#include "transfer/TransferKind.h"

#include "common/PersianText.h"

namespace TransferKinds {

// A value outside the five cases falls through to an empty string.
QString text(TransferKind kind)
{
    switch (kind) {
    case TransferKind::BankMelli: return QStringLiteral("بانك ملي");
    case TransferKind::Insurance: return QStringLiteral("بيمه كاركنان");
    case TransferKind::Tejarat: return QStringLiteral("بانك تجارت");
    case TransferKind::Siba: return QStringLiteral("سيبا");
    case TransferKind::Mellat: return QStringLiteral("بانك ملت");
    }
    return {};
}

// Kinds are tried in the order of all, and the first whose name matches the right-trimmed text
// wins. Text that matches no name gives no kind.
std::optional<TransferKind> fromText(const QString &stored)
{
    for (TransferKind kind : all)
        if (PersianText::sameText(PersianText::trimmedRight(stored), text(kind)))
            return kind;
    return std::nullopt;
}

} // namespace TransferKinds
