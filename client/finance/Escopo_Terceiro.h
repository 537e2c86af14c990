#pragma once
// The scopes a third party's financial position is read in: the companies (the current one, its
// group or every one) and the third party's registrations (its own CNPJ/CPF, or every branch of
// a company's CNPJ root). Shared by the titles grid and the receivables position.

#include <QString>

// The condition on a company column: the group of the current company, nothing for every
// company (empty text), or the current company alone.
QString Condicao_Empresas(const QString &Coluna, bool Todas_as_Filiais, bool Todas_as_Empresas);
// The condition on a CNPJ/CPF column for the third party: every CNPJ of its root when asked and
// it is a company (a person is only himself), else its own.
QString Condicao_Terceiros(const QString &Coluna, int ID_Terceiro, bool Todas_as_Filiais_do_Terceiro);
