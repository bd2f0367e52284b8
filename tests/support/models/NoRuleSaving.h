#pragma once

#include "RuleStore.h"

// Saves nothing and never fails: for tests where only the book's rules in memory matter.
class NoRuleSaving final : public RuleSaving
{
public:
    QCoro::Task<std::optional<RuleSaveError>> save(QList<Rule>) override { co_return std::nullopt; }
};
