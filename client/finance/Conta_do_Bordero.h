#pragma once
// The account of a remittance batch, chosen in two steps: the account search offers the accounts
// of groups that allow batches and free of a batch awaiting sending, then the account tree shows
// what it found. Answers the tree's account (0 when it closed without a choice), or nullopt when
// the search closed without filtering, which leaves the caller's account as it was.

#include <optional>

class QWidget;

std::optional<int> Escolher_Conta_do_Bordero(QWidget *Dono);
