#pragma once

#include "family/ui/CodeListWindow.h"

// The list of transfer structures: new (BankStructCode) and the settings window of each kind.
class BankList : public CodeListWindow
{
    Q_OBJECT
public:
    explicit BankList(AppContext context, QWidget *parent = nullptr);

protected:
    std::optional<int64_t> runNewCode() override;
    bool runDetail(int64_t key) override;
};
